#pragma once
// The uninstaller the store keeps ("pellix-mods\pellix-uninstall.exe"), which the entries in
// Windows' list of installed programs start: "/uninstall NAME" asks the player and removes the
// mod by its record, "/S /uninstall NAME" removes it silently with the exit codes of
// "setup.exe /S /uninstall". It needs nothing but the store beside it.
//
// A running program cannot delete its own file. When it has removed the last mod, it copies
// itself into the temporary folder and starts the copy with "/tidy", which waits for it to end,
// then takes the uninstaller and the store away: nothing of ours stays in the game directory.
#include <memory>
#include <optional>
#include <string>

#include "installer/core/FileSystem.h"
#include "installer/core/Language.h"

namespace pellix {

struct UninstallerContext {
    bool Elevated = false;
    // An elevated copy started by an uninstaller's window: it shows its outcome, but asks
    // nothing.
    bool Boxes = false;
    const Texts* Ui = nullptr;
    // The file system the removal runs on (the crash tests can have it end the process).
    std::unique_ptr<FileSystem> (*MakeFs)() = nullptr;
};

// The exit code of the uninstaller or its tidying copy when Arguments (after "/LANG=" and the
// elevated marker) ask for either; nothing for any other command line.
std::optional<int> RunUninstallerIfAsked(const std::string& Arguments, const UninstallerContext& C);

} // namespace pellix
