#include "installer/win32/StoreUninstaller.h"

#include <windows.h>

#include "common/Text.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/ModRecord.h"
#include "installer/core/UninstallEntry.h"
#include "installer/win32/Elevation.h"
#include "installer/win32/Question.h"
#include "installer/win32/Registration.h"
#include "installer/win32/WideText.h"
#include "installer/win32/Win32FileSystem.h"

namespace pellix {
namespace {

constexpr char kTidySwitch[] = "/tidy";

void Box(const std::string& Text, std::string_view Caption, UINT Flags) {
    MessageBoxW(nullptr, Wide(Text).c_str(), Wide(Caption).c_str(), Flags);
}

// The game directory of the store this program lies in, or nothing when it lies elsewhere.
std::optional<std::string> StoreGameDir() {
    std::string self = OwnFileName();
    const std::size_t file = self.rfind('\\');
    if (file == std::string::npos)
        return std::nullopt;
    self.resize(file);
    const std::size_t store = self.rfind('\\');
    if (store == std::string::npos ||
        UpperAscii(self.substr(store + 1)) != UpperAscii(std::string(kModStore)))
        return std::nullopt;
    return self.substr(0, store + 1);
}

// Starts a copy of this program from the temporary folder that removes it and the store once this
// process has ended. The copy is left there (and deleted at the next restart where the rights
// allow): it is no part of the game directory.
void StartTidying(const std::string& GameDir) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH)
        return;
    const std::string copy = Utf8(temp, static_cast<int>(n)) + "pellix-uninstall-" +
                             DecimalText(std::uint64_t(GetCurrentProcessId())) + ".exe";
    const WideText copyName = Wide(copy);
    if (!CopyFileW(SystemPath(OwnFileName()).c_str(), copyName.c_str(), FALSE))
        return;
    // The copy waits on this process through a handle it inherits: a process id could be
    // another process's by the time it looks.
    HANDLE self = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self,
                         SYNCHRONIZE, TRUE, 0))
        return;
    WideText line =
        Wide("\"" + copy + "\" " + kTidySwitch + " " +
             DecimalText(std::uint64_t(reinterpret_cast<std::uintptr_t>(self))) + " /D=" + GameDir);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(copyName.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(self);
}

int Tidy(std::string_view Rest, const UninstallerContext& C) {
    std::uintptr_t handle = 0;
    while (!Rest.empty() && Rest.front() >= '0' && Rest.front() <= '9') {
        handle = handle * 10 + static_cast<std::uintptr_t>(Rest.front() - '0');
        Rest.remove_prefix(1);
    }
    while (!Rest.empty() && Rest.front() == ' ')
        Rest.remove_prefix(1);
    if (Rest.substr(0, 3) != "/D=")
        return static_cast<int>(InstallExit::WrongGameDir);
    Rest.remove_prefix(3);
    // A minute is far more than an ending uninstaller takes; the store is then tidied all the
    // same, and what is still held stays for the next run in the game directory.
    if (handle)
        WaitForSingleObject(reinterpret_cast<HANDLE>(handle), 60000);
    FollowRecords(GameDirFromText(Rest), C.Elevated, *C.Ui);
    MoveFileExW(SystemPath(OwnFileName()).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return static_cast<int>(InstallExit::Installed);
}

bool MayWrite(const std::string& GameDir, bool Elevated) {
    return (Elevated || !AssumeProtectedFolder()) &&
           CanChangeGameDir(GameDir, *MakeWin32FileSystem());
}

int Uninstall(const std::string& Name, bool Silent, const std::string& GameDir,
              const UninstallerContext& C) {
    const Texts& T = *C.Ui;
    const bool window = !Silent && !C.Boxes;
    const bool boxes = !Silent || C.Boxes;
    if (window && Ask(nullptr, FormatText(T[TextId::RemoveQuestion], {Name, FolderText(GameDir)}),
                      std::string(T[TextId::QuestionCaption]),
                      {TextId::RemoveButton, TextId::CancelButton}, 0, 1) != 0)
        return static_cast<int>(InstallExit::Installed);
    if (!MayWrite(GameDir, C.Elevated)) {
        std::optional<DWORD> code;
        // An elevated copy removes the mod and shows the outcome in the player's language.
        if (!C.Elevated)
            code = RunElevated(std::string(boxes ? "/window " : "") + "/S /LANG=" +
                                   std::string(LanguageTag(T.Language())) + " /uninstall \"" +
                                   Name + "\"",
                               nullptr);
        if (!code || *code == static_cast<DWORD>(InstallExit::RightsNeeded)) {
            if (boxes)
                Box(FormatText(T[TextId::RightsNeeded], {FolderText(GameDir)}),
                    T[TextId::ErrorCaption], MB_OK | MB_ICONHAND);
            return static_cast<int>(InstallExit::RightsNeeded);
        }
        return static_cast<int>(*code);
    }
    const InstallOutcome outcome = [&] {
        auto fs = C.MakeFs();
        return RemoveByName(Name, GameDir, *fs, nullptr, T);
    }();
    FollowRecords(GameDir, C.Elevated, T);
    {
        auto fs = MakeWin32FileSystem();
        auto records = ReadModRecords(*fs, GameDir);
        if (records && records->empty() &&
            fs->IsFile(GameDir + std::string(kModStore) + "\\" + std::string(kUninstallerName)))
            StartTidying(GameDir);
    }
    if (boxes) {
        if (outcome.InterruptedRunUndone)
            Box(std::string(T[TextId::InterruptedRunUndone]), T[TextId::InformationCaption],
                MB_OK | MB_ICONASTERISK);
        if (outcome.Exit == InstallExit::Installed)
            Box(outcome.Message, T[TextId::InformationCaption], MB_OK | MB_ICONASTERISK);
        else if (outcome.Exit == InstallExit::NotInstalled)
            Box(FormatText(T[TextId::NoLongerInstalled], {Name}), T[TextId::InformationCaption],
                MB_OK | MB_ICONASTERISK);
        else
            Box(outcome.Message, T[TextId::ErrorCaption], MB_OK | MB_ICONHAND);
    }
    return static_cast<int>(outcome.Exit);
}

} // namespace

std::optional<int> RunUninstallerIfAsked(const std::string& Arguments,
                                         const UninstallerContext& C) {
    std::string_view rest = Arguments;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::string_view tidy = kTidySwitch;
    if (rest.substr(0, tidy.size()) == tidy && rest.size() > tidy.size() &&
        rest[tidy.size()] == ' ')
        return Tidy(rest.substr(tidy.size() + 1), C);
    bool silent = false;
    const auto name = UninstallNameArgument(Arguments, silent);
    if (!name)
        return std::nullopt;
    const auto gameDir = StoreGameDir();
    if (!gameDir) {
        if (!silent && !C.Boxes)
            Box(std::string((*C.Ui)[TextId::WrongGameDir]), (*C.Ui)[TextId::ErrorCaption],
                MB_OK | MB_ICONHAND);
        return static_cast<int>(InstallExit::WrongGameDir);
    }
    return Uninstall(*name, silent, *gameDir, C);
}

} // namespace pellix
