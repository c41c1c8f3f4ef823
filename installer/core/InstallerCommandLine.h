#pragma once
// The installer's command line, as players, mod packs and batch files write it:
//   setup.exe [/S [/uninstall]] [/ANYVERSION] [/LANG=TAG] [/D=GAME DIRECTORY]
// Switches are matched without regard to case and may come in any order; a quoted word is one
// word ("/D=C:\Games\Vice City", as launchers that quote arguments write it). An unquoted "/D="
// takes the rest of the line, spaces included, up to a blank followed by "/": no Windows name
// starts with a slash, so that is the next switch.
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// Switches other installers take that mean nothing here and are passed over: batch files that
// install several mods in a row write them for every installer alike.
inline constexpr std::string_view kIgnoredSwitches[] = {"/NCRC", "/NORESTART", "/SUPPRESSMSGBOXES"};

// The switch of a silent install that skips the check of the game's release.
inline constexpr std::string_view kAnyVersionSwitch = "/ANYVERSION";

struct InstallerCommandLine {
    bool Silent = false;  // "/S": no window, whatever else the line holds
    bool Removal = false; // "/uninstall"
    bool AnyVersion = false; // "/ANYVERSION": a silent install does not check the game's release
    bool DirGiven = false;
    std::string GameDir;  // of "/D=", the last one when several are given
    std::string Language; // of "/LANG=", the last one when several are given
    // Words the installer does not know (neither its own switches nor kIgnoredSwitches). A
    // silent run with one does nothing: it may have been meant to change what is done.
    std::vector<std::string> Unknown;
};

InstallerCommandLine ReadCommandLine(std::string_view Arguments);

} // namespace pellix
