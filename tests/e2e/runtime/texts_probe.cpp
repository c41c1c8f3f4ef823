// Checks the installer's window in one language under Wine: that it shows that language's texts
// (read back in UTF-16, as the window holds them) and that every text of the language fits its
// control, measured with the installer's font. Built with the installer's own text tables.
//
//   texts_probe text TAG NAME   prints the text NAME of language TAG in UTF-8 (line breaks as ~)
//   texts_probe check TAG       the running installer shows TAG's texts, and all of them fit
//   texts_probe tags            the tags of every language, one a line
//
// The measuring follows the window as it is: the controls' sizes are read from it, and the font
// is the installer's face at the window's scale (the Install button's height against its 23
// pixels at 96 dots per inch), so the check holds at any DPI setting the window is scaled for.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "installer/core/Language.h"

namespace {

using pellix::TextId;

std::wstring Wide(std::string_view s) {
    std::wstring w(s.size(), L'\0');
    w.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), static_cast<int>(w.size()))));
    return w;
}

std::string Utf8(const std::wstring& w) {
    std::string s(w.size() * 4 + 1, '\0');
    s.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, w.data(),
                                                          static_cast<int>(w.size()), s.data(),
                                                          static_cast<int>(s.size()), nullptr, nullptr)));
    return s;
}

std::wstring TextOf(HWND w) {
    wchar_t text[2048] = L"";
    // GetWindowText would give an edit control's creation text when it belongs to another process.
    SendMessageW(w, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text));
    return text;
}

struct Control {
    HWND Window;
    std::string Class;
    RECT Place; // in the installer window's client coordinates
};

int Failures = 0;

void Fail(const char* Tag, const std::string& What) {
    std::printf("FAIL %s: %s\n", Tag, What.c_str());
    ++Failures;
}

