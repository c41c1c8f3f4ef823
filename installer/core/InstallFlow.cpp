#include "installer/core/InstallFlow.h"

#include <algorithm>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/GameFinder.h"
#include "installer/core/ModRecord.h"
#include "installer/core/PackageLoader.h"

namespace pellix {
namespace {

std::string_view SkipSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// After "/S" and, for a removal, "/uninstall": the directory of "/D=", or with NoDir, an empty
// text when nothing follows.
std::optional<std::string> SilentDir(std::string_view Arguments, bool Removal, bool NoDir = false) {
    std::string_view rest = SkipSpaces(Arguments);
    for (std::string_view word : {std::string_view("/S"), std::string_view("/uninstall")}) {
        if (word == "/uninstall" && !Removal)
            break;
        if (rest.substr(0, word.size()) != word)
            return std::nullopt;
        rest.remove_prefix(word.size());
        if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
            return std::nullopt;
        rest = SkipSpaces(rest);
    }
    // A trailing blank is what a script leaves behind, never part of a directory name.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.remove_suffix(1);
    if (NoDir)
        return rest.empty() ? std::optional<std::string>(std::string()) : std::nullopt;
    // Launchers that build the command line from an argument list (Wine, most scripting
    // languages) put quotes around an argument with spaces: "/D=C:\Games\Vice City".
    if (rest.size() >= 5 && rest.front() == '"' && rest.back() == '"') {
        rest.remove_prefix(1);
        rest.remove_suffix(1);
    }
    if (rest.substr(0, 3) != "/D=")
        return std::nullopt;
    rest.remove_prefix(3);
    return std::string(rest);
}

// The player meets another installation often enough (a second click on the installer) to be
// told in their language; other reasons name files and lines and stay as they are.
std::string Reason(const ExecResult& Result, const Texts& T) {
    return Result.Reason == kAnotherInstallation ? std::string(T[TextId::AnotherInstallation])
                                                 : Result.Reason;
}

std::string InvalidPackageMessage(const std::string& Why, const Texts& T) {
    return std::string(T[TextId::InvalidFormat]) + ": " + Why;
}

} // namespace

std::optional<std::string> SilentGameDir(std::string_view Arguments) {
    return SilentDir(Arguments, false);
}

std::optional<std::string> SilentRemovalGameDir(std::string_view Arguments) {
    return SilentDir(Arguments, true);
}

bool IsSilentWithoutDir(std::string_view Arguments, bool Removal) {
    return SilentDir(Arguments, Removal, true).has_value();
}

AnyVersionSwitch TakeAnyVersionSwitch(std::string_view Arguments) {
    AnyVersionSwitch result;
    std::string_view rest = Arguments;
    for (;;) {
        rest = SkipSpaces(rest);
        if (rest.empty() || rest.substr(0, 3) == "/D=" || rest.substr(0, 4) == "\"/D=")
            break;
        const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        if (UpperAscii(std::string(rest.substr(0, end))) == kAnyVersionSwitch) {
            const auto at = static_cast<std::size_t>(rest.data() - Arguments.data());
            result.Arguments =
                std::string(Arguments.substr(0, at)) + std::string(SkipSpaces(rest.substr(end)));
            result.Present = true;
            return result;
        }
        rest.remove_prefix(end);
    }
    result.Arguments = Arguments;
    return result;
}

std::string_view ReleaseText(GameVersion Version, const Texts& T) {
    switch (Version) {
    case GameVersion::V1_0:
        return T[TextId::ReleaseV10];
    case GameVersion::V1_1:
        return T[TextId::ReleaseV11];
    case GameVersion::Steam:
        return T[TextId::ReleaseSteam];
    case GameVersion::Japanese:
        return T[TextId::ReleaseJapanese];
    default:
        return T[TextId::ReleaseUnknown];
    }
}

std::string WrongReleaseMessage(GameVersion Found, GameVersionSet Supported, const Texts& T) {
    std::string supported;
    for (int n = 0; n < kGameVersionCount; ++n)
        if (Supported.Has(static_cast<GameVersion>(n)))
            supported += std::string(supported.empty() ? "" : ", ") +
                         std::string(ReleaseText(static_cast<GameVersion>(n), T));
    std::string text = FormatText(T[TextId::WrongRelease], {ReleaseText(Found, T), supported});
    if (Supported.Has(GameVersion::V1_0) && Found != GameVersion::V1_0)
        text += "\r\n\r\n" + std::string(T[TextId::DowngradeAdvice]);
    return text;
}

std::string GameDirFromText(std::string_view Text) {
    std::string dir(Text);
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    return dir;
}

bool CanChangeGameDir(const std::string& GameDir, FileSystem& Fs) {
    const std::string probe = Fs.UnusedNameBeside(GameDir + "check", "rights");
    {
        auto made = Fs.Open(probe, OpenMode::CreateNew);
        if (!made)
            return false;
    } // closed before the delete: Windows deletes no open file
    return static_cast<bool>(Fs.Unlink(probe));
}

std::string InstallFailureMessage(const ExecResult& Result, const Texts& T) {
    std::string text(
        T[Result.UndoProblems.empty() ? TextId::InstallFailed : TextId::InstallFailedNotUndone]);
    if (Result.LineNumber == 0)
        text += "\r\n\r\n" + Reason(Result, T); // before the first command: an earlier run's undo
    else
        text += "\r\n\r\n" +
                FormatText(T[TextId::FailedCommand], {DecimalText(Result.LineNumber),
                                                      ReadableCompiledLine(Result.CompiledLine)}) +
                "\r\n" + Reason(Result, T);
    if (!Result.UndoProblems.empty())
        text += "\r\n\r\n" + Result.UndoProblems;
    return text;
}

std::string RemovalFailureMessage(const ExecResult& Result, const Texts& T) {
    std::string text(
        T[Result.UndoProblems.empty() ? TextId::RemovalFailed : TextId::RemovalFailedNotUndone]);
    text += "\r\n\r\n" + Reason(Result, T);
    if (!Result.UndoProblems.empty())
        text += "\r\n\r\n" + Result.UndoProblems;
    return text;
}

std::string RemovalDoneMessage(const ExecResult& Result, const Texts& T) {
    std::string text(T[TextId::RemovalDone]);
    for (const std::string& note : Result.Notes)
        text += "\r\n\r\n" + note;
    return text;
}

bool IsModInstalled(const std::string& NameUtf8, const std::string& GameDir, FileSystem& Fs) {
    auto records = ReadModRecords(Fs, GameDir);
    if (!records)
        return false;
    for (const ModRecord& r : *records)
        if (IsModNamed(r, NameUtf8))
            return true;
    return false;
}

InstallOutcome RemoveByName(const std::string& NameUtf8, std::string_view DirText, FileSystem& Fs,
                            BeforeChangeHook BeforeChange, const Texts& T) {
    const std::string gameDir = GameDirFromText(DirText);
    if (!Fs.IsFile(gameDir + std::string(kGameExecutable)))
        return {InstallExit::WrongGameDir, std::string(T[TextId::WrongGameDir])};
    if (BeforeChange && IsModInstalled(NameUtf8, gameDir, Fs))
        if (const auto exit = BeforeChange(gameDir))
            return {*exit, {}};
    const ExecResult result = RemoveMod(NameUtf8, gameDir, Fs);
    if (result.NotInstalled)
        return {InstallExit::NotInstalled, result.Reason, result.InterruptedRunUndone};
    if (!result.Ok)
        return {InstallExit::CommandFailed, RemovalFailureMessage(result, T),
                result.InterruptedRunUndone};
    return {InstallExit::Installed, RemovalDoneMessage(result, T), result.InterruptedRunUndone};
}

InstallOutcome RemoveFromSource(const ResourceSource& Source, std::string_view DirText,
                                FileSystem& Fs, BeforeChangeHook BeforeChange, const Texts& T) {
    auto package = LoadPackage(Source);
    if (!package)
        return {InstallExit::InvalidPackage, InvalidPackageMessage(package.error().message, T)};
    return RemoveByName(CodePageToUtf8(package->ModName, package->CodePage), DirText, Fs, BeforeChange, T);
}

InstallOutcome InstallFromSource(const ResourceSource& Source, std::string_view DirText,
                                 FileSystem& Fs, BeforeChangeHook BeforeChange, const Texts& T,
                                 bool AnyVersion) {
    auto package = LoadPackage(Source);
    if (!package)
        return {InstallExit::InvalidPackage, InvalidPackageMessage(package.error().message, T)};
    std::string gameDir = GameDirFromText(DirText);
    if (!Fs.IsFile(gameDir + std::string(kGameExecutable)))
        return {InstallExit::WrongGameDir, std::string(T[TextId::WrongGameDir])};
    if (!AnyVersion && !package->GameVersions.Empty()) {
        const GameVersion found = DetectGameVersionAt(Fs, gameDir + std::string(kGameExecutable));
        if (!package->GameVersions.Allows(found))
            return {InstallExit::WrongGameVersion,
                    WrongReleaseMessage(found, package->GameVersions, T)};
    }
    if (BeforeChange)
        if (const auto exit = BeforeChange(gameDir))
            return {*exit, {}};
    ExecResult result = RunCommands(*package, gameDir, Fs);
    if (!result.Ok)
        return {InstallExit::CommandFailed, InstallFailureMessage(result, T),
                result.InterruptedRunUndone};
    return {InstallExit::Installed, {}, result.InterruptedRunUndone};
}

} // namespace pellix
