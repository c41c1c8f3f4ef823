/*
 * Turns a package and the text of a game directory into the outcome of a silent install or
 * removal. The package is loaded first, then the directory is checked for the game's executable,
 * then the release is checked against the package's list, and only then is the optional hook asked
 * before the executor changes anything. Each failure maps to an InstallExit with a message built
 * from T's texts, and the executor's own reasons are kept as given. A removal goes by the mod's
 * name, so RemoveFromSource loads the package only to get that name in UTF-8.
 */
#include "installer/core/InstallFlow.h"

#include <algorithm>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/GameFinder.h"
#include "installer/core/ModRecord.h"
#include "installer/core/PackageLoader.h"
#include "installer/core/ScriptLine.h"

namespace pellix {
namespace {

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
    // Names are added in the order of GameVersion's values, and the comma goes only before the
    // second and later names: with V1_0 and Steam supported this gives "<1.0 text>, <Steam text>".
    std::string supported;
    for (int n = 0; n < kGameVersionCount; ++n)
        if (Supported.Has(static_cast<GameVersion>(n)))
            supported += std::string(supported.empty() ? "" : ", ") +
                         std::string(ReleaseText(static_cast<GameVersion>(n), T));
    std::string text = FormatText(T[TextId::WrongRelease], {ReleaseText(Found, T), supported});
    // A game found to be 1.0 gets no downgrade advice, since downgrading would not help it.
    if (Supported.Has(GameVersion::V1_0) && Found != GameVersion::V1_0)
        text += "\r\n\r\n" + std::string(T[TextId::DowngradeAdvice]);
    return text;
}

std::string GameDirFromText(std::string_view Text) {
    std::string dir(Text);
    // Only a backslash counts as the separator, so "C:/Games/" still gains one and becomes
    // "C:/Games/\".
    if (dir.empty() || dir.back() != '\\')
        dir += '\\';
    return dir;
}

bool CanChangeGameDir(const std::string& GameDir, FileSystem& Fs) {
    const std::string probe = Fs.UnusedNameBeside(GameDir + "check", "rights");
    {
        // Any failure to create the probe, for rights or for any other reason, counts as the
        // directory not being changeable.
        auto made = Fs.Open(probe, OpenMode::CreateNew);
        if (!made)
            return false;
    } // closed before the delete: Windows deletes no open file
    // A probe that was created but cannot be deleted also counts as no rights, and it stays in the
    // directory.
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
                                                      ScriptLineOf(Result.CompiledLine)}) +
                "\r\n" + Reason(Result, T);
    // Undo problems come last, so the player reads what was left changed after why the run failed.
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
    // Records that cannot be read count as the mod not being installed.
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
    // The hook is asked only when the mod appears installed, so removing a mod that is not there
    // never starts a rights check.
    if (BeforeChange && IsModInstalled(NameUtf8, gameDir, Fs))
        if (const auto exit = BeforeChange(gameDir))
            return {*exit, {}};
    const ExecResult result = RemoveMod(NameUtf8, gameDir, Fs);
    // NotInstalled is tested before Ok: its Reason is passed on as it is instead of being wrapped
    // in RemovalFailureMessage. Every path after RemoveMod carries InterruptedRunUndone, because
    // an earlier run may have been undone even when this removal fails.
    if (result.NotInstalled)
        return {InstallExit::NotInstalled, result.Reason, result.InterruptedRunUndone};
    if (!result.Ok)
        return {InstallExit::CommandFailed, RemovalFailureMessage(result, T),
                result.InterruptedRunUndone};
    // A successful removal shares exit code 0 with an install, and its message lists the notes.
    return {InstallExit::Installed, RemovalDoneMessage(result, T), result.InterruptedRunUndone};
}

InstallOutcome RemoveFromSource(const ResourceSource& Source, std::string_view DirText,
                                FileSystem& Fs, BeforeChangeHook BeforeChange, const Texts& T) {
    auto package = LoadPackage(Source);
    if (!package)
        return {InstallExit::InvalidPackage, InvalidPackageMessage(package.error().message, T)};
    // The package holds the name in its own code page; it is converted to the UTF-8 that
    // RemoveByName compares against the records.
    return RemoveByName(CodePageToUtf8(package->ModName, package->CodePage), DirText, Fs, BeforeChange, T);
}

InstallOutcome InstallFromSource(const ResourceSource& Source, std::string_view DirText,
                                 FileSystem& Fs, BeforeChangeHook BeforeChange, const Texts& T,
                                 bool AnyVersion) {
    auto package = LoadPackage(Source);
    if (!package)
        return {InstallExit::InvalidPackage, InvalidPackageMessage(package.error().message, T)};
    // The package is checked before the directory, so a bad package reports InvalidPackage even
    // when the directory is wrong too.
    std::string gameDir = GameDirFromText(DirText);
    if (!Fs.IsFile(gameDir + std::string(kGameExecutable)))
        return {InstallExit::WrongGameDir, std::string(T[TextId::WrongGameDir])};
    // The release is not checked at all when AnyVersion is set or when the package names no
    // releases.
    if (!AnyVersion && !package->GameVersions.Empty()) {
        const GameVersion found = DetectGameVersionAt(Fs, gameDir + std::string(kGameExecutable));
        if (!package->GameVersions.Allows(found))
            return {InstallExit::WrongGameVersion,
                    WrongReleaseMessage(found, package->GameVersions, T)};
    }
    // The hook comes after every check has passed, so nothing is elevated for an install that
    // would be refused anyway.
    if (BeforeChange)
        if (const auto exit = BeforeChange(gameDir))
            return {*exit, {}};
    ExecResult result = RunCommands(*package, gameDir, Fs);
    if (!result.Ok)
        return {InstallExit::CommandFailed, InstallFailureMessage(result, T),
                result.InterruptedRunUndone};
    // The success message is empty, but the flag for an undone interrupted run is still passed on.
    return {InstallExit::Installed, {}, result.InterruptedRunUndone};
}

} // namespace pellix
