#include "installer/core/GameFinder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "common/Text.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/Vdf.h"

#ifndef _WIN32
#include <cstdlib>
#include <climits>
#endif

namespace pellix {
namespace {

constexpr char kSteamAppId[] = "12110";

struct RegistryPlace {
    GameSource Source;
    const char* Key; // under HKLM
    const char* Value;
};

// The places before Steam's libraries; the launcher's key comes after them.
constexpr RegistryPlace kRegisteredBeforeSteam[] = {
    {GameSource::RetailInstaller,
     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
     "{4B35F00C-E63D-40DC-9839-DF15A33EAC46}",
     "InstallLocation"},
    // Its default value is the executable's full path, not the folder.
    {GameSource::AppPaths, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gta-vc.exe", ""},
    {GameSource::SteamUninstall,
     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 12110", "InstallLocation"},
};
constexpr RegistryPlace kLauncher = {GameSource::RockstarLauncher,
                                     "SOFTWARE\\Rockstar Games\\Grand Theft Auto: Vice City",
                                     "InstallFolder"};

#ifndef _WIN32
// Steam's folders under a POSIX home: the native package's, the older link to it, and the
// Flatpak's, where Proton players have the game. Windows names Steam's folder in the registry.
constexpr const char* kHomeSteamFolders[] = {
    ".local/share/Steam",
    ".steam/steam",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam",
    ".var/app/com.valvesoftware.Steam/.steam/steam",
};
#endif

// Below a Program Files folder: where the retail version and Steam install by default.
constexpr const char* kDefaultFolders[] = {
    "Rockstar Games\\Grand Theft Auto Vice City",
    "Steam\\steamapps\\common\\Grand Theft Auto Vice City",
};

bool IsPosixPath(const std::string& Path) {
    return !Path.empty() && Path[0] == '/';
}

bool IsSeparator(char C) {
    return C == '\\' || C == '/';
}

// Base and a relative path written with backslashes, joined with the separator of Base's kind.
std::string Join(const std::string& Base, std::string Relative) {
    const char separator = IsPosixPath(Base) ? '/' : '\\';
    std::replace(Relative.begin(), Relative.end(), '\\', separator);
    if (Base.empty() || IsSeparator(Base.back()))
        return Base + Relative;
    return Base + separator + Relative;
}

// A folder as the registry or Steam writes it, in one form: no quotes around it, Windows'
// slashes on a Windows path, no final separator unless it is a root.
std::string CleanFolder(std::string Dir) {
    // Windows drops the blanks at the end of a path it opens, and so do the programs that
    // wrote it.
    while (!Dir.empty() && Dir.back() == ' ')
        Dir.pop_back();
    if (Dir.size() >= 2 && Dir.front() == '"' && Dir.back() == '"')
        Dir = Dir.substr(1, Dir.size() - 2);
    if (!IsPosixPath(Dir))
        std::replace(Dir.begin(), Dir.end(), '/', '\\');
    while (Dir.size() > 1 && IsSeparator(Dir.back()) && !(Dir.size() == 3 && Dir[1] == ':'))
        Dir.pop_back();
    return Dir;
}

class Search {
public:
    Search(GameSearchHost& Host, FileSystem& Fs, bool Explain)
        : host_(Host), fs_(Fs), explain_(Explain) {}

    GameSearch Run() {
        for (const RegistryPlace& place : kRegisteredBeforeSteam)
            AddRegistered(place);
        SteamLibraries();
        AddRegistered(kLauncher);
        for (const std::string& programFiles : host_.ProgramFilesFolders())
            for (const char* folder : kDefaultFolders)
                Add(Join(programFiles, folder), GameSource::DefaultFolder, {});
        return std::move(result_);
    }

private:
    // Whether the folder was met before; marks it met.
    bool Seen(std::vector<std::string>& Keys, const std::string& Dir) {
        const std::string key = host_.FolderKey(Dir);
        if (Contains(Keys, key))
            return true;
        Keys.push_back(key);
        return false;
    }

    // Whether Dir may be searched; says why not in PassedOver, as from Where.
    bool Usable(const std::string& Dir, const std::string& Where) {
        const char* why = nullptr;
        if (std::any_of(Dir.begin(), Dir.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            why = ": a path with control characters: ";
        else if (!host_.IsAbsolute(Dir))
            why = ": not an absolute path: ";
        if (why && explain_ && !Where.empty())
            result_.PassedOver.push_back(Where + why + Dir);
        return !why;
    }

    void Add(const std::string& Found, GameSource Source, const std::string& Where) {
        const std::string dir = CleanFolder(Found);
        if (dir.empty() || !Usable(dir, Where) || Seen(copies_, dir))
            return;
        if (fs_.IsFile(Join(dir, std::string(kGameExecutable))))
            result_.Copies.push_back({dir, Source, Where});
        else if (explain_ && !Where.empty())
            result_.PassedOver.push_back(Where + ": no gta-vc.exe in " + dir);
    }

    std::string Registered(RegistryRoot Root, const char* Key, const char* Value,
                           std::string& Where) {
        if (explain_) {
            Where = std::string(Root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + Key;
            if (*Value)
                Where += std::string("\\") + Value;
        }
        std::string problem;
        std::string text = host_.RegistryString(Root, Key, Value, problem);
        if (explain_ && !problem.empty())
            result_.PassedOver.push_back(Where + ": " + problem);
        return text;
    }

    void AddRegistered(const RegistryPlace& Place) {
        std::string where;
        std::string dir = Registered(RegistryRoot::LocalMachine, Place.Key, Place.Value, where);
        if (Place.Source == GameSource::AppPaths) {
            dir = CleanFolder(dir);
            const std::size_t slash = dir.find_last_of("\\/");
            dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
        }
        Add(dir, Place.Source, where);
    }

    // A Steam file, or nothing when it is absent or refused (then said in PassedOver).
    std::optional<VdfDocument> ReadVdf(const std::string& Path) {
        if (!fs_.IsFile(Path))
            return std::nullopt;
        Result<std::string> text = ReadSmallFile(Path);
        Result<VdfDocument> doc = text ? ParseVdf(*text) : Result<VdfDocument>(text.error());
        if (!doc) {
            if (explain_)
                result_.PassedOver.push_back(Path + ": " + doc.error().message);
            return std::nullopt;
        }
        return std::move(*doc);
    }

    Result<std::string> ReadSmallFile(const std::string& Path) {
        auto file = fs_.Open(Path, OpenMode::Read);
        if (!file)
            return file.error();
        auto size = (*file)->Size();
        if (!size)
            return size.error();
        if (Status fits = CheckVdfSize(*size); !fits)
            return fits.error();
        return ReadAll(**file);
    }

    // The libraries a libraryfolders.vdf names: in the current form each numbered block's
    // "path", in the older one each numbered value.
    void ListedLibraries(const std::string& Steam, const char* File,
                         std::vector<std::pair<std::string, std::string>>& Libraries) {
        const std::string path = Join(Steam, File);
        auto doc = ReadVdf(path);
        if (!doc)
            return;
        const std::size_t top = doc->Find(VdfDocument::kTop, "libraryfolders");
        if (top == VdfDocument::kNone || !doc->Entries[top].IsBlock)
            return;
        doc->ForEachChild(top, [&](std::size_t i) {
            const VdfEntry& e = doc->Entries[i];
            if (e.Key.empty() || e.Key.find_first_not_of("0123456789") != std::string::npos)
                return;
            Libraries.push_back({e.IsBlock ? doc->ValueOf(i, "path") : e.Value, path});
        });
    }

    void AddLibrary(const std::string& Library) {
        const std::string manifest = Join(Library, "steamapps\\appmanifest_12110.acf");
        auto doc = ReadVdf(manifest);
        if (!doc)
            return;
        const std::size_t app = doc->Find(VdfDocument::kTop, "AppState");
        const std::string id = app == VdfDocument::kNone ? "" : doc->ValueOf(app, "appid");
        const std::string name = app == VdfDocument::kNone ? "" : doc->ValueOf(app, "installdir");
        // The manifest names one folder inside steamapps\common; anything else is not Steam's.
        // Nor is a name with control characters: Windows makes no such folder, and a line break
        // in it would break the lines pellixc lists copies in.
        const bool control = std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if ((!id.empty() && id != kSteamAppId) || name.empty() || name == "." || name == ".." ||
            control || name.find_first_of("\\/:") != std::string::npos) {
            if (explain_)
                result_.PassedOver.push_back(manifest + ": no installdir of app " + kSteamAppId);
            return;
        }
        Add(Join(Library, "steamapps\\common\\" + name), GameSource::SteamLibrary,
            explain_ ? manifest : std::string());
    }

    void SteamLibraries() {
        // Each Steam folder with the place that named it.
        std::vector<std::pair<std::string, std::string>> steams(2);
        steams[0].first = Registered(RegistryRoot::CurrentUser, "Software\\Valve\\Steam",
                                     "SteamPath", steams[0].second);
        steams[1].first = Registered(RegistryRoot::LocalMachine, "SOFTWARE\\Valve\\Steam",
                                     "InstallPath", steams[1].second);
#ifndef _WIN32
        const std::string home = host_.HomeFolder();
        if (!home.empty())
            for (const char* folder : kHomeSteamFolders)
                steams.push_back({Join(home, folder), {}});
#endif
        std::vector<std::string> steamKeys, libraryKeys;
        for (auto& [steam, where] : steams) {
            steam = CleanFolder(steam);
            if (steam.empty() || !Usable(steam, where) || !fs_.IsDirectory(steam) ||
                Seen(steamKeys, steam))
                continue;
            // Steam's own folder is a library, though the older files do not list it.
            std::vector<std::pair<std::string, std::string>> libraries{{steam, where}};
            ListedLibraries(steam, "steamapps\\libraryfolders.vdf", libraries);
            ListedLibraries(steam, "config\\libraryfolders.vdf", libraries);
            for (auto& [library, listedIn] : libraries) {
                library = CleanFolder(library);
                if (!library.empty() && Usable(library, listedIn) && !Seen(libraryKeys, library))
                    AddLibrary(library);
            }
        }
    }

    GameSearchHost& host_;
    FileSystem& fs_;
    const bool explain_;
    GameSearch result_;
    std::vector<std::string> copies_;
};

#ifndef _WIN32
class PosixGameSearchHost final : public GameSearchHost {
public:
    std::string RegistryString(RegistryRoot, const char*, const char*, std::string&) override {
        return {};
    }
    std::vector<std::string> ProgramFilesFolders() override { return {}; }
    std::string HomeFolder() override {
        const char* home = std::getenv("HOME");
        return home && home[0] == '/' ? home : "";
    }
    bool IsAbsolute(const std::string& Dir) override { return IsPosixPath(Dir); }
    std::string FolderKey(const std::string& Dir) override {
        char resolved[PATH_MAX];
        return ::realpath(ResolveIgnoringCase(Dir).c_str(), resolved) ? resolved : Dir;
    }
};
#endif

} // namespace

std::string GameSearchHost::FolderKey(const std::string& Dir) {
    std::string key = UpperAscii(Dir);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

bool GameSearchHost::IsAbsolute(const std::string& Dir) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return (Dir.size() >= 3 && letter(Dir[0]) && Dir[1] == ':' && IsSeparator(Dir[2])) ||
           (Dir.size() >= 2 && IsSeparator(Dir[0]) && IsSeparator(Dir[1]));
}

GameVersion DetectGameVersionAt(FileSystem& Fs, const std::string& Path) {
    auto file = Fs.Open(Path, OpenMode::Read);
    if (!file)
        return GameVersion::Unknown;
    // On the heap: the installer's stack frames stay small.
    std::vector<std::uint8_t> head(kGameVersionHeadBytes);
    std::size_t got = 0;
    while (got < head.size()) {
        auto n = (*file)->Read(std::span(head.data() + got, head.size() - got));
        if (!n)
            return GameVersion::Unknown;
        if (*n == 0)
            break;
        got += *n;
    }
    return DetectGameVersion(std::span(head.data(), got));
}

GameSearch FindGameCopies(GameSearchHost& Host, FileSystem& Fs, bool Explain) {
    return Search(Host, Fs, Explain).Run();
}

#ifndef _WIN32
std::unique_ptr<GameSearchHost> MakePosixGameSearchHost() {
    return std::make_unique<PosixGameSearchHost>();
}
#endif

} // namespace pellix
