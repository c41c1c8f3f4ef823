// The installer runtime: one window on the bare Win32 API, its package read from its own
// resources. Everything lives until the process ends; Shutdown ends it at once.
#include <windows.h>
// The shell and control headers need the window types declared first.
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/Executor.h"
#include "installer/core/ExitAfter.h"
#include "installer/core/GameFinder.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/InstallerCommandLine.h"
#include "installer/core/Language.h"
#include "installer/core/PackageLoader.h"
#include "installer/core/ProgressFileSystem.h"
#include "installer/win32/Elevation.h"
#include "installer/win32/Question.h"
#include "installer/win32/Registration.h"
#include "installer/win32/StoreUninstaller.h"
#include "installer/win32/Win32FileSystem.h"
#include "installer/win32/Win32GameSearch.h"
#include "installer/win32/Win32ResourceSource.h"
#include "installer/win32/WideText.h"

namespace pellix {
namespace {

constexpr wchar_t kClassName[] = L"TAMBORIX_INSTALLER01";
constexpr int kWindowWidth = 335;
constexpr int kWindowHeight = 425;
constexpr int kTitleX = 8, kTitleY = 8, kTitleWidth = 314, kTitleHeight = 71;

HINSTANCE Instance;
HWND MainWindow;
HWND ButtonInstall, ButtonBrowse, ButtonQuit;
HWND EditInfo, EditGameDir;
HWND LabelModName, LabelAuthor, LabelGameDir;
// Under the directory box: the release of the game in the folder it names.
HWND LabelRelease;
HFONT InstallerFont;
std::string GameDir;

// The player's language, or the one "/LANG=" names.
const Texts* Ui;
PackageState Package;
// The installer's own resources and file: the second package form reads its contents from the
// file for as long as the process runs.
Win32ResourceSource* Source;
bool Installing;
// The control that had the keyboard focus when the window was last deactivated.
HWND LastFocus;
// "/ANYVERSION": a silent install does not check the game's release.
bool AnyVersion;
HBITMAP TitleBitmap;
HDC WindowDC;
HDC TitleDC;
HGDIOBJ TitleDCOldObject;
// The screen's DPI when the window was made: every position, size and the font are given for
// 96 DPI and scaled to it, so that the window is as sharp and its texts as readable at any
// scaling (the manifest declares the program DPI-aware, so Windows does not stretch it). Set
// before the first control is made.
int Dpi;
int Scaled(int Pixels) {
    return MulDiv(Pixels, Dpi, 96);
}
// Started with the elevated marker, or with administrator rights anyway: asking again for them
// would gain nothing.
bool Elevated;

void SetText(HWND Window, const std::string& Utf8Text) {
    SetWindowTextW(Window, Wide(Utf8Text).c_str());
}

std::string GetText(HWND Window) {
    const int n = GetWindowTextLengthW(Window);
    WideText text(static_cast<std::size_t>(n));
    const int got = GetWindowTextW(Window, text.data(), n + 1);
    return Utf8(text.c_str(), got);
}

// A text of the player's language.
std::string Say(TextId Id) {
    return std::string((*Ui)[Id]);
}

// A text of the player's language with Arg in place of its %1.
std::string Say(TextId Id, std::string_view Arg) {
    return FormatText((*Ui)[Id], {Arg});
}

// Puts the keyboard focus on Wanted, or on Quit when Wanted cannot take it (disabled, or none):
// a keyboard player must never be left without a control to start from.
void KeepFocus(HWND Wanted) {
    SetFocus(Wanted && IsWindowEnabled(Wanted) ? Wanted : ButtonQuit);
}

int Message(const std::string& Text, TextId Caption, UINT Flags) {
    return MessageBoxW(MainWindow, Wide(Text).c_str(), Wide(Say(Caption)).c_str(), Flags);
}

// The installer's font shows the language's letters: in the character set of the language's
// script when the system's code page is another's (a Russian installer on a Western system).
// English, all ASCII, keeps the system's, in which the mod's own texts read right.
BYTE FontCharset() {
    const unsigned codePage = LanguageCodePage(Ui->Language());
    CHARSETINFO info;
    if (Ui->Language() == kEnglish || codePage == GetACP() ||
        !TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<DWORD_PTR>(codePage)), &info,
                              TCI_SRCCODEPAGE))
        return DEFAULT_CHARSET;
    return static_cast<BYTE>(info.ciCharset);
}

