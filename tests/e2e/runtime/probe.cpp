// A Windows-side helper for the installer's end-to-end tests under Wine: it reads what the
// window shows (texts, enabled state, message boxes) through the same window functions a screen
// reader would use, and holds a file open as the running game would.
//
//   probe wait SECONDS          the installer window exists (exit 1 if not in time)
//   probe gone SECONDS          the installer window no longer exists
//   probe state                 one line per control: class|text|enabled, texts in UTF-8
//   probe shown                 the same (the texts as the window shows them, in UTF-16)
//   probe msgbox SECONDS [BUTTON]
//                               caption|text of the next message box, then presses its OK, or
//                               BUTTON: yes, no or cancel
//   probe ask SECONDS N         caption|text|button|button... of the installer's next question
//                               (the button texts with their & marks), then presses button N
//                               (0 for the first); ask SECONDS - presses none
//   probe focus                 class|text of the control that has the keyboard focus, in the
//                               installer's window or its question
//   probe lines                 how many lines the description box shows its text in
//   probe browse PATH SECONDS   chooses PATH in the folder picker and presses its OK
//   probe copy TEXT             puts TEXT on the clipboard, as a player copies a folder's path
//   probe hold PATH SECONDS     keeps PATH open for reading, as the game keeps its archives
// Every text is read in UTF-16 and printed in UTF-8; PATH may hold any character.
#include <windows.h>
// The shell header needs the window types declared first.
#include <shellapi.h>
#include <shlobj.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kClass[] = "TAMBORIX_INSTALLER01";

HWND Installer() {
    return FindWindowA(kClass, nullptr);
}

// UTF-16 as UTF-8, line breaks as '~'.
const char* Utf8(wchar_t* Wide) {
    static char text[8192];
    for (wchar_t* p = Wide; *p; ++p)
        if (*p == L'\r' || *p == L'\n')
            *p = L'~';
    if (!WideCharToMultiByte(CP_UTF8, 0, Wide, -1, text, sizeof text, nullptr, nullptr))
        text[0] = 0;
    return text;
}

// The text as the control holds it, in UTF-16. GetWindowText would give an edit control's
// creation text when it belongs to another process.
BOOL CALLBACK PrintChild(HWND w, LPARAM) {
    char cls[64];
    static wchar_t wide[2048];
    GetClassNameA(w, cls, sizeof cls);
    wide[0] = 0;
    SendMessageW(w, WM_GETTEXT, sizeof wide / sizeof wide[0], reinterpret_cast<LPARAM>(wide));
    std::printf("%s|%s|%d\n", cls, Utf8(wide), IsWindowEnabled(w) ? 1 : 0);
    return TRUE;
}

// The command line's arguments in UTF-16: a path may hold characters no code page has.
wchar_t* WideArgument(int N) {
    int n = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &n);
    return args && N < n ? args[N] : nullptr;
}

struct Found {
    HWND box = nullptr;
    bool picker = false; // the folder picker, not a message box
};

BOOL CALLBACK FindMessageBox(HWND w, LPARAM p) {
    char cls[64];
    GetClassNameA(w, cls, sizeof cls);
    auto* f = reinterpret_cast<Found*>(p);
    if (!std::strcmp(cls, "#32770") && IsWindowVisible(w) &&
        (FindWindowExA(w, nullptr, "SysTreeView32", nullptr) != nullptr) == f->picker) {
        f->box = w;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForDialog(int Seconds, bool Picker) {
    for (int i = 0; i < Seconds * 10; ++i) {
        Found f;
        f.picker = Picker;
        EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&f));
        if (f.box)
            return f.box;
        Sleep(100);
    }
    return nullptr;
}

