// Whether the installer's window fits its texts at the screen's DPI, measured from outside as a
// player would see it: a label shows its whole text on its line, a button its caption inside its
// edges, an edit box at least one whole line, and all of it inside the window's client area (a
// label's text, not its box: the labels have always reached past the window's edge).
// Prints "dpi N|window WxH|client WxH", then one line per control (FAIL where it does not fit);
// exits 1 on any failure or when there is no installer window.
#include <windows.h>

#include <cstdio>

namespace {

struct Fit {
    HWND window;
    RECT client;
    HDC dc;
    int failures = 0;
};

BOOL CALLBACK CheckControl(HWND w, LPARAM p) {
    Fit& fit = *reinterpret_cast<Fit*>(p);
    wchar_t cls[64], text[1024];
    GetClassNameW(w, cls, 64);
    text[0] = 0;
    SendMessageW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    RECT place;
    GetWindowRect(w, &place);
    MapWindowPoints(nullptr, fit.window, reinterpret_cast<POINT*>(&place), 2);
    RECT room;
    GetClientRect(w, &room);
    const bool button = !lstrcmpiW(cls, L"Button"), edit = !lstrcmpiW(cls, L"Edit");
    const bool label = !lstrcmpiW(cls, L"Static");
    if (button)
        InflateRect(&room, -2 * GetSystemMetrics(SM_CXEDGE), -2 * GetSystemMetrics(SM_CYEDGE));
    // The mnemonic's ampersand is not drawn.
    wchar_t shown[1024];
    int n = 0;
    for (const wchar_t* c = text; *c; ++c)
        if (*c != L'&' || c[1] == L'&')
            shown[n++] = *c;
    SIZE size{};
    GetTextExtentPoint32W(fit.dc, edit ? L"Ag" : shown, edit ? 2 : n, &size);
    RECT seen = place, inside;
    if (label) {
        seen.right = seen.left + size.cx;
        seen.bottom = seen.top + size.cy;
    }
    const bool placed = (label && n == 0) ||
                        (IntersectRect(&inside, &seen, &fit.client) && EqualRect(&inside, &seen));
    const bool fits =
        placed && size.cy <= room.bottom - room.top && (edit || size.cx <= room.right - room.left);
    for (wchar_t* c = text; *c; ++c)
        if (*c == L'\r' || *c == L'\n')
            *c = L'~';
    char line[1200];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, nullptr, nullptr);
    std::printf("%s%ls|%s|at %ld,%ld|text %ldx%ld|room %ldx%ld\n", fits ? "" : "FAIL ", cls, line,
                place.left, place.top, size.cx, size.cy, room.right - room.left,
                room.bottom - room.top);
    fit.failures += fits ? 0 : 1;
    return TRUE;
}

} // namespace

int main() {
    // Measured at the screen's DPI, not at the 96 Windows shows a program that declares none.
    SetProcessDPIAware();
    HWND w = FindWindowA("TAMBORIX_INSTALLER01", nullptr);
    if (!w)
        return 1;
    Fit fit{w, {}, GetDC(nullptr)};
    GetClientRect(w, &fit.client);
    // The installer's font: 12 pixels at 96 DPI, scaled.
    const int dpi = GetDeviceCaps(fit.dc, LOGPIXELSY);
    SelectObject(fit.dc,
                 CreateFontW(-MulDiv(12, dpi, 96), 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif"));
    RECT r;
    GetWindowRect(w, &r);
    std::printf("dpi %d|window %ldx%ld|client %ldx%ld\n", dpi, r.right - r.left, r.bottom - r.top,
                fit.client.right, fit.client.bottom);
    EnumChildWindows(w, CheckControl, reinterpret_cast<LPARAM>(&fit));
    return fit.failures ? 1 : 0;
}