// The file system an installation runs on; the crash tests can have it end the process after
// a given number of operations.
std::unique_ptr<FileSystem> InstallFileSystem() {
    wchar_t text[24];
    const DWORD n = GetEnvironmentVariableW(Wide(kExitAfterVariable).c_str(), text, 24);
    const std::uint64_t after = n > 0 && n < 24 ? ParseExitAfter(Utf8(text, static_cast<int>(n))) : 0;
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
            // In 32 bits: both halved until the product fits, which a percentage does not feel.
            std::uint64_t done = Done < total_ ? Done : total_, total = total_;
            while (total >= (1u << 25)) {
                done >>= 1;
                total >>= 1;
            }
            const auto percent = static_cast<std::uint32_t>(done) * 100 / static_cast<std::uint32_t>(total);
            if (percent != percent_) {
                percent_ = percent;
                SetText(EditInfo, Say(TextId::InstallingProgress, DecimalText(percent)));
            }
        }
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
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

// The first copy of the game found, as the directory box shows a directory; empty when none is.
std::string FirstGameCopy() {
    const GameSearch found = FindGameCopies(*MakeWin32GameSearchHost(), *MakeWin32FileSystem(), false);
    return found.Copies.empty() ? std::string() : GameDirFromText(found.Copies.front().Dir);
}

bool IsGameDirectory(const std::string& Dir) {
    return MakeWin32FileSystem()->IsFile(Dir + std::string(kGameExecutable));
}

// The package's texts are in its own code page, whatever the player's system uses.
std::string PackageText(std::string_view Text) {
    return CodePageToUtf8(Text, Package.CodePage);
}

std::string ModInfoText() {
    return PackageText(LinesToText(Package.ModInfoLines));
}

// The release of the game in the game directory Dir (ending in a backslash).
GameVersion ReleaseIn(const std::string& Dir) {
    return DetectGameVersionAt(*MakeWin32FileSystem(), Dir + std::string(kGameExecutable));
}

// The release of the copy the directory box names, beside it; nothing while it names no game.
void ShowGameRelease() {
    const std::string dir = GameDirFromText(GetText(EditGameDir));
    std::string text;
    if (IsGameDirectory(dir))
        text = ReleaseText(ReleaseIn(dir), *Ui);
    SetText(LabelRelease, text);
}

// The player's say on a mod made for other releases than the one Found in the game directory.
bool AskInstallOnOtherRelease(GameVersion Found) {
    const std::string question = WrongReleaseMessage(Found, Package.GameVersions, *Ui) +
                                 "\r\n\r\n" + Say(TextId::InstallAnyway);
    // Cancel is the default: going on is the player's choice, made on purpose.
    return Ask(MainWindow, question, Say(TextId::QuestionCaption),
               {TextId::InstallAnywayButton, TextId::CancelButton}, 1, 1) == 0;
}

void ShowWrongDirectory() {
    Message(Say(TextId::WrongGameDir), TextId::ErrorCaption, MB_OK | MB_ICONHAND);
}

// The window run's exit code: InvalidPackage when the installer cannot be read, as a silent run
// of it ends, so that a launcher or script knows it did nothing.
InstallExit WindowExit = InstallExit::Installed;

void ShowInvalidFormat() {
    // Under the short state, what it means to the player: the download is broken, not the game.
    SetText(EditInfo, Say(TextId::InvalidFormat) + "\r\n\r\n" + Say(TextId::DamagedInstaller));
    WindowExit = InstallExit::InvalidPackage;
    SetText(LabelModName, "");
    SetText(LabelAuthor, "");
    EnableWindow(LabelGameDir, FALSE);
    EnableWindow(EditGameDir, FALSE);
    EnableWindow(ButtonInstall, FALSE);
    EnableWindow(ButtonBrowse, FALSE);
    KeepFocus(ButtonQuit);
}

