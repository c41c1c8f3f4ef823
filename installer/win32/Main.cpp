// The installer runtime: one window on the bare Win32 API, its package read from its own
// resources. Everything lives until the process ends; Shutdown ends it at once.
#include <windows.h>
// The shell and control headers need the window types declared first.
#include <commctrl.h>
#include <shlobj.h>

#include <string>

#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/ExitAfter.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/Language.h"
#include "installer/core/PackageLoader.h"
#include "installer/core/ProgressFileSystem.h"
#include "installer/win32/Win32FileSystem.h"
#include "installer/win32/Win32ResourceSource.h"

namespace pellix {
namespace {

constexpr char kClassName[] = "TAMBORIX_INSTALLER01";
constexpr int kWindowWidth = 335;
constexpr int kWindowHeight = 425;
constexpr int kTitleX = 8, kTitleY = 8, kTitleWidth = 314, kTitleHeight = 71;

HINSTANCE Instance;
HWND MainWindow;
HWND ButtonInstall, ButtonBrowse, ButtonQuit;
HWND EditInfo, EditGameDir;
HWND LabelModName, LabelAuthor, LabelGameDir;
HFONT InstallerFont;
std::string GameDir;

// The player's language, or the one "/LANG=" names.
const Texts* Ui;
PackageState Package;
// The installer's own resources and file: the second package form reads its contents from the
// file for as long as the process runs.
Win32ResourceSource* Source;
bool Installing;
HBITMAP TitleBitmap;
HDC WindowDC;
HDC TitleDC;
HGDIOBJ TitleDCOldObject;

// The file system an installation runs on; the crash tests can have it end the process after
// a given number of operations.
std::unique_ptr<FileSystem> InstallFileSystem() {
    char text[24];
    const DWORD n =
        GetEnvironmentVariableA(std::string(kExitAfterVariable).c_str(), text, sizeof text);
    const std::uint64_t after =
        n > 0 && n < sizeof text ? ParseExitAfter(std::string_view(text, n)) : 0;
    return WrapExitAfter(MakeWin32FileSystem(), after, [](int Code) {
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(Code));
    });
}

// Shows how far the copy has come in the description box and lets the window handle its
// messages meanwhile, so it repaints and moves during a long install. A few times a second is
// enough; every block would slow the copy.
class WindowProgress final : public WriteProgress {
public:
    explicit WindowProgress(std::uint64_t Total) : total_(Total) {}
    void Written(std::uint64_t Done) override {
        const DWORD now = GetTickCount();
        if (now - last_ < 100)
            return;
        last_ = now;
        if (total_ > 0) {
            const auto percent = static_cast<unsigned>((Done < total_ ? Done : total_) * 100 / total_);
            if (percent != percent_) {
                percent_ = percent;
                SetWindowTextA(EditInfo, ("Installing mod.. " + std::to_string(percent) + "%").c_str());
            }
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

private:
    std::uint64_t total_;
    DWORD last_ = GetTickCount();
    unsigned percent_ = 0;
};

// Runs the package's script against GameDir. On failure the executor has already undone
// everything it changed, and the report names the command and the reason.
ExecResult RunPackage() {
    WindowProgress progress(BytesToCopy(Package));
    auto fs = WrapProgress(InstallFileSystem(), progress);
    return RunCommands(Package, GameDir, *fs);
}

bool IsGameDirectory(const std::string& Dir) {
    return MakeWin32FileSystem()->IsFile(Dir + std::string(kGameExecutable));
}

std::string ModInfoText() {
    return LinesToText(Package.ModInfoLines);
}

void ShowWrongDirectory() {
    MessageBoxA(MainWindow, "Wrong GTA directory.", "Error", MB_OK | MB_ICONHAND);
}

void ShowInvalidFormat() {
    SetWindowTextA(EditInfo, "INVALID FORMAT");
    SetWindowTextA(LabelModName, "");
    SetWindowTextA(LabelAuthor, "");
    EnableWindow(LabelGameDir, FALSE);
    EnableWindow(EditGameDir, FALSE);
    EnableWindow(ButtonInstall, FALSE);
    EnableWindow(ButtonBrowse, FALSE);
}

void PaintTitle() {
    // Without a title picture the memory DC holds only its stock 1x1 bitmap; copying that would
    // paint garbage over the background.
    if (!TitleBitmap)
        return;
    BitBlt(WindowDC, kTitleX, kTitleY, kTitleWidth, kTitleHeight, TitleDC, 0, 0, SRCCOPY);
}

void LoadPackage() {
    SetWindowTextA(EditInfo, "Initializing...");
    Source = new Win32ResourceSource(Instance);
    auto loaded = pellix::LoadPackage(*Source);
    if (!loaded) {
        ShowInvalidFormat();
        return;
    }
    Package = std::move(*loaded);
    SetWindowTextA(LabelAuthor, ("By " + Package.AuthorName).c_str());
    SetWindowTextA(LabelModName, Package.ModName.c_str());
    SetWindowTextA(EditInfo, ModInfoText().c_str());

    TitleBitmap = LoadBitmapA(Instance, kResTitle.data());
    WindowDC = GetDC(MainWindow);
    TitleDC = CreateCompatibleDC(WindowDC);
    TitleDCOldObject = SelectObject(TitleDC, TitleBitmap);
    PaintTitle();
}

void Shutdown() {
    DeleteObject(InstallerFont);
    UnregisterClassA(kClassName, Instance);
    ExitProcess(0);
}

// Holds off everything while a run changes the game: the window still answers, but nothing may
// start, quit or close meanwhile.
void SetBusy(bool Busy) {
    Installing = Busy;
    EnableWindow(EditGameDir, !Busy);
    EnableWindow(ButtonInstall, !Busy);
    EnableWindow(ButtonBrowse, !Busy);
    EnableWindow(ButtonQuit, !Busy);
}

void ShowInterruptedRun(const ExecResult& Result) {
    if (Result.InterruptedRunUndone)
        MessageBoxA(MainWindow, kInterruptedRunUndone.data(), "Information",
                    MB_OK | MB_ICONASTERISK);
}

void RemoveClick() {
    SetBusy(true);
    SetWindowTextA(EditInfo, "Removing mod..");
    auto fs = InstallFileSystem();
    const ExecResult result = RemoveMod(Package.ModName, GameDir, *fs);
    SetBusy(false);
    SetWindowTextA(EditInfo, ModInfoText().c_str());
    ShowInterruptedRun(result);
    if (result.Ok)
        MessageBoxA(MainWindow, RemovalDoneMessage(result).c_str(), "Information",
                    MB_OK | MB_ICONASTERISK);
    else
        MessageBoxA(MainWindow, RemovalFailureMessage(result).c_str(), "Error",
                    MB_OK | MB_ICONHAND);
}

void InstallClick() {
    char text[512];
    GetWindowTextA(EditGameDir, text, sizeof text);
    GameDir = GameDirFromText(text);
    if (!IsGameDirectory(GameDir)) {
        ShowWrongDirectory();
        return;
    }
    {
        auto fs = MakeWin32FileSystem();
        if (IsModInstalled(Package.ModName, GameDir, *fs)) {
            const std::string question =
                "\"" + Package.ModName +
                "\" is already installed in this game directory.\r\n\r\nYes: install it "
                "again.\r\nNo: remove it.\r\nCancel: leave it as it is.";
            const int answer = MessageBoxA(MainWindow, question.c_str(), "Question",
                                           MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDNO)
                RemoveClick();
            if (answer != IDYES)
                return;
        }
    }
    SetBusy(true);
    SetWindowTextA(EditInfo, "Installing mod..");
    ExecResult result = RunPackage();
    SetBusy(false);
    SetWindowTextA(EditInfo, ModInfoText().c_str());
    ShowInterruptedRun(result);
    if (result.Ok) {
        // A mod is installed once per run of the installer.
        EnableWindow(EditGameDir, FALSE);
        EnableWindow(ButtonInstall, FALSE);
        MessageBoxA(MainWindow, "Installation done.", "Information", MB_OK | MB_ICONASTERISK);
        return;
    }
    // Nothing was installed, so the player may fix the cause (close the game, free disk space)
    // and press Install again.
    MessageBoxA(MainWindow, InstallFailureMessage(result).c_str(), "Error", MB_OK | MB_ICONHAND);
}

std::string BrowseForFolder(const char* Prompt) {
    LPITEMIDLIST root = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(GetActiveWindow(), CSIDL_DESKTOP, &root)))
        return {};
    char displayName[MAX_PATH];
    BROWSEINFOA info{};
    info.hwndOwner = GetActiveWindow();
    info.pidlRoot = root;
    info.pszDisplayName = displayName;
    info.lpszTitle = Prompt;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    std::string result;
    if (LPITEMIDLIST chosen = SHBrowseForFolderA(&info)) {
        char path[MAX_PATH];
        if (SHGetPathFromIDListA(chosen, path))
            result = path;
        ILFree(chosen);
    }
    ILFree(root);
    return result;
}

void BrowseClick() {
    for (;;) {
        std::string path = BrowseForFolder("Select your GTA directory:");
        if (path.empty())
            return;
        path = GameDirFromText(path);
        if (IsGameDirectory(path)) {
            SetWindowTextA(EditGameDir, path.c_str());
            return;
        }
        ShowWrongDirectory();
    }
}

void QuitClick() {
    SelectObject(TitleDC, TitleDCOldObject);
    DeleteObject(TitleBitmap);
    ReleaseDC(MainWindow, WindowDC);
    DeleteDC(TitleDC);
    Shutdown();
}

LRESULT CALLBACK MainWndProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    // Closing mid-install would leave the game half changed until the next run undid it.
    if (Installing && (Message == WM_CLOSE || (Message == WM_SYSCOMMAND && (WParam & 0xFFF0) == SC_CLOSE)))
        return 0;
    LRESULT result = DefWindowProcA(Window, Message, WParam, LParam);
    switch (Message) {
    case WM_DESTROY:
        Shutdown();
        break;
    case WM_PAINT:
        PaintTitle();
        break;
    case WM_COMMAND: {
        HWND from = reinterpret_cast<HWND>(LParam);
        if (from && from == ButtonInstall)
            InstallClick();
        else if (from && from == ButtonBrowse)
            BrowseClick();
        else if (from && from == ButtonQuit)
            QuitClick();
        break;
    }
    default:
        break;
    }
    return result;
}

