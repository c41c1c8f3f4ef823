#pragma once
// The install flow shared by the installer's window, its silent mode ("setup.exe /S
// /D=<game directory>", for players and mod-pack makers who install from scripts) and pellixc.
#include <optional>
#include <string>
#include <string_view>

#include "common/GameVersion.h"
#include "installer/core/Executor.h"
#include "installer/core/FileSystem.h"
#include "installer/core/Language.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

// Exit codes of a silent install or removal (and of pellixc install and uninstall).
enum class InstallExit : int {
    Installed = 0, // or removed
    WrongGameDir = 1,
    InvalidPackage = 2,
    CommandFailed = 3, // nothing was changed
    NotInstalled = 4,  // a removal of a mod the game directory does not hold
    NoGameFound = 5,   // no game directory given, and no copy of the game found
    // The installer only: the game directory needs administrator rights, which the player
    // declined or which did not help either. Nothing was changed.
    RightsNeeded = 6,
    // The mod names the releases of the game it supports and the game directory holds another
    // (one that is not recognised installs). Nothing was changed. "/ANYVERSION" and pellixc's
    // --any-version install anyway.
    WrongGameVersion = 7,
    // The installer only: a silent command line with a word the installer does not know (see
    // ReadCommandLine). Nothing was changed.
    UnknownSwitch = 8,
};

// The directory as the executor wants it: with exactly one backslash added when it lacks one,
// so an empty text becomes a lone backslash.
std::string GameDirFromText(std::string_view Text);

// The game's executable, whose presence marks the game directory.
inline constexpr std::string_view kGameExecutable = "gta-vc.exe";

// Whether the game directory GameDir lets us change it: a file of ours is made there and deleted
// again. Asked before anything is changed, so that a folder only an administrator may change is
// found before the first step rather than undone after it.
bool CanChangeGameDir(const std::string& GameDir, FileSystem& Fs);

// The release as the player reads it: "Vice City 1.0", "Steam release", "release not
// recognised".
std::string_view ReleaseText(GameVersion Version, const Texts& T = Texts());

// Why a mod for Supported does not fit the release Found, naming both, with the advice to
// downgrade when the mod is made for 1.0.
std::string WrongReleaseMessage(GameVersion Found, GameVersionSet Supported,
                                const Texts& T = Texts());

// The message shown after a command failed: which command and why, and whether everything was
// put back. The messages are in T's language; the reasons, which name files and lines, stay as the
// executor gives them.
std::string InstallFailureMessage(const ExecResult& Result, const Texts& T = Texts());

// Said to the player before the outcome when an earlier, interrupted installation was found in
// the game directory and undone.
inline constexpr std::string_view kInterruptedRunUndone =
    "An earlier installation was interrupted; it has been undone.";

// The message shown after a removal failed.
std::string RemovalFailureMessage(const ExecResult& Result, const Texts& T = Texts());

// The message shown after a removal: done, and what mods installed later changed again.
std::string RemovalDoneMessage(const ExecResult& Result, const Texts& T = Texts());

// The outcomes of the silent runs below; their messages are in T's language (pellixc's in
// English).
struct InstallOutcome {
    InstallExit Exit = InstallExit::Installed;
    std::string Message; // empty when installed; after a removal, RemovalDoneMessage
    bool InterruptedRunUndone = false;
};

// Asked once the package and the directory are found good and before anything is changed, with
// the game directory: nothing to go on, or the exit to end with instead (the installer's rights
// check, which may have an elevated copy do the work). Not asked when there is nothing to change.
using BeforeChangeHook = std::optional<InstallExit> (*)(const std::string& GameDir);

// Loads the package, checks the directory and the game's release (unless AnyVersion) and runs
// the script: the whole silent install.
InstallOutcome InstallFromSource(const ResourceSource& Source, std::string_view DirText,
                                 FileSystem& Fs, BeforeChangeHook BeforeChange = nullptr,
                                 const Texts& T = Texts(), bool AnyVersion = false);

// Checks the directory and takes the mod of that name (in UTF-8) out again.
InstallOutcome RemoveByName(const std::string& NameUtf8, std::string_view DirText, FileSystem& Fs,
                            BeforeChangeHook BeforeChange = nullptr, const Texts& T = Texts());

// The silent removal of the mod an installer installs.
InstallOutcome RemoveFromSource(const ResourceSource& Source, std::string_view DirText,
                                FileSystem& Fs, BeforeChangeHook BeforeChange = nullptr,
                                 const Texts& T = Texts());

// Whether the mod of that name (in UTF-8) is installed in the game directory GameDir.
bool IsModInstalled(const std::string& NameUtf8, const std::string& GameDir, FileSystem& Fs);

} // namespace pellix
