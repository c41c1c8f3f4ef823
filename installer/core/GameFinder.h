#pragma once
// Where copies of the game are on this computer: the places the game's own installers, Steam
// and the Rockstar Games Launcher register it, Steam's libraries, and the default folders. The
// registry and the environment come through GameSearchHost and the disk through a FileSystem,
// so the search runs the same in the installer, in pellixc and in the tests.
#include <string>
#include <vector>

#include "common/GameVersion.h"
#include "installer/core/FileSystem.h"

namespace pellix {

enum class RegistryRoot { LocalMachine, CurrentUser };

class GameSearchHost {
public:
    virtual ~GameSearchHost() = default;
    // A string value of the registry as 32-bit programs see it (the game's installers are
    // 32-bit), as Windows programs read it (REG_EXPAND_SZ expanded, any length); Value empty for
    // the key's default value. Empty when absent, and when it cannot be read as a string: then
    // Problem says why.
    virtual std::string RegistryString(RegistryRoot Root, const char* Key, const char* Value,
                                       std::string& Problem) = 0;
    // The Program Files folders; none where there is no such thing.
    virtual std::vector<std::string> ProgramFilesFolders() = 0;
    // The user's home directory on a POSIX system, where Steam keeps its folder; empty on
    // Windows, where the registry names Steam's folder.
    virtual std::string HomeFolder() = 0;
    // The same text for two names of one folder: by default Windows' rule (case and the kind
    // of slash do not matter); on POSIX the path with its links resolved.
    virtual std::string FolderKey(const std::string& Dir);
    // Whether Dir names a folder by itself, rather than relative to the current directory: by
    // default Windows' rule (a drive's root "C:\" or "C:/", or a network or device path
    // "\\..."); on POSIX a path from "/".
    virtual bool IsAbsolute(const std::string& Dir);
};

// The places a copy is found, in the order they are searched.
enum class GameSource : unsigned char {
    RetailInstaller,  // the uninstall entry of the game's own installer
    AppPaths,         // the executable's App Paths entry
    SteamUninstall,   // Steam's uninstall entry for the game
    SteamLibrary,     // a Steam library's manifest of the game
    RockstarLauncher, // the Rockstar Games Launcher's key
    DefaultFolder,    // where the retail and Steam versions install by default
};

struct GameCopy {
    std::string Dir; // the game directory, without a final separator
    GameSource Source;
    std::string Where; // the registry value or the file that named it; empty for a default folder
};

struct GameSearch {
    std::vector<GameCopy> Copies; // each folder once, where it was found first
    // Places that name a folder without gta-vc.exe, or a path that is not absolute or holds
    // control characters, registry values that cannot be read as text, and Steam files that
    // could not be read: "WHERE: why", for a player wondering why a copy is missing.
    std::vector<std::string> PassedOver;
};

// Without Explain, only the copies' folders and sources: no Where, no PassedOver (the installer,
// which shows neither, stays small).
GameSearch FindGameCopies(GameSearchHost& Host, FileSystem& Fs, bool Explain = true);

// The release of the game whose executable is at Path, read from the head of the file; Unknown
// when it cannot be read.
GameVersion DetectGameVersionAt(FileSystem& Fs, const std::string& Path);

// The registry, environment and home folder of the host pellixc runs on (POSIX only; the
// Windows builds bring their own).
std::unique_ptr<GameSearchHost> MakePosixGameSearchHost();

} // namespace pellix