HWND MakeControl(DWORD ExStyle, const char* Class, const char* Text, DWORD Style, int X, int Y,
                 int Width, int Height) {
    return CreateWindowExA(ExStyle, Class, Text, WS_CHILD | WS_VISIBLE | Style, X, Y, Width, Height,
                           MainWindow, nullptr, Instance, nullptr);
}

int RunWindow() {
    // The manifest binds the version 6 controls; this loads them before the first one is made.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    int x = (desktop.left + desktop.right) / 2 - kWindowWidth / 2;
    int y = (desktop.top + desktop.bottom) / 2 - kWindowHeight / 2;

    WNDCLASSA wc{};
    wc.style = CS_PARENTDC;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = Instance;
    wc.hIcon = LoadIconA(Instance, kResIcon.data());
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    MainWindow = CreateWindowExA(0, kClassName, "Pellix Installer",
                                 WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                                 kWindowWidth, kWindowHeight, nullptr, nullptr, Instance, nullptr);

    ButtonInstall = MakeControl(0, "Button", "&Install", BS_PUSHLIKE, 165, 370, 75, 23);
    ButtonBrowse = MakeControl(0, "Button", "...", BS_PUSHLIKE, 288, 330, 35, 21);
    ButtonQuit = MakeControl(0, "Button", "&Quit", BS_PUSHLIKE, 247, 370, 75, 23);
    EditInfo = MakeControl(WS_EX_CLIENTEDGE, "Edit", "",
                           WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY |
                               ES_WANTRETURN,
                           8, 120, 314, 177);
    EditGameDir = MakeControl(WS_EX_CLIENTEDGE, "Edit", "", ES_AUTOHSCROLL, 8, 330, 273, 21);
    LabelModName = MakeControl(0, "Static", "Mod name", 0, 8, 85, 330, 13);
    LabelAuthor = MakeControl(0, "Static", "By author", 0, 8, 100, 330, 13);
    LabelGameDir = MakeControl(0, "Static", "Where is GTA VC installed?", 0, 8, 313, 330, 13);

    InstallerFont = CreateFontA(-12, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    for (HWND control : {ButtonInstall, ButtonBrowse, ButtonQuit, EditInfo, EditGameDir,
                         LabelModName, LabelAuthor, LabelGameDir})
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(InstallerFont), FALSE);

    SetFocus(ButtonInstall);
    LoadPackage();

    MSG msg;
    while (GetMessageA(&msg, MainWindow, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

int RunSilent(const std::string& Dir, bool Removal) {
    Win32ResourceSource source(Instance);
    auto fs = InstallFileSystem();
    return static_cast<int>(
        (Removal ? RemoveFromSource(source, Dir, *fs) : InstallFromSource(source, Dir, *fs)).Exit);
}

} // namespace
} // namespace pellix

namespace {

// The command line after the program's own name, which may be quoted.
const char* ArgumentsOf(const char* CommandLine) {
    const char* p = CommandLine;
    if (*p == '"') {
        for (++p; *p && *p != '"'; ++p) {
        }
        if (*p)
            ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t')
            ++p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

using Constructor = void (*)();
extern "C" Constructor __CTOR_LIST__[];

void RunConstructors() {
    // The linker frames the list with -1 and 0.
    for (Constructor* c = __CTOR_LIST__ + 1; *c; ++c)
        (*c)();
}

} // namespace

// The process starts here, with no C runtime below it (see Crt.cpp).
extern "C" [[noreturn]] void RuntimeEntry() {
    RunConstructors();
    pellix::Instance = GetModuleHandleA(nullptr);
    const pellix::LanguageSwitch language = pellix::TakeLanguageSwitch(ArgumentsOf(GetCommandLineA()));
    const std::string& arguments = language.Arguments;
    if (auto dir = pellix::SilentRemovalGameDir(arguments))
        ExitProcess(static_cast<UINT>(pellix::RunSilent(*dir, true)));
    if (auto dir = pellix::SilentGameDir(arguments))
        ExitProcess(static_cast<UINT>(pellix::RunSilent(*dir, false)));
    pellix::Ui = new pellix::Texts(language.Tag.empty()
                                       ? pellix::LanguageForWindows(GetUserDefaultUILanguage())
                                       : pellix::LanguageForTag(language.Tag));
    ExitProcess(static_cast<UINT>(pellix::RunWindow()));
}