// The text of the item selected in the picker's folder tree, read through memory of the
// picker's own process (the tree's messages carry pointers).
const wchar_t* SelectedItem(HANDLE Process, HWND Picker) {
    static wchar_t text[MAX_PATH];
    HWND tree = FindWindowExA(Picker, nullptr, "SysTreeView32", nullptr);
    auto item = reinterpret_cast<HTREEITEM>(
        tree ? SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) : 0);
    if (!item)
        return nullptr;
    struct Request {
        TVITEMW item;
        wchar_t text[MAX_PATH];
    };
    auto* remote = static_cast<Request*>(
        VirtualAllocEx(Process, nullptr, sizeof(Request), MEM_COMMIT, PAGE_READWRITE));
    if (!remote)
        return nullptr;
    TVITEMW request{};
    request.mask = TVIF_TEXT | TVIF_HANDLE;
    request.hItem = item;
    request.pszText = remote->text;
    request.cchTextMax = MAX_PATH;
    const wchar_t* result = nullptr;
    if (WriteProcessMemory(Process, &remote->item, &request, sizeof request, nullptr) &&
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&remote->item)) &&
        ReadProcessMemory(Process, remote->text, text, sizeof text, nullptr)) {
        text[MAX_PATH - 1] = 0;
        result = text;
    }
    VirtualFreeEx(Process, remote, 0, MEM_RELEASE);
    return result;
}