// The width a text takes in one line: & marks an Alt key on buttons and labels and takes no room.
int Width(HDC Dc, const std::wstring& Text, bool Prefix) {
    RECT r{0, 0, 0, 0};
    DrawTextW(Dc, Text.c_str(), static_cast<int>(Text.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | (Prefix ? 0 : DT_NOPREFIX));
    return r.right - r.left;
}

void Fits(const char* Tag, HDC Dc, std::string_view Text, const char* ControlName, int Room,
          bool Prefix) {
    const int width = Width(Dc, Wide(Text), Prefix);
    std::printf("%s: %-14s %3d of %3d px  %s\n", Tag, ControlName, width, Room, std::string(Text).c_str());
    if (width > Room)
        Fail(Tag, "\"" + std::string(Text) + "\" is " + std::to_string(width) + " px wide; the " +
                      ControlName + " has " + std::to_string(Room));
}

void ShowsText(const char* Tag, const std::wstring& Shown, std::string_view Want, const char* Where) {
    if (Shown != Wide(Want))
        Fail(Tag, std::string(Where) + " shows \"" + Utf8(Shown) + "\", not \"" + std::string(Want) + "\"");
}

BOOL CALLBACK Collect(HWND W, LPARAM P) {
    char cls[64];
    GetClassNameA(W, cls, sizeof cls);
    RECT r;
    GetWindowRect(W, &r);
    MapWindowPoints(nullptr, GetParent(W), reinterpret_cast<POINT*>(&r), 2);
    reinterpret_cast<std::vector<Control>*>(P)->push_back({W, cls, r});
    return TRUE;
}

int Check(const char* Tag) {
    const pellix::Texts texts(pellix::LanguageForTag(Tag));
    HWND window = FindWindowA("TAMBORIX_INSTALLER01", nullptr);
    if (!window) {
        std::printf("FAIL %s: no installer window\n", Tag);
        return 1;
    }
    std::vector<Control> controls;
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&controls));
    const auto find = [&](const char* Class, auto Test) -> const Control* {
        for (const Control& c : controls)
            if (c.Class == Class && Test(c))
                return &c;
        return nullptr;
    };
    const auto showing = [&](TextId Id) {
        return [&, Id](const Control& c) { return TextOf(c.Window) == Wide(texts[Id]); };
    };
    const Control* install = find("Button", showing(TextId::InstallButton));
    const Control* quit = find("Button", showing(TextId::QuitButton));
    const Control* gameDir = find("Static", showing(TextId::GameDirLabel));
    const Control* info = find("Edit", [](const Control& c) {
        return (GetWindowLongW(c.Window, GWL_STYLE) & ES_MULTILINE) != 0;
    });
    // The name and author labels and the release under the directory box: the other three
    // "Static" controls, in the order they were made.
    std::vector<const Control*> modLabels;
    for (const Control& c : controls)
        if (c.Class == "Static" && &c != gameDir)
            modLabels.push_back(&c);
    ShowsText(Tag, [&] {
        wchar_t title[256] = L"";
        GetWindowTextW(window, title, 256);
        return std::wstring(title);
    }(), texts[TextId::WindowTitle], "the window's title");
    if (!install || !quit || !gameDir || !info || modLabels.size() < 3) {
        for (const Control& c : controls)
            std::printf("  %s|%s\n", c.Class.c_str(), Utf8(TextOf(c.Window)).c_str());
        Fail(Tag, "the window does not show the language's texts on its buttons and label");
        return 1;
    }

    RECT client;
    GetClientRect(window, &client);
    const double scale = (install->Place.bottom - install->Place.top) / 23.0;
    HDC dc = GetDC(window);
    CHARSETINFO charset{};
    const unsigned codePage = pellix::LanguageCodePage(texts.Language());
    const bool ownCharset = texts.Language() != pellix::kEnglish && codePage != GetACP() &&
                            TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<DWORD_PTR>(codePage)),
                                                 &charset, TCI_SRCCODEPAGE);
    HFONT font = CreateFontW(-static_cast<int>(12 * scale + 0.5), 0, 0, 0, 0, FALSE, FALSE, FALSE,
                             ownCharset ? charset.ciCharset : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             L"MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, font);

    // A push button keeps its edge and focus frame, 4 pixels a side at 96 dots per inch.
    const auto buttonRoom = [&](const Control* c) {
        return static_cast<int>(c->Place.right - c->Place.left - 8 * scale);
    };
    // A label wraps a text longer than itself, and shows no more than the window's client area.
    const auto labelRoom = [&](const Control* c) {
        return static_cast<int>((c->Place.right < client.right ? c->Place.right : client.right) -
                                c->Place.left);
    };
    RECT infoClient;
    GetClientRect(info->Window, &infoClient);
    const LRESULT margins = SendMessageW(info->Window, EM_GETMARGINS, 0, 0);
    const int infoRoom = infoClient.right - LOWORD(margins) - HIWORD(margins);

    Fits(Tag, dc, texts[TextId::InstallButton], "Install button", buttonRoom(install), true);
    Fits(Tag, dc, texts[TextId::QuitButton], "Quit button", buttonRoom(quit), true);
    Fits(Tag, dc, texts[TextId::GameDirLabel], "directory label", labelRoom(gameDir), true);
    Fits(Tag, dc, texts[TextId::ModNamePlaceholder], "name label", labelRoom(modLabels[0]), true);
    Fits(Tag, dc, texts[TextId::AuthorPlaceholder], "author label", labelRoom(modLabels[1]), true);
    for (TextId id : {TextId::ReleaseV10, TextId::ReleaseV11, TextId::ReleaseSteam,
                      TextId::ReleaseJapanese, TextId::ReleaseUnknown})
        Fits(Tag, dc, texts[id], "release label", labelRoom(modLabels[2]), true);
    for (TextId id : {TextId::Initializing, TextId::InvalidFormat, TextId::InstallingMod,
                      TextId::RemovingMod})
        Fits(Tag, dc, texts[id], "description box", infoRoom, false);
    Fits(Tag, dc, pellix::FormatText(texts[TextId::InstallingProgress], {"100"}), "description box",
         infoRoom, false);

    // The title shares the caption bar with the icon and the three caption buttons.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
    SelectObject(dc, captionFont);
    RECT outer;
    GetWindowRect(window, &outer);
    const int captionRoom = outer.right - outer.left - 3 * GetSystemMetrics(SM_CXSIZE) -
                            GetSystemMetrics(SM_CXSMICON) - 4 * GetSystemMetrics(SM_CXFIXEDFRAME);
    Fits(Tag, dc, texts[TextId::WindowTitle], "title bar", captionRoom, false);

    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(captionFont);
    ReleaseDC(window, dc);
    return Failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "text")) {
        const pellix::Texts texts(pellix::LanguageForTag(argv[2]));
        int id = 0;
        while (id < pellix::kTextCount && std::strcmp(pellix::kTextNames[id], argv[3]))
            ++id;
        if (id == pellix::kTextCount)
            return 2;
        std::string text(texts[static_cast<TextId>(id)]);
        for (char& c : text)
            if (c == '\r' || c == '\n')
                c = '~';
        std::printf("%s\n", text.c_str());
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "tags")) {
        for (int i = 0; i < pellix::kLanguageCount; ++i)
            std::printf("%s\n", std::string(pellix::LanguageTag(i)).c_str());
        return 0;
    }
    if (argc == 3 && !std::strcmp(argv[1], "check"))
        return Check(argv[2]);
    return 2;
}
