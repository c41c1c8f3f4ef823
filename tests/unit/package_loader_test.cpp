/*
 * Tests package loading and the install and removal flow against packages held in memory.
 * MapSource serves named records the way a built installer's resources would, and TwoFilePackage
 * fills it with a valid two-file package. Seal writes the checksum record. Several tests seal
 * first and then change one record, so the load must refuse what the checksum no longer matches.
 * The install tests run in a fresh temporary folder per test. The hook tests share the globals
 * HookCalls and HookAnswer, which each of those tests resets before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Package.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/PackageLoader.h"
#include "tests/support/StandInGame.h"

namespace pellix {
namespace {

// Resources by name, as the builder would have written them.
class MapSource final : public ResourceSource {
public:
    // Scrambled text records and raw contents, keyed by resource name; tests edit entries directly
    // to spoil a package.
    std::map<std::string, std::string> rcdata;
    // Served only as a bitmap resource and only when non-empty, so an empty title reads as no
    // title image.
    std::string title;

    // The title answers only a bitmap lookup under kResTitle. Any type other than RCDATA finds
    // nothing, and RCDATA lookups go by name alone.
    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override {
        if (Type == kRtBitmap && Name == kResTitle && !title.empty())
            return Span(title);
        if (Type != kRtRcData)
            return std::nullopt;
        auto it = rcdata.find(std::string(Name));
        if (it == rcdata.end())
            return std::nullopt;
        return Span(it->second);
    }

    // Stores the lines in the scrambled text form the loader decodes, under the package key.
    void Set(std::string_view Name, const LineList& Lines) {
        rcdata[std::string(Name)] = MakeTextResource(Lines, PackageKey);
    }
    void SetText(std::string_view Name, std::string_view Text) {
        rcdata[std::string(Name)] = MakeTextResourceFromText(Text, PackageKey);
    }
    // Chains one CRC-32 over the five required records in fixed order, then over the code page and
    // game release records only when present, so adding either record changes the sum. operator[]
    // on an absent required record inserts it empty and sums it as empty. Any change to a summed
    // record after sealing leaves the stored sum stale.
    void Seal() {
        std::uint32_t crc = 0;
        for (auto name : {kResScript, kResSizes, kResContents, kResModInfo, kResNames})
            crc = Crc32(rcdata[std::string(name)], crc);
        for (auto name : {kResCodePage, kResGameVersions})
            if (rcdata.count(std::string(name)))
                crc = Crc32(rcdata[std::string(name)], crc);
        rcdata[std::string(kResChecksum)] = Crc32Text(crc);
    }

private:
    // Views the string's bytes without copying; the view holds only while that map entry is not
    // changed or erased.
    static std::span<const std::uint8_t> Span(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
};

// A package of two files, "a.dff" (1234 bytes) and "b.txd" (56 bytes).
MapSource TwoFilePackage() {
    // Left unsealed: tests that load it as is expect success, so the shown loads accept a package
    // with no checksum record.
    MapSource src;
    src.Set(kResScript, {MakeCompiledLine(opcode::AddFileDirReplace, {"models\\", "0"})});
    // Sizes in seven-digit groups: 0001234 and 0000056 give 1234 and 56, matching the 1290 bytes
    // of contents below.
    src.Set(kResSizes, {"00012340000056"});
    src.rcdata[std::string(kResContents)] = std::string(1234, 'a') + std::string(56, 'b');
    // The last two lines become name and author, and the lines before them become the description.
    src.SetText(kResModInfo, "Line one\r\nLine two\r\nSunshine Autos\r\nSomeone");
    src.Set(kResNames, {"a.dff", "b.txd"});
    return src;
}

// Each row maps a stored release record to the set text the loader reports, or to nullptr when it
// must refuse. A null record means the record is absent, which loads with an empty set. The set is
// written in its own order, not the record's: japanese,1.1 reads back as 1.1,japanese.
TEST(LoadPackage, TheGameReleasesAreReadStrictlyAndSummed) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, ""},
        {"1.0", "1.0"},
        {"1.0,steam", "1.0,steam"},
        {"japanese,1.1", "1.1,japanese"},
        // Refused: an installer that cannot name a release would let every copy pass.
        {"", nullptr},
        {"any", nullptr},
        {"unknown", nullptr},
        {"1.0,launcher", nullptr},
        {"1.0\r\n", nullptr}};
    for (const auto& [record, set] : cases) {
        MapSource src = TwoFilePackage();
        if (record)
            src.rcdata[std::string(kResGameVersions)] = record;
        src.Seal();
        auto loaded = LoadPackage(src);
        // Both sides become optionals, so a refusal and an unexpected set show in the same failure
        // message.
        EXPECT_EQ(loaded ? std::optional(GameVersionSetText(loaded->GameVersions)) : std::nullopt,
                  set ? std::optional<std::string>(set) : std::nullopt)
            << (record ? record : "none");
    }
    // Sealed with 1.0 and then rewritten to 1.1: the checksum covers the release record, so the
    // load fails.
    MapSource src = TwoFilePackage();
    src.rcdata[std::string(kResGameVersions)] = "1.0";
    src.Seal();
    src.rcdata[std::string(kResGameVersions)] = "1.1";
    EXPECT_FALSE(LoadPackage(src));
}

TEST(LoadPackage, TheCodePageRecordIsReadCheckedAndSummed) {
    // An absent record defaults to 1252, and 0 in the table marks a refusal. Only the exact digits
    // of an accepted page pass: leading zeros, letters, empty text and 932 are all refused.
    const std::pair<const char*, int> cases[] = {{nullptr, 1252}, {"1251", 1251}, {"1250", 1250},
                                                 {"932", 0}, {"12x1", 0}, {"", 0}, {"001251", 0}};
    for (const auto& [record, page] : cases) {
        MapSource src = TwoFilePackage();
        if (record)
            src.rcdata[std::string(kResCodePage)] = record;
        src.Seal();
        auto loaded = LoadPackage(src);
        // A refused load is compared as 0, the value the table uses for refusal.
        EXPECT_EQ(loaded ? loaded->CodePage : 0, page) << (record ? record : "none");
    }
    // The checksum covers it: a package whose code page was changed afterwards is refused.
    MapSource src = TwoFilePackage();
    src.rcdata[std::string(kResCodePage)] = "1251";
    src.Seal();
    src.rcdata[std::string(kResCodePage)] = "1253";
    EXPECT_FALSE(LoadPackage(src));
}

// Loads without sealing and checks each derived field against the two-file package.
TEST(LoadPackage, BuildsTheFileTableAndTheModInformation) {
    MapSource src = TwoFilePackage();
    src.title = "BM-less DIB";
    auto loaded = LoadPackage(src);
    ASSERT_TRUE(loaded) << loaded.error().message;
    const PackageState& p = *loaded;
    ASSERT_EQ(p.CommandList.size(), 1u);
    EXPECT_EQ(p.CommandList[0], MakeCompiledLine(opcode::AddFileDirReplace, {"models\\", "0"}));
    ASSERT_EQ(p.FileTable.size(), 2u);
    EXPECT_EQ(p.FileTable[0].FileSize, 1234);
    // FileIndex is the position in the size list, starting at 0.
    EXPECT_EQ(p.FileTable[0].FileIndex, 0);
    EXPECT_EQ(p.FileTable[0].FileName, "a.dff");
    EXPECT_EQ(p.FileTable[1].FileSize, 56);
    EXPECT_EQ(p.FileTable[1].FileIndex, 1);
    EXPECT_EQ(p.FileTable[1].FileName, "b.txd");
    // 1234 plus 56 bytes of contents.
    EXPECT_EQ(p.FileDataStream.size(), 1290u);
    // Of the four information lines, only the first two remain as description.
    EXPECT_EQ(p.ModInfoLines, (LineList{"Line one", "Line two"}));
    EXPECT_EQ(p.ModName, "Sunshine Autos");
    EXPECT_EQ(p.AuthorName, "Someone");
    // The title bytes are carried over as they are; only their count is compared.
    EXPECT_EQ(p.TitleImage.size(), src.title.size());
}

// One file-table case: the size and name records to store, and the sizes the table must hold, in
// order.
struct SizeCase {
    const char* what;
    LineList sizes;
    LineList names;
    std::vector<std::int32_t> expected;
};

class SizeGroups : public testing::TestWithParam<SizeCase> {};

// Each seven-digit group of the size record, whether across lines or within one, makes one file
// table entry with the name at the same position. Surplus names are dropped, and a last group
// shorter than seven digits still counts. The contents stay 1290 bytes, enough for every case
// here.
TEST_P(SizeGroups, OneRecordPerSevenDigitGroup) {
    const SizeCase& c = GetParam();
    MapSource src = TwoFilePackage();
    src.Set(kResSizes, c.sizes);
    src.Set(kResNames, c.names);
    auto loaded = LoadPackage(src);
    ASSERT_TRUE(loaded) << loaded.error().message;
    ASSERT_EQ(loaded->FileTable.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(loaded->FileTable[i].FileSize, c.expected[i]);
        EXPECT_EQ(loaded->FileTable[i].FileIndex, static_cast<std::int32_t>(i));
        EXPECT_EQ(loaded->FileTable[i].FileName, c.names[i]);
    }
}

// The short last group 000123412 splits into 0001234 and 12, giving 1234 and 12. No sizes and no
// names give an empty table.
INSTANTIATE_TEST_SUITE_P(
    LoadPackage, SizeGroups,
    testing::Values(SizeCase{"one line", {"00012340000056"}, {"a", "b", "ignored"}, {1234, 56}},
                    SizeCase{"two lines", {"0001234", "0000056"}, {"a", "b"}, {1234, 56}},
                    SizeCase{"short last group", {"000123412"}, {"a", "b"}, {1234, 12}},
                    SizeCase{"no files", {}, {}, {}}),
    [](const testing::TestParamInfo<SizeCase>& p) {
        // googletest parameter names may hold only letters, digits and underscores, so spaces
        // become underscores.
        std::string name = p.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(LoadPackage, EmptyScriptKeepsItsOneBlankLine) {
    MapSource src = TwoFilePackage();
    // The empty script marker loads as a single one-space line, not as an empty list.
    src.Set(kResScript, {std::string(kEmptyScriptLine)});
    auto loaded = LoadPackage(src);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CommandList, (LineList{" "}));
}

TEST(LoadPackage, TwoLineModInformationLeavesNoDescription) {
    MapSource src = TwoFilePackage();
    // Exactly two lines: both are taken as name and author, leaving no description lines.
    src.SetText(kResModInfo, " \r\n ");
    auto loaded = LoadPackage(src);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->ModInfoLines.empty());
    EXPECT_EQ(loaded->ModName, " ");
    EXPECT_EQ(loaded->AuthorName, " ");
    // No title was set, so Find reports no bitmap and the image stays empty.
    EXPECT_TRUE(loaded->TitleImage.empty());
}

TEST(LoadPackage, ChecksumGuardsAgainstDamage) {
    MapSource src = TwoFilePackage();
    // Sealed and intact, it loads.
    src.Seal();
    EXPECT_TRUE(LoadPackage(src));
    // A cut-off download: DATA03 one byte short.
    src.rcdata[std::string(kResContents)].pop_back();
    // Once a checksum is present, a record that no longer matches gives a format error whose
    // message says damaged.
    auto damaged = LoadPackage(src);
    ASSERT_FALSE(damaged);
    EXPECT_EQ(damaged.error().kind, ErrorKind::Format);
    EXPECT_NE(damaged.error().message.find("damaged"), std::string::npos);
}

struct InvalidCase {
    const char* what;
    // A non-capturing lambda converts to this plain function pointer, so each case can be a
    // constant.
    void (*spoil)(MapSource&);
};

class InvalidPackage : public testing::TestWithParam<InvalidCase> {};

// Each case spoils one part of an otherwise valid package, and every one must end as a format
// error rather than a load with wrong tables.
TEST_P(InvalidPackage, IsAFormatError) {
    MapSource src = TwoFilePackage();
    GetParam().spoil(src);
    auto loaded = LoadPackage(src);
    ASSERT_FALSE(loaded) << GetParam().what;
    EXPECT_EQ(loaded.error().kind, ErrorKind::Format);
}

// Sizes beyond the contents: 1234 plus 56 needs 1290 bytes, but only 1000 remain. The checksum
// cases show a checksum record is checked whenever present: a value that is not hexadecimal is
// refused, and so is one sealed before the script was rewritten.
INSTANTIATE_TEST_SUITE_P(
    LoadPackage, InvalidPackage,
    testing::Values(
        InvalidCase{"missing DATA03", [](MapSource& s) { s.rcdata.erase("DATA03"); }},
        InvalidCase{"missing DATA05", [](MapSource& s) { s.rcdata.erase("DATA05"); }},
        InvalidCase{"size not a number",
                    [](MapSource& s) { s.Set(kResSizes, {"00012x40000056"}); }},
        InvalidCase{"fewer names than sizes", [](MapSource& s) { s.Set(kResNames, {"a.dff"}); }},
        InvalidCase{"one information line", [](MapSource& s) { s.SetText(kResModInfo, "Only"); }},
        InvalidCase{"sizes beyond the contents",
                    [](MapSource& s) { s.rcdata["DATA03"].resize(1000); }},
        InvalidCase{"checksum not hexadecimal",
                    [](MapSource& s) { s.rcdata["DATA06"] = "1234567G"; }},
        InvalidCase{"checksum of other bytes", [](MapSource& s) {
                        s.Seal();
                        s.Set(kResScript, {" "});
                    }}));

// A trailing backslash is added only when absent; empty text becomes a lone backslash.
TEST(GameDirFromText, AddsExactlyOneBackslash) {
    EXPECT_EQ(GameDirFromText("C:\\Games\\VC"), "C:\\Games\\VC\\");
    EXPECT_EQ(GameDirFromText("C:\\Games\\VC\\"), "C:\\Games\\VC\\");
    EXPECT_EQ(GameDirFromText(""), "\\");
}

class InstallFromSourceTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per run and test, named from the random seed and the test name. remove_all
        // first clears anything left by an earlier run of the same name.
        dir =
            std::filesystem::temp_directory_path() /
            ("pellix_install_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "models");
        // A two-byte gta-vc.exe. The models subfolder has none, and the tests pass that subfolder
        // to get WrongGameDir.
        std::ofstream(dir / "gta-vc.exe") << "MZ";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    // Each test gets its own file system object from MakePosixFileSystem.
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
};

TEST_F(InstallFromSourceTest, ExitCodes) {
    MapSource good = TwoFilePackage();
    good.Seal();
    // Refusals come first and change nothing: the models folder is not a game folder, and a
    // package missing one record is invalid before any file is written.
    EXPECT_EQ(InstallFromSource(good, (dir / "models").string(), *fs).Exit,
              InstallExit::WrongGameDir);
    MapSource broken = TwoFilePackage();
    broken.rcdata.erase("DATA01");
    EXPECT_EQ(InstallFromSource(broken, dir.string(), *fs).Exit, InstallExit::InvalidPackage);
    EXPECT_FALSE(std::filesystem::exists(dir / "models" / "a.dff"));

    // The valid package in the real folder installs a.dff at its full 1234 bytes.
    EXPECT_EQ(InstallFromSource(good, dir.string(), *fs).Exit, InstallExit::Installed);
    EXPECT_EQ(std::filesystem::file_size(dir / "models" / "a.dff"), 1234u);

    // The same installer takes its mod out again; the second time there is none.
    EXPECT_EQ(RemoveFromSource(good, (dir / "models").string(), *fs).Exit,
              InstallExit::WrongGameDir);
    EXPECT_EQ(RemoveFromSource(broken, dir.string(), *fs).Exit, InstallExit::InvalidPackage);
    // Removal with the same package deletes the file and the pellix-mods folder. A second removal
    // finds nothing and reports NotInstalled.
    const InstallOutcome removed = RemoveFromSource(good, dir.string(), *fs);
    EXPECT_EQ(removed.Exit, InstallExit::Installed);
    EXPECT_EQ(removed.Message, "Removal done.");
    EXPECT_FALSE(std::filesystem::exists(dir / "models" / "a.dff"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pellix-mods"));
    EXPECT_EQ(RemoveFromSource(good, dir.string(), *fs).Exit, InstallExit::NotInstalled);
}

// The hook's calls, and what it answers.
std::vector<std::string> HookCalls;
// The exit the hook returns; while empty, the hook lets the run go on.
std::optional<InstallExit> HookAnswer;
// Records the game folder it is asked about, then returns HookAnswer; a set answer ends the run
// with that exit.
std::optional<InstallExit> RecordingHook(const std::string& GameDir) {
    HookCalls.push_back(GameDir);
    return HookAnswer;
}

// Each call passes the folder in GameDirFromText form, with its trailing backslash.
TEST_F(InstallFromSourceTest, TheHookIsAskedOnlyBeforeARealChangeAndCanEndTheRun) {
    MapSource good = TwoFilePackage();
    good.Seal();
    MapSource broken = TwoFilePackage();
    broken.rcdata.erase("DATA01");
    const std::string gameDir = GameDirFromText(dir.string());
    // The globals carry over from other tests, so they are reset here.
    HookCalls.clear();
    HookAnswer = InstallExit::RightsNeeded;
    // Nothing to change: a bad package, a wrong directory, a mod that is not there.
    EXPECT_EQ(InstallFromSource(broken, dir.string(), *fs, RecordingHook).Exit,
              InstallExit::InvalidPackage);
    EXPECT_EQ(InstallFromSource(good, (dir / "models").string(), *fs, RecordingHook).Exit,
              InstallExit::WrongGameDir);
    EXPECT_EQ(RemoveFromSource(good, dir.string(), *fs, RecordingHook).Exit,
              InstallExit::NotInstalled);
    // None of the three refusals reached the hook.
    EXPECT_TRUE(HookCalls.empty());
    // Its exit ends the run before the first change.
    EXPECT_EQ(InstallFromSource(good, dir.string(), *fs, RecordingHook).Exit,
              InstallExit::RightsNeeded);
    // The hook's exit left no file and no pellix-mods folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "models" / "a.dff"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pellix-mods"));
    HookAnswer.reset();
    EXPECT_EQ(InstallFromSource(good, dir.string(), *fs, RecordingHook).Exit,
              InstallExit::Installed);
    HookAnswer = InstallExit::RightsNeeded;
    EXPECT_EQ(RemoveFromSource(good, dir.string(), *fs, RecordingHook).Exit,
              InstallExit::RightsNeeded);
    EXPECT_TRUE(std::filesystem::exists(dir / "models" / "a.dff"));
    // Three calls: the refused install, the install that went through, and the refused removal.
    EXPECT_EQ(HookCalls, std::vector<std::string>(3, gameDir));
}

// Declared is the release record, or null for none. AnyVersion is passed to InstallFromSource
// after the hook and the default Texts.
TEST_F(InstallFromSourceTest, AModForOtherReleasesEndsWithSevenAndChangesNothing) {
    struct Case {
        const char* Declared; // DATA10, or nothing
        GameVersion Game;
        bool AnyVersion;
        InstallExit Expected;
    };
    // An Unknown game is not refused for a 1.0 mod, AnyVersion lets a 1.0 mod onto Steam, and no
    // record admits every release.
    const Case cases[] = {
        {"1.0", GameVersion::V1_1, false, InstallExit::WrongGameVersion},
        {"1.0", GameVersion::Steam, false, InstallExit::WrongGameVersion},
        {"1.0,1.1", GameVersion::Japanese, false, InstallExit::WrongGameVersion},
        {"1.0", GameVersion::V1_0, false, InstallExit::Installed},
        {"1.0", GameVersion::Unknown, false, InstallExit::Installed},
        {"1.0", GameVersion::Steam, true, InstallExit::Installed},
        {"steam", GameVersion::Steam, false, InstallExit::Installed},
        {nullptr, GameVersion::V1_1, false, InstallExit::Installed},
        {nullptr, GameVersion::Steam, false, InstallExit::Installed},
        {nullptr, GameVersion::Japanese, false, InstallExit::Installed},
    };
    HookCalls.clear();
    HookAnswer.reset();
    for (const Case& c : cases) {
        const std::string what = std::string(c.Declared ? c.Declared : "any") + " on " +
                                 std::string(GameVersionName(c.Game)) +
                                 (c.AnyVersion ? " anyway" : "");
        // Each case starts from an empty models folder, no pellix-mods folder and a gta-vc.exe
        // from StandInGameExecutable for that case's release.
        std::filesystem::remove_all(dir / "models");
        std::filesystem::remove_all(dir / "pellix-mods");
        std::filesystem::create_directories(dir / "models");
        std::ofstream(dir / "gta-vc.exe", std::ios::binary)
            << fixtures::StandInGameExecutable(c.Game);
        MapSource src = TwoFilePackage();
        if (c.Declared)
            src.rcdata[std::string(kResGameVersions)] = c.Declared;
        src.Seal();
        const InstallOutcome outcome =
            InstallFromSource(src, dir.string(), *fs, RecordingHook, Texts(), c.AnyVersion);
        EXPECT_EQ(outcome.Exit, c.Expected) << what;
        if (c.Expected == InstallExit::WrongGameVersion) {
            // Refused before anything, the rights check included.
            EXPECT_FALSE(std::filesystem::exists(dir / "models" / "a.dff")) << what;
            EXPECT_FALSE(std::filesystem::exists(dir / "pellix-mods")) << what;
            // The folder must hold exactly the two entries the case set up, compared in sorted
            // order.
            std::vector<std::string> names;
            for (const auto& e : std::filesystem::directory_iterator(dir))
                names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"gta-vc.exe", "models"})) << what;
            EXPECT_TRUE(std::filesystem::is_empty(dir / "models")) << what;
        }
    }
    // Seven cases install and three are refused by release. The hook ran only for the seven, so
    // the release check comes before it.
    EXPECT_EQ(HookCalls.size(), 7u);
}

// The 1.0 advice is added for a 1.0-only mod on Steam, but not for a 1.1 or Japanese mod on 1.0;
// lines end in CRLF.
TEST(WrongReleaseMessage, NamesBothAndAdvisesDowngradingForOneZeroMods) {
    GameVersionSet only10, notes;
    only10.Add(GameVersion::V1_0);
    notes.Add(GameVersion::V1_1);
    notes.Add(GameVersion::Japanese);
    EXPECT_EQ(
        WrongReleaseMessage(GameVersion::Steam, only10),
        "This mod is made for: Vice City 1.0.\r\nThe game in this folder: Steam release.\r\n\r\n"
        "Mods made for 1.0 do not work with the Steam release or the Rockstar Games Launcher's "
        "release: these must be downgraded to 1.0 first.");
    EXPECT_EQ(WrongReleaseMessage(GameVersion::V1_0, notes),
              "This mod is made for: Vice City 1.1, Japanese release.\r\nThe game in this folder: "
              "Vice City 1.0.");
    // In the player's language.
    EXPECT_EQ(WrongReleaseMessage(GameVersion::V1_1, notes, Texts(LanguageForTag("de"))),
              "Diese Mod ist gemacht für: Vice City 1.1, japanische Version.\r\nDas Spiel in "
              "diesem Ordner: Vice City 1.1.");
}

// Command 2 names file index 7, which the two-file table lacks, so it fails after command 1 has
// copied a.dff. The message must begin with the fixed prefix, and command numbers count from 1;
// rfind at position 0 tests for that prefix.
TEST_F(InstallFromSourceTest, FailingCommandIsReportedAndUndone) {
    MapSource src = TwoFilePackage();
    src.Set(kResScript, {MakeCompiledLine(opcode::AddFileDirReplace, {"models\\", "0"}),
                         MakeCompiledLine(opcode::AddFileDirReplace, {"models\\", "7"})});
    InstallOutcome outcome = InstallFromSource(src, dir.string(), *fs);
    EXPECT_EQ(outcome.Exit, InstallExit::CommandFailed);
    EXPECT_EQ(
        outcome.Message.rfind("Installation failed. Nothing was changed.\r\n\r\nCommand 2: ", 0),
        0u)
        << outcome.Message;
    // The copy made by command 1 was undone.
    EXPECT_FALSE(std::filesystem::exists(dir / "models" / "a.dff"));
}

} // namespace
} // namespace pellix