void PaintTitle() {
    // Without a title picture the memory DC holds only its stock 1x1 bitmap; copying that would
    // paint garbage over the background.
    if (!TitleBitmap)
        return;
    // At 96 DPI the picture is copied pixel for pixel; scaled, it is filtered smoothly.
    if (Dpi != 96) {
        SetStretchBltMode(WindowDC, HALFTONE);
        SetBrushOrgEx(WindowDC, 0, 0, nullptr);
    }
    StretchBlt(WindowDC, Scaled(kTitleX), Scaled(kTitleY), Scaled(kTitleWidth),
               Scaled(kTitleHeight), TitleDC, 0, 0, kTitleWidth, kTitleHeight, SRCCOPY);
}

void LoadPackage() {
    SetText(EditInfo, Say(TextId::Initializing));
    Source = new Win32ResourceSource(Instance);
    auto loaded = pellix::LoadPackage(*Source);
    if (!loaded) {
        ShowInvalidFormat();
        return;
    }
    Package = std::move(*loaded);
    SetText(LabelAuthor, Say(TextId::ByAuthor, PackageText(Package.AuthorName)));
    SetText(LabelModName, PackageText(Package.ModName));
    SetText(EditInfo, ModInfoText());
    SetText(EditGameDir, FirstGameCopy());

    TitleBitmap = LoadBitmapW(Instance, Wide(kResTitle).c_str());
    WindowDC = GetDC(MainWindow);
    TitleDC = CreateCompatibleDC(WindowDC);
    TitleDCOldObject = SelectObject(TitleDC, TitleBitmap);
    PaintTitle();
}

void Shutdown() {
    DeleteObject(InstallerFont);
    UnregisterClassW(kClassName, Instance);
    ExitProcess(static_cast<UINT>(WindowExit));
}

// Holds off everything while a run changes the game: the window still answers, but nothing may
// start, quit or close meanwhile.
void SetBusy(bool Busy) {
    // A disabled control loses the keyboard focus: it comes back to where it was afterwards.
    static HWND focusBefore;
    if (Busy)
        focusBefore = GetFocus();
    Installing = Busy;
    EnableWindow(EditGameDir, !Busy);
    EnableWindow(ButtonInstall, !Busy);
    EnableWindow(ButtonBrowse, !Busy);
    EnableWindow(ButtonQuit, !Busy);
    if (!Busy)
        KeepFocus(focusBefore);
}

// A mod is installed once per run of the installer: after it only Quit is left.
void ShowInstalled() {
    EnableWindow(EditGameDir, FALSE);
    EnableWindow(ButtonInstall, FALSE);
    EnableWindow(ButtonBrowse, FALSE);
    KeepFocus(ButtonQuit);
}

void ShowInterruptedRun(bool Undone) {
    if (Undone)
        Message(Say(TextId::InterruptedRunUndone), TextId::InformationCaption,
                MB_OK | MB_ICONASTERISK);
}

// Whether this process may change the game directory Dir: what the check finds, unless a test
// has it play an unelevated copy in a protected folder.
bool MayWrite(const std::string& Dir) {
    return (Elevated || !AssumeProtectedFolder()) && CanChangeGameDir(Dir, *MakeWin32FileSystem());
}

// Windows' list of installed programs follows the records after every run that could change
// them. A process without the rights leaves it to the elevated copy that did the work.
void FollowRecordsIn(const std::string& Dir, bool Installed) {
    if (MayWrite(Dir))
        FollowRecords(Dir, Elevated, *Ui, Installed);
}

void ShowRightsNeeded() {
    Message(Say(TextId::RightsNeeded, GameDir), TextId::ErrorCaption, MB_OK | MB_ICONHAND);
}

// With administrator rights the folder still cannot be written (read-only for everyone, a CD):
// asking for rights would not help, so the player is not told to.
void ShowFolderNotWritable() {
    Message(Say(TextId::FolderNotWritable, GameDir), TextId::ErrorCaption, MB_OK | MB_ICONHAND);
}

