// pellixc games: the copies of the game on this computer, and the first of them for the
// commands that are given no game directory.
#include <cstdio>

#include "cli/FileIo.h"
#include "cli/GameDir.h"
#include "installer/core/InstallFlow.h"
#ifdef _WIN32
#include "installer/win32/Win32GameSearch.h"
#endif

namespace pellix::cli {
namespace {

struct SourceName {
    const char* Id;   // in --json
    const char* Text; // for people
};

// In the order of GameSource.
constexpr SourceName kSourceNames[] = {
    {"retail-installer", "retail installer"},
    {"app-paths", "App Paths"},
    {"steam", "Steam"},
    {"steam-library", "Steam library"},
    {"rockstar-launcher", "Rockstar Games Launcher"},
    {"default-folder", "default folder"},
};

// Indexes kSourceNames by the GameSource value, so the table must keep the enum's order and
// length.
const SourceName& NameOf(GameSource Source) {
    return kSourceNames[static_cast<int>(Source)];
}

// Gives "Steam: " followed by the place when Where is set, or just "Steam" when it is empty.
std::string FoundBy(const GameCopy& Copy) {
    const std::string name = NameOf(Copy.Source).Text;
    return Copy.Where.empty() ? name : name + ": " + Copy.Where;
}

// The host and file system objects live only for this search; the copies found come back in the
// returned GameSearch.
GameSearch SearchHere() {
    auto host = MakeHostGameSearchHost();
    auto fs = MakeHostFileSystem();
    return FindGameCopies(*host, *fs);
}

int RunGames(const std::vector<std::string>& args) {
    ArgParser parser(
        "pellixc games [--json]",
        "Lists the copies of the game found on this computer, one per line: the game directory,\n"
        "where it was found and the game's release (1.0, 1.1, steam, japanese or unknown, read\n"
        "from gta-vc.exe), separated by tabs. install, mods and uninstall use the first\n"
        "when they are given no game directory. Places that name a folder without gta-vc.exe,\n"
        "and Steam files that cannot be read, are said on stderr. Exit codes: 0, 1 none found.");
    parser.Flag("json", "print one JSON array");
    if (!parser.Parse(args))
        return kExitUsage;
    if (parser.helpShown())
        return kExitOk;
    if (!parser.Positionals().empty())
        return parser.UsageError("expected no arguments");
    // The places passed over are printed on stderr before any listing.
    const GameSearch search = SearchHere();
    for (const std::string& note : search.PassedOver)
        PrintError("passed over: " + note);
    const bool json = parser.Has("json");
    // A second file system reads each copy's executable to tell its release; GameVersionName turns
    // the detected release into the text shown.
    auto fs = MakeHostFileSystem();
    std::string out = json ? "[" : "";
    for (std::size_t i = 0; i < search.Copies.size(); ++i) {
        const GameCopy& copy = search.Copies[i];
        const std::string version(GameVersionName(
            DetectGameVersionAt(*fs, GameDirFromText(copy.Dir) + std::string(kGameExecutable))));
        // A comma goes before every entry but the first, so an empty list prints "[]" and a
        // non-empty one closes on its own line.
        if (json)
            out += std::string(i ? "," : "") + "\n  {\"dir\": " + JsonUtf8(copy.Dir) +
                   ", \"source\": \"" + NameOf(copy.Source).Id +
                   "\", \"where\": " + JsonUtf8(copy.Where) + ", \"version\": \"" + version + "\"}";
        else
            out += copy.Dir + "\t" + FoundBy(copy) + "\t" + version + "\n";
    }
    if (json)
        out += search.Copies.empty() ? "]\n" : "\n]\n";
    Print(stdout, out);
    // The list is printed before the failure is reported, so --json still gives a valid, empty
    // array on stdout when nothing is found.
    if (search.Copies.empty()) {
        PrintError("no copy of the game found");
        return kExitFailure;
    }
    return kExitOk;
}

const Registration reg({"games", "List the copies of the game found on this computer", RunGames});

} // namespace

std::unique_ptr<GameSearchHost> MakeHostGameSearchHost() {
#ifdef _WIN32
    return MakeWin32GameSearchHost();
#else
    return MakePosixGameSearchHost();
#endif
}

// A given directory is returned as it is, without any search. Otherwise the first copy found is
// used, and its source is named on stderr so the user sees which copy it is.
std::optional<std::string> GameDirOrFirstCopy(const ArgParser& Parser, const std::string* Given) {
    if (Given)
        return *Given;
    const GameSearch search = SearchHere();
    if (search.Copies.empty()) {
        // UsageError's return value is dropped here; the caller sees nullopt and chooses its own
        // exit code.
        Parser.UsageError("no game directory given, and no copy of the game found (pellixc games "
                          "tells where it looks); give the directory that holds gta-vc.exe");
        return std::nullopt;
    }
    const GameCopy& first = search.Copies.front();
    Printf(stderr, "Game directory: %s (found through %s)\n", first.Dir.c_str(),
                 FoundBy(first).c_str());
    return first.Dir;
}

} // namespace pellix::cli
