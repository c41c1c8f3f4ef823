// A Windows-side helper for the installer's end-to-end tests under Wine: it reads what the
// window shows (texts, enabled state, message boxes) through the same window functions a screen
// reader would use, and holds a file open as the running game would.
//
//   probe wait SECONDS          the installer window exists (exit 1 if not in time)
//   probe gone SECONDS          the installer window no longer exists
//   probe state                 one line per control: class|text|enabled
//   probe shown                 the same, the texts as the window shows them (Unicode), in UTF-8
//   probe msgbox SECONDS [BUTTON]
//                               caption|text of the next message box, then presses its OK, or
//                               BUTTON: yes, no or cancel
//   probe hold PATH SECONDS     keeps PATH open for reading, as the game keeps its archives
//   probe fit                   whether every text fits its control at the screen's DPI, in
//                               the installer's font: one line per control, FAIL where not
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kClass[] = "TAMBORIX_INSTALLER01";

HWND Installer() {
    return FindWindowA(kClass, nullptr);
}

BOOL CALLBACK PrintChild(HWND w, LPARAM) {
    char cls[64], text[1024];
    GetClassNameA(w, cls, sizeof cls);
    // GetWindowText would give an edit control's creation text when it belongs to another process.
    SendMessageA(w, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    for (char* p = text; *p; ++p)
        if (*p == '\r' || *p == '\n')
            *p = '~';
    std::printf("%s|%s|%d\n", cls, text, IsWindowEnabled(w) ? 1 : 0);
    return TRUE;
}

// The text as the control displays it: the installer sets it with the ANSI functions, so this is
// its bytes read in the system's code page.
BOOL CALLBACK PrintChildShown(HWND w, LPARAM) {
    char cls[64], text[4096];
    wchar_t wide[1024];
    GetClassNameA(w, cls, sizeof cls);
    SendMessageW(w, WM_GETTEXT, sizeof wide / sizeof wide[0], reinterpret_cast<LPARAM>(wide));
    for (wchar_t* p = wide; *p; ++p)
        if (*p == L'\r' || *p == L'\n')
            *p = L'~';
    if (!WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr))
        text[0] = 0;
    std::printf("%s|%s|%d\n", cls, text, IsWindowEnabled(w) ? 1 : 0);
    return TRUE;
}

// The installer's font at the screen's DPI: 12 pixels at 96 DPI, scaled.
HFONT InstallerFontAt(int Dpi) {
    return CreateFontW(-MulDiv(12, Dpi, 96), 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

struct Fit {
    HDC dc;
    int failures = 0;
};

// A label must show its whole text on its one line, a button its caption inside its edges, a
// box at least one whole line of text.
BOOL CALLBACK CheckFit(HWND w, LPARAM p) {
    Fit& fit = *reinterpret_cast<Fit*>(p);
    wchar_t cls[64], text[1024];
    GetClassNameW(w, cls, 64);
    SendMessageW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    RECT room;
    GetClientRect(w, &room);
    const bool button = !lstrcmpiW(cls, L"Button"), edit = !lstrcmpiW(cls, L"Edit");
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
    const bool fits = size.cy <= room.bottom - room.top &&
                      (edit || size.cx <= room.right - room.left);
    char line[1200];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, nullptr, nullptr);
    std::printf("%s%ls|%s|text %ldx%ld|room %ldx%ld\n", fits ? "" : "FAIL ", cls, line, size.cx,
                size.cy, room.right - room.left, room.bottom - room.top);
    fit.failures += fits ? 0 : 1;
    return TRUE;
}

struct Found {
    HWND box = nullptr;
};

BOOL CALLBACK FindMessageBox(HWND w, LPARAM p) {
    char cls[64];
    GetClassNameA(w, cls, sizeof cls);
    if (!std::strcmp(cls, "#32770") && IsWindowVisible(w)) {
        reinterpret_cast<Found*>(p)->box = w;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const char* cmd = argv[1];
    int seconds = argc > 2 ? std::atoi(argv[argc - 1]) : 0;
    if (!std::strcmp(cmd, "wait") || !std::strcmp(cmd, "gone")) {
        bool wantPresent = !std::strcmp(cmd, "wait");
        for (int i = 0; i < seconds * 10; ++i) {
            if ((Installer() != nullptr) == wantPresent)
                return 0;
            Sleep(100);
        }
        return 1;
    }
    if (!std::strcmp(cmd, "state")) {
        HWND w = Installer();
        if (!w)
            return 1;
        char title[256];
        GetWindowTextA(w, title, sizeof title);
        RECT r;
        GetWindowRect(w, &r);
        std::printf("window|%s|%ldx%ld\n", title, r.right - r.left, r.bottom - r.top);
        EnumChildWindows(w, PrintChild, 0);
        return 0;
    }
    if (!std::strcmp(cmd, "shown")) {
        HWND w = Installer();
        if (!w)
            return 1;
        EnumChildWindows(w, PrintChildShown, 0);
        return 0;
    }
    if (!std::strcmp(cmd, "msgbox")) {
        seconds = argc > 2 ? std::atoi(argv[2]) : 0;
        int button = IDOK;
        if (argc > 3)
            button = !std::strcmp(argv[3], "yes") ? IDYES
                     : !std::strcmp(argv[3], "no") ? IDNO
                     : !std::strcmp(argv[3], "cancel") ? IDCANCEL
                                                       : -1;
        if (button < 0)
            return 2;
        for (int i = 0; i < seconds * 10; ++i) {
            Found f;
            EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&f));
            if (f.box) {
                char caption[256], text[2048] = "";
                GetWindowTextA(f.box, caption, sizeof caption);
                // The message text is the static control with id 0xFFFF.
                GetDlgItemTextA(f.box, 0xFFFF, text, sizeof text);
                for (char* p = text; *p; ++p)
                    if (*p == '\r' || *p == '\n')
                        *p = '~';
                std::printf("%s|%s\n", caption, text);
                std::fflush(stdout);
                SendMessageA(f.box, WM_COMMAND, button, 0);
                // The owner is enabled again only when the box has gone.
                for (int j = 0; j < 50 && IsWindow(f.box); ++j)
                    Sleep(100);
                Sleep(200);
                return 0;
            }
            Sleep(100);
        }
        return 1;
    }
    if (!std::strcmp(cmd, "fit")) {
        // Measured at the screen's DPI, not at the 96 Windows shows a program that declares none.
        SetProcessDPIAware();
        HWND w = Installer();
        if (!w)
            return 1;
        Fit fit{GetDC(nullptr)};
        const int dpi = GetDeviceCaps(fit.dc, LOGPIXELSY);
        SelectObject(fit.dc, InstallerFontAt(dpi));
        RECT r;
        GetWindowRect(w, &r);
        std::printf("dpi %d|window %ldx%ld\n", dpi, r.right - r.left, r.bottom - r.top);
        EnumChildWindows(w, CheckFit, reinterpret_cast<LPARAM>(&fit));
        return fit.failures ? 1 : 0;
    }
    if (!std::strcmp(cmd, "hold") && argc > 3) {
        HANDLE h =
            CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return 1;
        std::printf("held\n");
        std::fflush(stdout);
        Sleep(static_cast<DWORD>(seconds) * 1000);
        CloseHandle(h);
        return 0;
    }
    return 2;
}