// Before anything is changed: true when this process may change the game directory itself.
// Otherwise an elevated copy carries out the operation, showing its outcome itself, and this
// window takes the result.
bool MayChangeGameDir(bool Removal) {
    if (MayWrite(GameDir))
        return true;
    if (Elevated) {
        ShowFolderNotWritable();
        return false;
    }
    // The copy speaks the window's language. The window has had its say on the game's release.
    // No Windows name holds a quote.
    const std::string line = std::string("/window /S /LANG=") +
                             std::string(LanguageTag(Ui->Language())) +
                             (Removal ? " /uninstall \"/D=" : " /ANYVERSION \"/D=") + GameDir + "\"";
    SetBusy(true);
    SetText(EditInfo, Say(Removal ? TextId::RemovingMod : TextId::InstallingMod));
    const auto code = RunElevated(line, MainWindow);
    SetBusy(false);
    SetText(EditInfo, ModInfoText());
    if (!code) {
        ShowRightsNeeded();
    } else if (*code == static_cast<DWORD>(InstallExit::RightsNeeded)) {
        ShowFolderNotWritable();
    } else if (*code == static_cast<DWORD>(InstallExit::Installed) && !Removal) {
        ShowInstalled();
    }
    return false;
}

void RemoveClick() {
    if (!MayChangeGameDir(true))
        return;
    SetBusy(true);
    SetText(EditInfo, Say(TextId::RemovingMod));
    auto fs = InstallFileSystem();
    const ExecResult result = RemoveMod(PackageText(Package.ModName), GameDir, *fs);
    FollowRecordsIn(GameDir, false);
    SetBusy(false);
    SetText(EditInfo, ModInfoText());
    ShowInterruptedRun(result.InterruptedRunUndone);
    if (result.Ok)
        Message(RemovalDoneMessage(result, *Ui), TextId::InformationCaption,
                MB_OK | MB_ICONASTERISK);
    else
        Message(RemovalFailureMessage(result, *Ui), TextId::ErrorCaption, MB_OK | MB_ICONHAND);
}

void InstallClick() {
    GameDir = GameDirFromText(GetText(EditGameDir));
    if (!IsGameDirectory(GameDir)) {
        ShowWrongDirectory();
        return;
    }
    {
        auto fs = MakeWin32FileSystem();
        if (IsModInstalled(PackageText(Package.ModName), GameDir, *fs)) {
            const std::string question =
                Say(TextId::AlreadyInstalled, PackageText(Package.ModName));
            enum { Reinstall, Remove, Cancel };
            const int answer = Ask(MainWindow, question, Say(TextId::QuestionCaption),
                                   {TextId::ReinstallButton, TextId::RemoveButton, TextId::CancelButton},
                                   Reinstall, Cancel);
            if (answer == Remove)
                RemoveClick();
            if (answer != Reinstall)
                return;
        }
    }
    // A release that is not recognised is not asked about: the label under the box shows it.
    const GameVersion found = ReleaseIn(GameDir);
    if (!Package.GameVersions.Allows(found) && !AskInstallOnOtherRelease(found))
        return;
    if (!MayChangeGameDir(false))
        return;
    SetBusy(true);
    SetText(EditInfo, Say(TextId::InstallingMod));
    ExecResult result = RunPackage();
    FollowRecordsIn(GameDir, result.Ok);
    SetBusy(false);
    SetText(EditInfo, ModInfoText());
    ShowInterruptedRun(result.InterruptedRunUndone);
    if (result.Ok) {
        ShowInstalled();
        Message(Say(TextId::InstallationDone), TextId::InformationCaption, MB_OK | MB_ICONASTERISK);
        return;
    }
    // Nothing was installed, so the player may fix the cause (close the game, free disk space)
    // and press Install again.
    Message(InstallFailureMessage(result, *Ui), TextId::ErrorCaption, MB_OK | MB_ICONHAND);
}

// The picker opens on the folder the directory box names (Data), the copy found at first.
int CALLBACK BrowseStart(HWND Picker, UINT Message, LPARAM, LPARAM Data) {
    if (Message == BFFM_INITIALIZED)
        SendMessageW(Picker, BFFM_SETSELECTIONW, TRUE, Data);
    return 0;
}

