#pragma once
// The install flow shared by the installer's window, its silent mode ("setup.exe /S
// /D=<game directory>", for players and mod-pack makers who install from scripts) and pellixc.
#include <optional>
#include <string>
#include <string_view>

#include "installer/core/Executor.h"
#include "installer/core/FileSystem.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

// Exit codes of a silent install (and of pellixc install).
enum class InstallExit : int {
    Installed = 0,
    WrongGameDir = 1,
    InvalidPackage = 2,
    CommandFailed = 3,
};

// The game directory of a silent command line (the arguments after the program name), or
// nothing when the line asks for the window. "/D=" comes last and takes the rest of the line,
// spaces included, so a directory needs no quotes; a launcher's quotes around the whole
// "/D=..." argument are taken off.
std::optional<std::string> SilentGameDir(std::string_view Arguments);

// The directory as the executor wants it: with exactly one backslash added when it lacks one,
// so an empty text becomes a lone backslash.
std::string GameDirFromText(std::string_view Text);

// The game's executable, whose presence marks the game directory.
inline constexpr std::string_view kGameExecutable = "gta-vc.exe";

// The message shown after a command failed: which command and why, and whether everything was
// put back.
std::string InstallFailureMessage(const ExecResult& Result);

// Said to the player before the outcome when an earlier, interrupted installation was found in
// the game directory and undone.
inline constexpr std::string_view kInterruptedRunUndone =
    "An earlier installation was interrupted; it has been undone.";

struct InstallOutcome {
    InstallExit Exit = InstallExit::Installed;
    std::string Message; // empty when installed
    bool InterruptedRunUndone = false;
};

// Loads the package, checks the directory and runs the script: the whole silent install.
InstallOutcome InstallFromSource(const ResourceSource& Source, std::string_view DirText,
                                 FileSystem& Fs);

} // namespace pellix
