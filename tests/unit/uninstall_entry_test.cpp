// A mod's entry in Windows' list of installed programs, from its record: the key that stays the
// same for a mod in a folder, the values, the uninstaller's command line, the icon file; and the
// store's files for the entries going with their mods.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"
#include "installer/core/ModRecord.h"
#include "installer/core/UninstallEntry.h"

namespace pellix {
namespace {

using testing::Line;
using testing::MakeTree;
using testing::Snapshot;
using testing::TempDir;
using testing::TestPackage;
using testing::Tree;

Tree Game() {
    Tree t = {{"gta-vc.exe", "MZ"}, {"data/x.dat", "original x"}};
    testing::AddArchive(t, "models/gta3", {{"a.dff", "AAAA"}});
    return t;
}

// Adds a file of 3000 bytes, replaces one (its original kept in the store) and appends an entry
// of two sectors.
struct Mod {
    TestPackage package{{{"new.dat", std::string(3000, 'n')},
                         {"x.dat", "the mod's x"},
                         {"b.dff", std::string(2100, 'b')}},
                        {Line("001", {"data\\", "0"}), Line("001", {"data\\", "1"}),
                         Line("011", {"models\\gta3.img", "2"})}};
    explicit Mod(const std::string& Name, int CodePage = 1252) {
        package.state.ModName = Name;
        package.state.AuthorName = "Ann";
        package.state.CodePage = CodePage;
    }
};

void Install(const PackageState& Package, const TempDir& Game) {
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(Package, Game.GameDir(), *fs);
    ASSERT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason << " " << r.UndoProblems;
}

std::vector<ModRecord> Records(const TempDir& Game) {
    auto fs = MakePosixFileSystem();
    auto records = ReadModRecords(*fs, Game.GameDir());
    EXPECT_TRUE(records) << records.error().message;
    return records ? *records : std::vector<ModRecord>();
}

TEST(UninstallEntry, ValuesComeFromTheRecord) {
    TempDir game;
    MakeTree(game.path(), Game());
    Mod mod("Sunshine Autos");
    Install(mod.package.state, game);
    const auto records = Records(game);
    ASSERT_EQ(records.size(), 1u);
    auto fs = MakePosixFileSystem();
    const std::string dir = game.GameDir();
    const std::string store = dir + "pellix-mods\\";
    const UninstallEntry e = MakeUninstallEntry(records[0], dir, *fs, Texts());
    EXPECT_EQ(e.DisplayName, "Sunshine Autos (Vice City mod)");
    EXPECT_EQ(e.Publisher, "Ann");
    EXPECT_EQ(e.InstallLocation, game.str());
    EXPECT_EQ(e.InstallDate, InstallDateText(records[0].InstalledAt));
    EXPECT_EQ(e.InstallDate.size(), 8u);
    // Without its icon kept, the entry shows the uninstaller's.
    EXPECT_EQ(e.DisplayIcon, store + "pellix-uninstall.exe");
    EXPECT_EQ(e.UninstallString,
              "\"" + store + "pellix-uninstall.exe\" /uninstall \"Sunshine Autos\"");
    EXPECT_EQ(e.QuietUninstallString,
              "\"" + store + "pellix-uninstall.exe\" /S /uninstall \"Sunshine Autos\"");
    // 3000 + 11 bytes of files, the 10-byte original kept, 2 sectors of the entry: 7117 bytes.
    EXPECT_EQ(e.EstimatedSize, 7u);
    EXPECT_EQ(e.Key.substr(0, 7), "Pellix:");
    EXPECT_EQ(e.Key.size(), 7u + 16u);

    testing::WriteFileText(game.path() / "pellix-mods" / ModIconName(records[0].Sequence),
                           std::string(2048, 'i'));
    const UninstallEntry withIcon = MakeUninstallEntry(records[0], dir, *fs, Texts());
    EXPECT_EQ(withIcon.DisplayIcon, store + ModIconName(records[0].Sequence));
    EXPECT_EQ(withIcon.EstimatedSize, 9u);
}

TEST(UninstallEntry, NameInTheModsCodePageAndThePlayersLanguage) {
    TempDir game;
    MakeTree(game.path(), Game());
    Mod mod("\xCC\xEE\xE4", 1251); // "Мод" in Windows-1251
    Install(mod.package.state, game);
    const auto records = Records(game);
    ASSERT_EQ(records.size(), 1u);
    auto fs = MakePosixFileSystem();
    const UninstallEntry e =
        MakeUninstallEntry(records[0], game.GameDir(), *fs, Texts(LanguageForTag("ru")));
    EXPECT_EQ(e.DisplayName, "Мод (мод для Vice City)");
    EXPECT_NE(e.QuietUninstallString.find("/S /uninstall \"Мод\""), std::string::npos);
}

TEST(UninstallEntry, KeyIsTheSameForAModInAFolderWhateverTheCase) {
    const std::string key = UninstallKeyName("C:\\Games\\Vice City\\", "Sunshine Autos");
    EXPECT_EQ(UninstallKeyName("c:\\games\\VICE CITY\\", "SUNSHINE autos"), key);
    EXPECT_NE(UninstallKeyName("D:\\Games\\Vice City\\", "Sunshine Autos"), key);
    EXPECT_NE(UninstallKeyName("C:\\Games\\Vice City\\", "Sunshine Autos 2"), key);
}

TEST(UninstallEntry, InstallDateAndFolderText) {
    const std::pair<std::uint64_t, const char*> dates[] = {{0, "19700101"},
                                                           {951782400, "20000229"},
                                                           {946598400 + 86399, "19991231"},
                                                           {1797206400, "20261214"}};
    for (const auto& [seconds, text] : dates)
        EXPECT_EQ(InstallDateText(seconds), text) << seconds;
    EXPECT_EQ(FolderText("C:\\Games\\VC\\"), "C:\\Games\\VC");
    EXPECT_EQ(FolderText("C:\\"), "C:\\");
}

TEST(UninstallEntry, UninstallerCommandLine) {
    const std::pair<const char*, const char*> lines[] = {
        {"/uninstall \"Sunshine Autos\"", "Sunshine Autos"},
        {"/S /uninstall \"Sunshine Autos\"", "S:Sunshine Autos"},
        {"  /uninstall Sunshine Autos  ", "Sunshine Autos"},
        {"/uninstall \"A \"quoted\" name\"", "A \"quoted\" name"},
        {"/S /uninstall /D=C:\\Games\\VC", nullptr}, // the installer's own removal
        {"/S /uninstall \"/D=C:\\Games\\VC\"", nullptr},
        {"/S /uninstall", nullptr},
        // The language and the switches' case change nothing; a switch after "/uninstall" is
        // the installer's own removal, not a mod's name.
        {"/LANG=ru /uninstall \"Sunshine Autos\"", "Sunshine Autos"},
        {"/s /LANG=pl /UNINSTALL \"Sunshine Autos\"", "S:Sunshine Autos"},
        {"/S /uninstall /LANG=ru /D=C:\\Games\\VC", nullptr},
        {"/tidy 12 C:\\Games", nullptr},
        {"/uninstallx Name", nullptr},
        {"/S /D=C:\\Games", nullptr},
        {"", nullptr}};
    for (const auto& [line, want] : lines) {
        bool silent = false;
        const auto name = UninstallNameArgument(line, silent);
        if (!want) {
            EXPECT_FALSE(name) << line;
            continue;
        }
        ASSERT_TRUE(name) << line;
        const std::string got = (silent ? "S:" : "") + *name;
        EXPECT_EQ(got, want) << line;
    }
}

std::string U16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string U32(std::uint32_t v) {
    return U16(static_cast<std::uint16_t>(v)) + U16(static_cast<std::uint16_t>(v >> 16));
}

TEST(UninstallEntry, IconFileFromTheInstallersIconGroup) {
    // Two images: 16x16 as resource 1 (40 bytes), 32x32 as resource 7 (the group's size for it
    // is wrong; the resource's own counts).
    const std::string group =
        U16(0) + U16(1) + U16(2) + std::string("\x10\x10\x00\x00", 4) + U16(1) + U16(32) + U32(40) +
        U16(1) + std::string("\x20\x20\x00\x00", 4) + U16(1) + U16(32) + U32(99) + U16(7);
    const std::string first(40, 'a'), second(60, 'b');
    const auto icon = [&](std::uint16_t Id) -> std::optional<std::string_view> {
        if (Id == 1)
            return first;
        if (Id == 7)
            return second;
        return std::nullopt;
    };
    const auto file = IconFileFromGroup(group, icon);
    ASSERT_TRUE(file);
    const std::string want = U16(0) + U16(1) + U16(2) + std::string("\x10\x10\x00\x00", 4) +
                             U16(1) + U16(32) + U32(40) + U32(38) +
                             std::string("\x20\x20\x00\x00", 4) + U16(1) + U16(32) + U32(60) +
                             U32(78) + first + second;
    EXPECT_EQ(*file, want);

    EXPECT_FALSE(IconFileFromGroup(group.substr(0, 20), icon)); // cut short
    EXPECT_FALSE(IconFileFromGroup(
        group, [](std::uint16_t) -> std::optional<std::string_view> { return std::nullopt; }));
    EXPECT_FALSE(IconFileFromGroup(U16(0) + U16(2) + U16(0), icon)); // a cursor group, empty
}

// The store's uninstaller and the icons belong to the entries: a mod's icon goes with it, and
// the last mod out takes the uninstaller and the store with it (pellixc too, which writes no
// entries).
TEST(UninstallEntry, StoreFilesGoWithTheirMods) {
    TempDir game;
    MakeTree(game.path(), Game());
    const Tree original = Snapshot(game.path());
    Mod a("Mod A"), b("Mod B");
    b.package.state.CommandList = {Line("001", {"data\\", "0"})};
    Install(a.package.state, game);
    Install(b.package.state, game);
    const auto records = Records(game);
    ASSERT_EQ(records.size(), 2u);
    const auto store = game.path() / "pellix-mods";
    for (const ModRecord& r : records)
        testing::WriteFileText(store / ModIconName(r.Sequence), "icon");
    testing::WriteFileText(store / "pellix-uninstall.exe", "MZ uninstaller");

    auto fs = MakePosixFileSystem();
    ASSERT_TRUE(RemoveMod("Mod A", game.GameDir(), *fs).Ok);
    EXPECT_FALSE(std::filesystem::exists(store / ModIconName(records[0].Sequence)));
    EXPECT_TRUE(std::filesystem::exists(store / ModIconName(records[1].Sequence)));
    EXPECT_TRUE(std::filesystem::exists(store / "pellix-uninstall.exe"));
    ASSERT_TRUE(RemoveMod("Mod B", game.GameDir(), *fs).Ok);
    EXPECT_EQ(testing::Difference(Snapshot(game.path()), original), "");
}

} // namespace
} // namespace pellix