std::string BrowseForFolder(const wchar_t* Prompt) {
    LPITEMIDLIST root = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(GetActiveWindow(), CSIDL_DESKTOP, &root)))
        return {};
    wchar_t displayName[MAX_PATH];
    BROWSEINFOW info{};
    info.hwndOwner = GetActiveWindow();
    info.pidlRoot = root;
    info.pszDisplayName = displayName;
    info.lpszTitle = Prompt;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    const WideText start = Wide(GetText(EditGameDir));
    info.lpfn = BrowseStart;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    std::string result;
    if (LPITEMIDLIST chosen = SHBrowseForFolderW(&info)) {
        // The folder's path may be longer than MAX_PATH: from Vista on the shell writes it into a
        // buffer of any size; Windows XP has only the MAX_PATH form (and no longer paths).
        using PathFromIdList = BOOL(WINAPI*)(LPCITEMIDLIST, PWSTR, DWORD, int);
        const auto pathFromIdList = reinterpret_cast<PathFromIdList>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"shell32.dll"), "SHGetPathFromIDListEx")));
        constexpr DWORD kLongestPath = 32767;
        WideText path(kLongestPath);
        if (pathFromIdList ? pathFromIdList(chosen, path.data(), kLongestPath + 1, 0)
                           : SHGetPathFromIDListW(chosen, path.data()))
            result = Utf8(path.c_str());
        ILFree(chosen);
    }
    ILFree(root);
    return result;
}

