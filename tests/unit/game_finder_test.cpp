// Finding the game: Steam's text files read strictly, and each place a copy registers itself,
// searched in order, with folders that lack the game passed over.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "installer/core/GameFinder.h"
#include "installer/core/Vdf.h"
#include "tests/fuzz/MemoryFileSystem.h"
#include "tests/unit/InstallerFixtures.h"

namespace pellix {
namespace {

// As Steam writes it today: Steam's own folder is library 0, paths escaped.
constexpr char kLibraryFolders[] = "\"libraryfolders\"\n"
                                   "{\n"
                                   "\t\"0\"\n"
                                   "\t{\n"
                                   "\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
                                   "\t\t\"label\"\t\t\"\"\n"
                                   "\t\t\"contentid\"\t\t\"4382384732847\"\n"
                                   "\t\t\"apps\"\n"
                                   "\t\t{\n"
                                   "\t\t\t\"228980\"\t\t\"1234\"\n"
                                   "\t\t}\n"
                                   "\t}\n"
                                   "\t\"1\"\n"
                                   "\t{\n"
                                   "\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n"
                                   "\t\t\"apps\"\n"
                                   "\t\t{\n"
                                   "\t\t\t\"12110\"\t\t\"8732342\"\n"
                                   "\t\t}\n"
                                   "\t}\n"
                                   "}\n";

// The form before 2021: the extra libraries as plain numbered values.
constexpr char kOldLibraryFolders[] = "\"LibraryFolders\"\r\n{\r\n"
                                      "\t\"TimeNextStatsReport\"\t\t\"1609459200\"\r\n"
                                      "\t\"ContentStatsID\"\t\t\"-123\"\r\n"
                                      "\t\"1\"\t\t\"E:\\\\Games\\\\Steam\"\r\n}\r\n";

// Builds a minimal app manifest whose installdir is the given folder. The default app id 12110 is
// the one every Steam case here looks for, so passing another id, as one test does with 12100,
// makes the finder report the manifest as having no installdir.
std::string Manifest(const std::string& InstallDir, const std::string& AppId = "12110") {
    return "\"AppState\"\n{\n\t\"appid\"\t\t\"" + AppId +
           "\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"Grand Theft Auto: Vice City\"\n"
           "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"" + InstallDir + "\"\n}\n";
}

TEST(Vdf, ReadsSteamsLibraryFileInBothForms) {
    // The parsed document is an expected-style result: on failure the error's message carries the
    // reason, printed by the ASSERT below.
    auto doc = ParseVdf(kLibraryFolders);
    ASSERT_TRUE(doc) << doc.error().message;
    const std::size_t top = doc->Find(VdfDocument::kTop, "LibraryFolders"); // any case
    ASSERT_NE(top, VdfDocument::kNone);
    std::vector<std::string> paths;
    // ForEachChild visits the top block's children "0" and "1" in file order. The doubled
    // backslashes of the VDF text come back as single ones.
    doc->ForEachChild(top, [&](std::size_t i) { paths.push_back(doc->ValueOf(i, "path")); });
    EXPECT_EQ(paths, (std::vector<std::string>{"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}));
    // The apps block inside library 1 is skipped over as a whole, not read as its siblings.
    const std::size_t library1 = doc->Find(top, "1");
    // The value under a nested block is reached by two steps: Find gives the "apps" block's index,
    // then ValueOf reads its key "12110".
    EXPECT_EQ(doc->ValueOf(doc->Find(library1, "apps"), "12110"), "8732342");
    EXPECT_EQ(doc->ValueOf(library1, "apps"), ""); // a block has no value

    // The older file is also fed with a UTF-8 byte order mark in front and CRLF line ends, so both
    // must be skipped for the top key to be found.
    auto old = ParseVdf(std::string("\xEF\xBB\xBF") + kOldLibraryFolders);
    ASSERT_TRUE(old) << old.error().message;
    // In this form the extra library "1" is a plain value of the top block, beside unrelated keys
    // such as TimeNextStatsReport.
    EXPECT_EQ(old->ValueOf(old->Find(VdfDocument::kTop, "libraryfolders"), "1"), "E:\\Games\\Steam");

    auto manifest = ParseVdf(Manifest("Grand Theft Auto Vice City"));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->ValueOf(manifest->Find(VdfDocument::kTop, "AppState"), "installdir"),
              "Grand Theft Auto Vice City");
}

TEST(Vdf, EscapesAndRepeatedKeys) {
    // The VDF text here is "a" { "q" "say \"hi\"\t\n\\" "k" "1" "K" "2" }: one string using every
    // escape the parser accepts, then two keys that match each other when case is ignored.
    auto doc = ParseVdf("\"a\" { \"q\" \"say \\\"hi\\\"\\t\\n\\\\\" \"k\" \"1\" \"K\" \"2\" }");
    ASSERT_TRUE(doc) << doc.error().message;
    const std::size_t a = doc->Find(VdfDocument::kTop, "a");
    EXPECT_EQ(doc->ValueOf(a, "q"), "say \"hi\"\t\n\\");
    // Which of two "k" Steam would mean is not ours to guess.
    EXPECT_EQ(doc->Find(a, "k"), VdfDocument::kNone);
}

// One refused input: Name becomes the test's name, Text is fed to ParseVdf and Error is the exact
// message expected.
struct Broken {
    const char* Name;
    std::string Text;
    const char* Error;
};

// Builds Depth blocks, each inside the last, all named "k". For example, Nested(2) gives
// "k"{"k"{}}.
std::string Nested(int Depth) {
    std::string s;
    for (int i = 0; i < Depth; ++i)
        s += "\"k\"{";
    return s + std::string(Depth, '}');
}

class VdfBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(VdfBroken, IsRefusedWithTheLine) {
    auto doc = ParseVdf(GetParam().Text);
    // Every case must fail to parse; a partial document is never accepted.
    ASSERT_FALSE(doc);
    EXPECT_EQ(doc.error().message, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VdfBroken,
    ::testing::Values(
        Broken{"Unclosed", "\"a\"\n{\n\"b\" \"c\"\n", "line 4: the block \"a\" is not closed"},
        Broken{"StrayBrace", "\"a\" \"b\"\n}", "line 2: '}' without a block to close"},
        Broken{"BareWord", "\"a\" { path \"x\" }", "line 1: expected a quoted key"},
        Broken{"Comment", "// made by hand\n\"a\" {}", "line 1: expected a quoted key"},
        Broken{"Condition", "\"a\" \"b\" [$WIN32]", "line 1: expected a quoted key"},
        Broken{"KeyAtEnd", "\"a\" {\n\"b\"", "line 2: expected a quoted value or '{' after \"b\""},
        Broken{"BareValue", "\"a\" b", "line 1: expected a quoted value or '{' after \"a\""},
        Broken{"UnknownEscape", "\"path\" \"D:\\SteamLibrary\"", "line 1: an unknown escape in a string"},
        Broken{"EscapeAtEnd", "\"a\" \"b\\", "line 1: an unknown escape in a string"},
        Broken{"StringOverLines", "\"a\" \"b\nc\"", "line 1: a string runs past the end of its line"},
        Broken{"UnclosedString", "\"a\" \"b", "line 1: a string is not closed"},
        Broken{"ZeroByte", std::string("\"a\" \"b\0\"", 7), "line 1: a zero byte in a string"},
        Broken{"ZeroOutside", std::string("\"a\" \"b\" \0", 9), "line 1: expected a quoted key"},
        Broken{"TooDeep", Nested(33), "line 1: blocks nested too deep"},
        Broken{"TooLarge", std::string(kMaxVdfSize + 1, ' '), "larger than 1048576 bytes"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The registry as a table, and Program Files as on 64-bit Windows.
class FakeHost final : public GameSearchHost {
public:
    // Keys join the root prefix, the key path and the value name with backslashes, as
    // RegistryString builds them below.
    std::map<std::string, std::string> Values; // "HKLM\\key\\value" -> text
    // A name listed here fills in the host's Problem text, as a value that exists but cannot be
    // read as text would.
    std::map<std::string, std::string> Problems; // values that cannot be read as text -> why
    // The 32-bit folder comes first, and the default-folder cases below depend on this order.
    std::vector<std::string> ProgramFiles{"C:\\Program Files (x86)", "C:\\Program Files"};
    // Left empty in the fake, since the registry and Program Files are what these cases search.
    std::string Home;

    std::string RegistryString(RegistryRoot Root, const char* Key, const char* Value,
                               std::string& Problem) override {
        // An empty value name leaves the key path alone, with no trailing backslash.
        const std::string name = std::string(Root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") +
                                 Key + (*Value ? std::string("\\") + Value : "");
        // Problem is only written when a problem is listed, so callers must start it empty to tell
        // the cases apart.
        if (auto it = Problems.find(name); it != Problems.end())
            Problem = it->second;
        auto it = Values.find(name);
        // A name missing from the table reads as an empty string, and a listed problem does not
        // stop a value from being returned too.
        return it == Values.end() ? "" : it->second;
    }
    std::vector<std::string> ProgramFilesFolders() override { return ProgramFiles; }
    std::string HomeFolder() override { return Home; }
};

// Each constant is a registry name in FakeHost's "root\\key\\value" form, so a test can set it and
// also expect it in a copy's Where or in a passed-over message.
constexpr char kRetail[] =
    "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{4B35F00C-E63D-40DC-9839-"
    "DF15A33EAC46}\\InstallLocation";
constexpr char kAppPaths[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\gta-vc.exe";
constexpr char kSteamApp[] =
    "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 12110\\InstallLocation";
constexpr char kSteamPath[] = "HKCU\\Software\\Valve\\Steam\\SteamPath";
constexpr char kSteamInstallPath[] = "HKLM\\SOFTWARE\\Valve\\Steam\\InstallPath";
constexpr char kLauncher[] =
    "HKLM\\SOFTWARE\\Rockstar Games\\Grand Theft Auto: Vice City\\InstallFolder";

// Makes a folder count as holding the game: the folder is registered and gta-vc.exe is put inside
// it.
void PutGame(fuzz::MemoryFileSystem& Fs, const std::string& Dir) {
    Fs.Dirs.insert(Dir);
    Fs.Put(Dir + "\\gta-vc.exe", "MZ");
}

// Where is the registry name or Steam file that led to the copy, and is empty for the default
// folders.
struct SourceCase {
    const char* Name;
    std::map<std::string, std::string> Registry;
    std::map<std::string, std::string> Files; // besides the game itself
    std::string Dir;                          // where the game is put, and must be found
    GameSource Source;
    std::string Where;
};

class FindsEachSourceAlone : public ::testing::TestWithParam<SourceCase> {};

TEST_P(FindsEachSourceAlone, AndNoOther) {
    const SourceCase& c = GetParam();
    FakeHost host;
    host.Values = c.Registry;
    fuzz::MemoryFileSystem fs;
    PutGame(fs, c.Dir);
    // Every file's parent folders are registered too, so the finder sees them as existing folders.
    for (const auto& [path, text] : c.Files) {
        fs.Put(path, text);
        // Each backslash ends one parent folder. For example, "D:\\Lib\\steamapps\\a.acf"
        // registers "D:", "D:\\Lib" and "D:\\Lib\\steamapps".
        for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1))
            fs.Dirs.insert(path.substr(0, at));
    }
    const GameSearch search = FindGameCopies(host, fs);
    // Exactly one copy proves no other source also reached the game's folder.
    ASSERT_EQ(search.Copies.size(), 1u);
    EXPECT_EQ(search.Copies[0].Dir, c.Dir);
    EXPECT_EQ(search.Copies[0].Source, c.Source);
    EXPECT_EQ(search.Copies[0].Where, c.Where);
    EXPECT_TRUE(search.PassedOver.empty());
}

const char kGameFolder[] = "D:\\Games\\Vice City";

INSTANTIATE_TEST_SUITE_P(
    Sources, FindsEachSourceAlone,
    ::testing::Values(
        // A final backslash and surrounding quotes are how some installers write it.
        SourceCase{"Retail", {{kRetail, "D:\\Games\\Vice City\\"}}, {}, kGameFolder,
                   GameSource::RetailInstaller, std::string(kRetail)},
        SourceCase{"AppPaths", {{kAppPaths, "\"D:\\Games\\Vice City\\gta-vc.exe\""}}, {}, kGameFolder,
                   GameSource::AppPaths, kAppPaths},
        SourceCase{"SteamUninstall", {{kSteamApp, "D:/Games/Vice City"}}, {}, kGameFolder,
                   GameSource::SteamUninstall, kSteamApp},
        // Steam's own folder, named by the user's key as Steam writes it (forward slashes,
        // lower case), is a library even when no file lists it.
        SourceCase{"SteamFolder",
                   {{kSteamPath, "c:/program files (x86)/steam"}},
                   {{"c:\\program files (x86)\\steam\\steamapps\\appmanifest_12110.acf",
                     Manifest("Grand Theft Auto Vice City")}},
                   "c:\\program files (x86)\\steam\\steamapps\\common\\Grand Theft Auto Vice City",
                   GameSource::SteamLibrary,
                   "c:\\program files (x86)\\steam\\steamapps\\appmanifest_12110.acf"},
        SourceCase{"SteamLibrary",
                   {{kSteamInstallPath, "C:\\Program Files (x86)\\Steam"}},
                   {{"C:\\Program Files (x86)\\Steam\\steamapps\\libraryfolders.vdf", kLibraryFolders},
                    {"D:\\SteamLibrary\\steamapps\\appmanifest_12110.acf", Manifest("GTA VC")}},
                   "D:\\SteamLibrary\\steamapps\\common\\GTA VC", GameSource::SteamLibrary,
                   "D:\\SteamLibrary\\steamapps\\appmanifest_12110.acf"},
        SourceCase{"OlderSteamLibrary",
                   {{kSteamInstallPath, "C:\\Steam"}},
                   {{"C:\\Steam\\config\\libraryfolders.vdf", kOldLibraryFolders},
                    {"E:\\Games\\Steam\\steamapps\\appmanifest_12110.acf", Manifest("Vice City")}},
                   "E:\\Games\\Steam\\steamapps\\common\\Vice City", GameSource::SteamLibrary,
                   "E:\\Games\\Steam\\steamapps\\appmanifest_12110.acf"},
        SourceCase{"Launcher", {{kLauncher, kGameFolder}}, {}, kGameFolder,
                   GameSource::RockstarLauncher, kLauncher},
        SourceCase{"RetailDefault", {}, {}, "C:\\Program Files\\Rockstar Games\\Grand Theft Auto Vice City",
                   GameSource::DefaultFolder, ""},
        SourceCase{"SteamDefault", {}, {},
                   "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Grand Theft Auto Vice City",
                   GameSource::DefaultFolder, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(GameFinder, SearchesInOrderListsEachFolderOnceAndPassesOverFoldersWithoutTheGame) {
    FakeHost host;
    // The retail value names a folder that exists without the game, the Steam entry names E:\VC
    // again in another case and with a final backslash, and the launcher names a second real copy.
    host.Values = {{kRetail, "C:\\Old copy"}, // the game was deleted from there
                   {kAppPaths, "E:\\VC\\gta-vc.exe"},
                   {kSteamApp, "e:\\vc\\"},  // the same folder again
                   {kLauncher, "F:\\Rockstar\\VC"}};
    fuzz::MemoryFileSystem fs;
    // The folder is there but holds no gta-vc.exe, so it is passed over rather than silently
    // ignored.
    fs.Dirs.insert("C:\\Old copy");
    PutGame(fs, "E:\\VC");
    PutGame(fs, "F:\\Rockstar\\VC");
    PutGame(fs, "C:\\Program Files\\Rockstar Games\\Grand Theft Auto Vice City");
    const GameSearch search = FindGameCopies(host, fs);
    std::vector<std::pair<std::string, GameSource>> found;
    for (const GameCopy& c : search.Copies)
        found.emplace_back(c.Dir, c.Source);
    // The order shows App Paths before the launcher and the default folder last. The Steam
    // uninstall entry is dropped as a duplicate, without being passed over.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, GameSource>>{
                         {"E:\\VC", GameSource::AppPaths},
                         {"F:\\Rockstar\\VC", GameSource::RockstarLauncher},
                         {"C:\\Program Files\\Rockstar Games\\Grand Theft Auto Vice City",
                          GameSource::DefaultFolder}}));
    // A passed-over message is where the path came from, then the reason.
    EXPECT_EQ(search.PassedOver,
              std::vector<std::string>{std::string(kRetail) + ": no gta-vc.exe in C:\\Old copy"});
}

TEST(GameFinder, RefusesSteamFilesItCannotTrust) {
    FakeHost host;
    host.Values = {{kSteamInstallPath, "C:\\Steam"}};
    fuzz::MemoryFileSystem fs;
    // C:\Steam comes from the InstallPath value, so its steamapps folder is searched even though
    // its library file below is refused.
    fs.Dirs = {"C:\\Steam", "D:\\Lib"};
    // A hand-edited library file with single backslashes, and a manifest that would lead out
    // of steamapps\common.
    fs.Put("C:\\Steam\\steamapps\\libraryfolders.vdf", "\"libraryfolders\" { \"1\" \"D:\\Lib\" }");
    // The config copy is read too, and its properly escaped "D:\\Lib" makes D:\Lib a library.
    fs.Put("C:\\Steam\\config\\libraryfolders.vdf", "\"libraryfolders\" { \"1\" \"D:\\\\Lib\" }");
    // Its installdir reads ..\..\Windows once unescaped. A folder leading out of steamapps\common
    // is reported as no installdir.
    fs.Put("C:\\Steam\\steamapps\\appmanifest_12110.acf", Manifest("..\\\\..\\\\Windows"));
    // The file name says 12110 but the appid inside says 12100, and the mismatch is reported the
    // same way.
    fs.Put("D:\\Lib\\steamapps\\appmanifest_12110.acf", Manifest("Vice City", "12100"));
    PutGame(fs, "C:\\Windows");
    // Games are placed exactly where the refused manifests would lead, so an empty result shows
    // they were not followed.
    PutGame(fs, "D:\\Lib\\steamapps\\common\\Vice City");
    const GameSearch search = FindGameCopies(host, fs);
    EXPECT_TRUE(search.Copies.empty());
    EXPECT_EQ(search.PassedOver,
              (std::vector<std::string>{
                  "C:\\Steam\\steamapps\\libraryfolders.vdf: line 1: an unknown escape in a string",
                  "C:\\Steam\\steamapps\\appmanifest_12110.acf: no installdir of app 12110",
                  "D:\\Lib\\steamapps\\appmanifest_12110.acf: no installdir of app 12110"}));
}

// Places that name a folder only relative to wherever the search runs, or with control
// characters, and values that cannot be read, are passed over, saying so; a folder with blanks
// after it is the folder without them, as Windows opens it.
TEST(GameFinder, PassesOverPathsWindowsWouldNotOpen) {
    FakeHost host;
    // "rel" is relative. The App Paths exe lies in "\Games", which has a root but no drive. The
    // Steam uninstall folder ends in blanks that are dropped, leaving the only good folder.
    host.Values = {{kRetail, "rel"},
                   {kAppPaths, "\\Games\\gta-vc.exe"},
                   {kSteamApp, "D:\\Games\\Vice City   "},
                   {kSteamPath, "Steam"},
                   {kSteamInstallPath, "C:\\Steam"}};
    // The host's reason is passed over as given, after the value's name.
    host.Problems = {{kLauncher, "not a text value (registry type 4)"}};
    fuzz::MemoryFileSystem fs;
    // "rel" and "Steam" exist as relative folders, so reading them against the current folder
    // would have found something.
    fs.Dirs = {"C:\\Steam", "C:\\Steam\\steamapps", "rel", "Steam"};
    fs.Put("C:\\Steam\\steamapps\\libraryfolders.vdf",
           "\"libraryfolders\" { \"1\" { \"path\" \"lib\" } \"2\" { \"path\" \"E:\\\\Lib\" } }");
    // The VDF escape \n gives installdir a newline, a control character, so the manifest counts as
    // having none.
    fs.Put("E:\\Lib\\steamapps\\appmanifest_12110.acf", Manifest("Vice\\nCity"));
    PutGame(fs, "rel");
    PutGame(fs, "D:\\Games\\Vice City");
    // The game sits at that newline path, so only the refusal keeps it from being found.
    PutGame(fs, "E:\\Lib\\steamapps\\common\\Vice\nCity");
    const GameSearch search = FindGameCopies(host, fs);
    ASSERT_EQ(search.Copies.size(), 1u);
    EXPECT_EQ(search.Copies[0].Dir, "D:\\Games\\Vice City");
    // The order shown is registry values first, then the library file and manifest reached through
    // Steam's InstallPath, and the launcher value last.
    EXPECT_EQ(search.PassedOver,
              (std::vector<std::string>{
                  std::string(kRetail) + ": not an absolute path: rel",
                  std::string(kAppPaths) + ": not an absolute path: \\Games",
                  std::string(kSteamPath) + ": not an absolute path: Steam",
                  "C:\\Steam\\steamapps\\libraryfolders.vdf: not an absolute path: lib",
                  "E:\\Lib\\steamapps\\appmanifest_12110.acf: no installdir of app 12110",
                  std::string(kLauncher) + ": not a text value (registry type 4)"}));
}

// Linux: Steam's folders under a real home, as pellixc searches them for Proton players.
TEST(GameFinder, FindsProtonCopiesUnderTheHome) {
    namespace fs = std::filesystem;
    testing::TempDir home;
    // The native Steam folder and the Flatpak one are both searched under the home. The library
    // lies elsewhere and is known only from the library file.
    const fs::path steam = home.path() / ".local/share/Steam";
    const fs::path flatpak = home.path() / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    const fs::path library = home.path() / "Games/Library";
    // Older Steam wrote SteamApps; names are matched ignoring case, as Proton's are.
    testing::WriteFileText(steam / "SteamApps/common/Grand Theft Auto Vice City/GTA-VC.EXE", "MZ");
    testing::WriteFileText(steam / "SteamApps/appmanifest_12110.acf", Manifest("Grand Theft Auto Vice City"));
    // The library file lists Steam's own folder as 0 and the extra library as 1, so the own folder
    // reached both ways must appear once.
    testing::WriteFileText(steam / "SteamApps/libraryfolders.vdf",
                           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
                               "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.string() +
                               "\"\n\t}\n}\n");
    testing::WriteFileText(library / "steamapps/appmanifest_12110.acf", Manifest("GTA"));
    testing::WriteFileText(library / "steamapps/common/GTA/gta-vc.exe", "MZ");
    testing::WriteFileText(flatpak / "steamapps/appmanifest_12110.acf", Manifest("VC"));
    testing::WriteFileText(flatpak / "steamapps/common/VC/gta-vc.exe", "MZ");
    // ~/.steam/steam is a link to the same Steam: its copies are not listed twice.
    fs::create_directories(home.path() / ".steam");
    // The link makes ~/.steam/steam another route to the first Steam folder.
    fs::create_directory_symlink(steam, home.path() / ".steam/steam");

    // The host is made before HOME points at the temporary home, so the expected results rely on
    // the home being read during the search.
    auto host = MakePosixGameSearchHost();
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.str().c_str(), 1);
    auto disk = MakePosixFileSystem();
    const GameSearch search = FindGameCopies(*host, *disk);
    setenv("HOME", saved.c_str(), 1);
    std::vector<std::string> dirs;
    for (const GameCopy& c : search.Copies)
        dirs.push_back(c.Dir);
    // The order is native Steam, then its listed library, then Flatpak. None is repeated through
    // the link.
    EXPECT_EQ(dirs, (std::vector<std::string>{
                        (steam / "steamapps/common/Grand Theft Auto Vice City").string(),
                        (library / "steamapps/common/GTA").string(),
                        (flatpak / "steamapps/common/VC").string()}));
    EXPECT_EQ(search.PassedOver, std::vector<std::string>{});
}

// Linux: a library file naming folders as Windows writes them, or relative ones, is not read
// against the current directory.
TEST(GameFinder, PassesOverLibrariesNotAbsoluteOnLinux) {
    namespace fs = std::filesystem;
    testing::TempDir home;
    const fs::path steam = home.path() / ".local/share/Steam";
    // The library file names one relative folder and one Windows-style drive path, which POSIX
    // does not treat as absolute.
    testing::WriteFileText(steam / "steamapps/libraryfolders.vdf",
                           "\"libraryfolders\" { \"1\" { \"path\" \"rel\" } "
                           "\"2\" { \"path\" \"C:\\\\Games\\\\Steam\" } }");
    const fs::path cwd = fs::current_path();
    // Running from the temporary home makes any relative reading land on the decoy copies written
    // next.
    fs::current_path(home.path());
    // Where they would be found from the current directory, backslashes read as slashes.
    for (const char* library : {"rel", "C:/Games/Steam"}) {
        testing::WriteFileText(home.path() / library / "steamapps/appmanifest_12110.acf", Manifest("VC"));
        testing::WriteFileText(home.path() / library / "steamapps/common/VC/gta-vc.exe", "MZ");
    }
    auto host = MakePosixGameSearchHost();
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.str().c_str(), 1);
    auto disk = MakePosixFileSystem();
    const GameSearch search = FindGameCopies(*host, *disk);
    setenv("HOME", saved.c_str(), 1);
    // The old current folder is restored, so later tests do not run inside the temporary home.
    fs::current_path(cwd);
    EXPECT_TRUE(search.Copies.empty());
    const std::string listed = (steam / "steamapps/libraryfolders.vdf").string();
    // Both paths are reported as written in the file, backslashes kept, and neither decoy copy is
    // found.
    EXPECT_EQ(search.PassedOver, (std::vector<std::string>{listed + ": not an absolute path: rel",
                                                           listed + ": not an absolute path: C:\\Games\\Steam"}));
}

} // namespace
} // namespace pellix
