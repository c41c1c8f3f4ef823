#pragma once
// The game directory of install, mods and uninstall: the one given, or the first copy of the
// game found on this computer (pellixc games lists them).
#include <optional>
#include <string>

#include "cli/Cli.h"
#include "installer/core/GameFinder.h"

namespace pellix::cli {

// The registry, Program Files folders and home of the host pellixc runs on.
std::unique_ptr<GameSearchHost> MakeHostGameSearchHost();

// Given when it is set; else the first copy found, named on stderr. Nothing when neither: the
// message and Parser's usage are on stderr, and the command ends with InstallExit::NoGameFound.
std::optional<std::string> GameDirOrFirstCopy(const ArgParser& Parser, const std::string* Given);

} // namespace pellix::cli