void BrowseClick() {
    for (;;) {
        std::string path = BrowseForFolder(Wide(Say(TextId::BrowsePrompt)).c_str());
        if (path.empty())
            return;
        path = GameDirFromText(path);
        if (IsGameDirectory(path)) {
            SetText(EditGameDir, path);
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
    // The keys of a dialog (IsDialogMessageW in the message loop) ask the window for its default
    // button and for the next control: Install, and the tab order.
    if (Message == DM_GETDEFID)
        return MAKELRESULT(IDOK, DC_HASDEFID);
    if (Message == WM_NEXTDLGCTL) {
        KeepFocus(LOWORD(LParam) ? reinterpret_cast<HWND>(WParam)
                                 : GetNextDlgTabItem(Window, GetFocus(), WParam != 0));
        // As in a dialog, a box reached with Tab has its text selected, ready to be typed over.
        if (SendMessageW(GetFocus(), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
        return 0;
    }
    LRESULT result = DefWindowProcW(Window, Message, WParam, LParam);
    switch (Message) {
    case WM_ACTIVATE:
        // The focus is the window's own when it is activated again (after a message box, or
        // from another program): it goes back to the control that had it.
        if (LOWORD(WParam) == WA_INACTIVE) {
            if (IsChild(Window, GetFocus()))
                LastFocus = GetFocus();
        } else if (!Installing) {
            KeepFocus(LastFocus);
        }
        break;
    case WM_DESTROY:
        Shutdown();
        break;
    case WM_PAINT:
        PaintTitle();
        break;
    case WM_COMMAND: {
        HWND from = reinterpret_cast<HWND>(LParam);
        // Enter and Escape name Install and Quit even when they are disabled.
        if (from && !IsWindowEnabled(from))
            break;
        if (from && from == ButtonInstall)
            InstallClick();
        else if (from && from == ButtonBrowse)
            BrowseClick();
        else if (from && from == ButtonQuit)
            QuitClick();
        else if (from && from == EditGameDir && HIWORD(WParam) == EN_CHANGE)
            ShowGameRelease();
        break;
    }
    default:
        break;
    }
    return result;
}

HWND MakeControl(DWORD ExStyle, const wchar_t* Class, std::string_view Text, DWORD Style, int X,
                 int Y, int Width, int Height) {
    return CreateWindowExW(ExStyle, Class, Wide(Text).c_str(), WS_CHILD | WS_VISIBLE | Style, Scaled(X),
                           Scaled(Y), Scaled(Width), Scaled(Height), MainWindow, nullptr, Instance,
                           nullptr);
}

// The screen's DPI and the font of the window and of every question, in the player's language.
void MakeLook() {
    if (InstallerFont)
        return;
    // The manifest binds the version 6 controls; this loads them before the first one is made.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HDC screen = GetDC(nullptr);
    Dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    InstallerFont = CreateFontW(-Scaled(12), 0, 0, 0, 0, FALSE, FALSE, FALSE, FontCharset(),
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    SetQuestionLook(*Ui, InstallerFont);
}

int RunWindow() {
    MakeLook();
    HDC screen = GetDC(nullptr);
    // A label 13 pixels high fits the font's 12 at 96 DPI; scaled, the font's line (its leading
    // included) may come out a pixel taller than the label, which would cut its text off.
    int labelHeight = 13;
    if (Dpi != 96) {
        TEXTMETRICW metrics;
        SelectObject(screen, InstallerFont);
        GetTextMetricsW(screen, &metrics);
        labelHeight = std::max(labelHeight, MulDiv(metrics.tmHeight, 96, Dpi) + 1);
    }
    ReleaseDC(nullptr, screen);
    const int width = Scaled(kWindowWidth), height = Scaled(kWindowHeight);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    int x = (desktop.left + desktop.right) / 2 - width / 2;
    int y = (desktop.top + desktop.bottom) / 2 - height / 2;

    WNDCLASSW wc{};
    wc.style = CS_PARENTDC;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = Instance;
    wc.hIcon = LoadIconW(Instance, Wide(kResIcon).c_str());
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
    MainWindow = CreateWindowExW(0, kClassName, Wide(Say(TextId::WindowTitle)).c_str(),
                                 WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                                 width, height, nullptr, nullptr, Instance, nullptr);

    ButtonInstall = MakeControl(0, L"Button", Say(TextId::InstallButton),
                                WS_TABSTOP | BS_PUSHLIKE | BS_DEFPUSHBUTTON, 165, 370, 75, 23);
    ButtonBrowse = MakeControl(0, L"Button", "...", WS_TABSTOP | BS_PUSHLIKE, 288, 330, 35, 21);
    ButtonQuit = MakeControl(0, L"Button", Say(TextId::QuitButton), WS_TABSTOP | BS_PUSHLIKE, 247,
                             370, 75, 23);
    // Read-only, yet a stop of the tab order, so that a screen reader reads the description.
    // Without a horizontal scroll bar a multi-line box wraps its lines at its width.
    EditInfo = MakeControl(WS_EX_CLIENTEDGE, L"Edit", "",
                           WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 8,
                           120, 314, 177);
    EditGameDir =
        MakeControl(WS_EX_CLIENTEDGE, L"Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, 8, 330, 273, 21);
    LabelModName =
        MakeControl(0, L"Static", Say(TextId::ModNamePlaceholder), 0, 8, 85, 330, labelHeight);
    LabelAuthor =
        MakeControl(0, L"Static", Say(TextId::AuthorPlaceholder), 0, 8, 100, 330, labelHeight);
    LabelGameDir =
        MakeControl(0, L"Static", Say(TextId::GameDirLabel), 0, 8, 313, 330, labelHeight);
    LabelRelease = MakeControl(0, L"Static", "", 0, 8, 354, 273, labelHeight);
    for (HWND control : {ButtonInstall, ButtonBrowse, ButtonQuit, EditInfo, EditGameDir,
                         LabelModName, LabelAuthor, LabelGameDir, LabelRelease})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(InstallerFont), FALSE);

    // Enter and Escape press the buttons of these identifiers (see MainWndProc).
    SetWindowLongPtrW(ButtonInstall, GWLP_ID, IDOK);
    SetWindowLongPtrW(ButtonQuit, GWLP_ID, IDCANCEL);
    // Tab goes through the controls in this order (the windows' Z order): where the game is, then
    // what to do, then the description.
    HWND previous = HWND_TOP;
    for (HWND control : {EditGameDir, ButtonBrowse, ButtonInstall, ButtonQuit, EditInfo}) {
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    }
    // The focus and the Alt letters are shown from the start, not only once a key is pressed.
    SendMessageW(MainWindow, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);

    SetFocus(ButtonInstall);
    LoadPackage();

    MSG msg;
    while (GetMessageW(&msg, MainWindow, 0, 0) > 0) {
        if (IsDialogMessageW(MainWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// The command line of a silent run, for the elevated copy.
std::string SilentLine;

// The silent run's rights check: an elevated copy carries the line out when this process may
// not change the game directory, and its exit code is this one's.
std::optional<InstallExit> ChangeElsewhere(const std::string& Dir) {
    if (MayWrite(Dir))
        return std::nullopt;
    if (Elevated)
        return InstallExit::RightsNeeded;
    const auto code = RunElevated(SilentLine, nullptr);
    return static_cast<InstallExit>(code ? *code : static_cast<DWORD>(InstallExit::RightsNeeded));
}

// A silent run of Line, or the operation an unelevated window handed to this elevated copy
// (Boxes: its outcome is shown in message boxes, as the window would have, but for the rights
// the copy lacks too, which the window tells). Without a directory (no "/D="), into or from the
// first copy of the game found.
int RunSilent(std::string Dir, bool Removal, bool DirGiven, const std::string& Line, bool Boxes) {
    if (!DirGiven && (Dir = FirstGameCopy()).empty())
        return static_cast<int>(InstallExit::NoGameFound);
    SilentLine = Line;
    Win32ResourceSource source(Instance);
    auto fs = InstallFileSystem();
    const InstallOutcome outcome =
        Removal ? RemoveFromSource(source, Dir, *fs, ChangeElsewhere, *Ui)
                : InstallFromSource(source, Dir, *fs, ChangeElsewhere, *Ui, AnyVersion);
    FollowRecordsIn(GameDirFromText(Dir), !Removal && outcome.Exit == InstallExit::Installed);
    if (Boxes && outcome.Exit != InstallExit::RightsNeeded) {
        ShowInterruptedRun(outcome.InterruptedRunUndone);
        if (outcome.Exit == InstallExit::Installed)
            Message(Removal ? outcome.Message : Say(TextId::InstallationDone),
                    TextId::InformationCaption, MB_OK | MB_ICONASTERISK);
        else
            Message(outcome.Message, TextId::ErrorCaption, MB_OK | MB_ICONHAND);
    }
    return static_cast<int>(outcome.Exit);
}

} // namespace
} // namespace pellix

namespace {

// The command line after the program's own name, which may be quoted.
const wchar_t* ArgumentsOf(const wchar_t* CommandLine) {
    const wchar_t* p = CommandLine;
    if (*p == L'"') {
        for (++p; *p && *p != L'"'; ++p) {
        }
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}

// What follows Word and its blanks at the start of Line, or nothing when Line starts otherwise.
const char* AfterWord(const char* Line, const char* Word) {
    for (; *Word; ++Word, ++Line)
        if (*Line != *Word)
            return nullptr;
    if (*Line && *Line != ' ' && *Line != '\t')
        return nullptr;
    while (*Line == ' ' || *Line == '\t')
        ++Line;
    return Line;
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
    pellix::Instance = GetModuleHandleW(nullptr);
    const std::string line = pellix::Utf8(ArgumentsOf(GetCommandLineW()));
    const char* arguments = line.c_str();
    // The elevated copy: a silent line follows the marker, after "/window" when the window of
    // the copy that asked for rights chose the operation.
    bool boxes = false;
    if (const char* rest = AfterWord(arguments, pellix::kElevatedMarker)) {
        pellix::Elevated = true;
        if (const char* window = AfterWord(rest, "/window")) {
            boxes = true;
            rest = window;
        }
        arguments = rest;
    } else {
        pellix::Elevated = pellix::IsElevated();
    }
    const pellix::InstallerCommandLine command = pellix::ReadCommandLine(arguments);
    pellix::AnyVersion = command.AnyVersion;
    // The window's language; an elevated copy shows its outcome in the one it was handed.
    pellix::Ui = new pellix::Texts(command.Language.empty()
                                       ? pellix::LanguageForWindows(GetUserDefaultUILanguage())
                                       : pellix::LanguageForTag(command.Language));
    // The store's uninstaller, which the entries in Windows' list of installed programs start.
    // Its question is asked as the window asks its own.
    if (!command.Silent)
        pellix::MakeLook();
    if (const auto code = pellix::RunUninstallerIfAsked(
            arguments, {pellix::Elevated, boxes, pellix::Ui, pellix::InstallFileSystem}))
        ExitProcess(static_cast<UINT>(*code));
    // A silent run never opens the window, whatever else is on its line.
    if (command.Silent)
        ExitProcess(static_cast<UINT>(
            command.Unknown.empty()
                ? pellix::RunSilent(command.GameDir, command.Removal, command.DirGiven, line, boxes)
                : static_cast<int>(pellix::InstallExit::UnknownSwitch)));
    ExitProcess(static_cast<UINT>(pellix::RunWindow()));
}