// The push buttons of a dialog, in their order.
int Buttons(HWND Dialog, HWND* Found, int Max) {
    int n = 0;
    for (HWND w = GetWindow(Dialog, GW_CHILD); w && n < Max; w = GetWindow(w, GW_HWNDNEXT)) {
        char cls[64];
        GetClassNameA(w, cls, sizeof cls);
        if (!lstrcmpiA(cls, "Button"))
            Found[n++] = w;
    }
    return n;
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
    if (!std::strcmp(cmd, "state") || !std::strcmp(cmd, "shown")) {
        HWND w = Installer();
        if (!w)
            return 1;
        if (!std::strcmp(cmd, "state")) {
            wchar_t title[256];
            GetWindowTextW(w, title, 256);
            RECT r;
            GetWindowRect(w, &r);
            std::printf("window|%s|%ldx%ld\n", Utf8(title), r.right - r.left, r.bottom - r.top);
        }
        EnumChildWindows(w, PrintChild, 0);
        return 0;
    }
    if (!std::strcmp(cmd, "browse") && argc > 3) {
        HWND box = WaitForDialog(seconds, true);
        const wchar_t* path = WideArgument(2);
        if (!box || !path)
            return 1;
        // The path goes to the picker as its owner would pass it: in the picker's own process.
        DWORD pid = 0;
        GetWindowThreadProcessId(box, &pid);
        HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ, FALSE, pid);
        const SIZE_T bytes = (lstrlenW(path) + 1) * sizeof(wchar_t);
        void* remote = process ? VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE)
                               : nullptr;
        if (!remote || !WriteProcessMemory(process, remote, path, bytes, nullptr))
            return 1;
        // The installer selects its own start folder when the picker tells it that it is ready,
        // which on a loaded machine can come after the picker's window is there: the path is
        // sent once the tree has a selection of its own, and again every two seconds.
        for (int i = 0; i < seconds * 10 && !SelectedItem(process, box); ++i)
            Sleep(100);
        Sleep(500);
        SendMessageW(box, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(remote));
        // The picker opens the tree down to the folder as it fills it, which takes seconds on a
        // loaded machine: OK is pressed only once the folder is the selected item.
        const wchar_t* leaf = path + lstrlenW(path);
        while (leaf > path && leaf[-1] != L'\\')
            --leaf;
        bool selected = false;
        for (int i = 0; i < seconds * 10 && !selected; ++i) {
            if (i % 20 == 19)
                SendMessageW(box, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(remote));
            Sleep(100);
            const wchar_t* item = SelectedItem(process, box);
            selected = item && !lstrcmpiW(item, leaf);
        }
        if (!selected) {
            const wchar_t* item = SelectedItem(process, box);
            wchar_t none[] = L"(nothing)";
            std::fprintf(stderr, "the picker's selection stayed at %s\n",
                         Utf8(item ? const_cast<wchar_t*>(item) : none));
            return 1;
        }
        SendMessageW(box, WM_COMMAND, IDOK, 0);
        for (int j = 0; j < 50 && IsWindow(box); ++j)
            Sleep(100);
        return IsWindow(box) ? 1 : 0;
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
        HWND box = WaitForDialog(seconds, false);
        if (!box)
            return 1;
        static wchar_t caption[256], text[4096];
        GetWindowTextW(box, caption, 256);
        // The message text is the static control with id 0xFFFF.
        GetDlgItemTextW(box, 0xFFFF, text, 4096);
        std::printf("%s|", Utf8(caption));
        std::printf("%s\n", Utf8(text));
        std::fflush(stdout);
        SendMessageW(box, WM_COMMAND, button, 0);
        // The owner is enabled again only when the box has gone.
        for (int j = 0; j < 50 && IsWindow(box); ++j)
            Sleep(100);
        Sleep(200);
        return 0;
    }
    if (!std::strcmp(cmd, "ask") && argc > 3) {
        seconds = std::atoi(argv[2]);
        HWND box = WaitForDialog(seconds, false);
        if (!box)
            return 1;
        static wchar_t caption[256], text[4096];
        GetWindowTextW(box, caption, 256);
        GetDlgItemTextW(box, 0xFFFF, text, 4096);
        std::printf("%s|", Utf8(caption));
        std::printf("%s", Utf8(text));
        HWND buttons[16];
        const int n = Buttons(box, buttons, 16);
        for (int i = 0; i < n; ++i) {
            GetWindowTextW(buttons[i], text, 4096);
            std::printf("|%s", Utf8(text));
        }
        std::printf("\n");
        std::fflush(stdout);
        if (!std::strcmp(argv[3], "-"))
            return 0;
        const int pressed = std::atoi(argv[3]);
        if (pressed < 0 || pressed >= n)
            return 2;
        SendMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(buttons[pressed]), BN_CLICKED),
                     reinterpret_cast<LPARAM>(buttons[pressed]));
        for (int j = 0; j < 50 && IsWindow(box); ++j)
            Sleep(100);
        Sleep(200);
        return IsWindow(box) ? 1 : 0;
    }
    if (!std::strcmp(cmd, "lines")) {
        HWND w = Installer();
        for (HWND c = w ? GetWindow(w, GW_CHILD) : nullptr; c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[64];
            GetClassNameA(c, cls, sizeof cls);
            if (!lstrcmpiA(cls, "Edit") && (GetWindowLongW(c, GWL_STYLE) & ES_MULTILINE)) {
                std::printf("%d\n", static_cast<int>(SendMessageW(c, EM_GETLINECOUNT, 0, 0)));
                return 0;
            }
        }
        return 1;
    }
    if (!std::strcmp(cmd, "focus")) {
        HWND w = Installer();
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!w || !GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info) || !info.hwndFocus)
            return 1;
        char cls[64];
        static wchar_t wide[2048];
        GetClassNameA(info.hwndFocus, cls, sizeof cls);
        wide[0] = 0;
        SendMessageW(info.hwndFocus, WM_GETTEXT, sizeof wide / sizeof wide[0],
                     reinterpret_cast<LPARAM>(wide));
        std::printf("%s|%s\n", cls, Utf8(wide));
        return 0;
    }
    if (!std::strcmp(cmd, "copy") && argc > 2) {
        const wchar_t* text = WideArgument(2);
        const SIZE_T bytes = (lstrlenW(text) + 1) * sizeof(wchar_t);
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (!data || !OpenClipboard(nullptr))
            return 1;
        CopyMemory(GlobalLock(data), text, bytes);
        GlobalUnlock(data);
        EmptyClipboard();
        const bool put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        CloseClipboard();
        return put ? 0 : 1;
    }
    if (!std::strcmp(cmd, "hold") && argc > 3) {
        const wchar_t* path = WideArgument(2);
        HANDLE h = path ? CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                      nullptr)
                        : INVALID_HANDLE_VALUE;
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
