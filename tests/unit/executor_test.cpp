// The command executor on real temporary game directories through the POSIX file system.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "common/Encoding.h"
#include "installer/core/Executor.h"

namespace pellix {
namespace {

using testing::AddArchive;
using testing::ImgFile;
using testing::Line;
using testing::MakeTree;
using testing::Snapshot;
using testing::TempDir;
using testing::TestPackage;
using testing::Tree;

// Three CRLF-terminated lines that the text cases index into: deleting index 1 leaves
// "a\r\nc\r\n", and an index past the end such as 7 removes the last line, "c".
const std::string kThree = "a\r\nb\r\nc\r\n";

// One parameterised run: the tree written into a fresh game directory, the script run on it, and
// the tree the directory must match afterwards once both are normalised and the installer's store
// is left out.
struct RunCase {
    const char* name;
    Tree before;
    std::vector<std::string> lines;
    Tree after;
};

// Makes gtest print a failing case by its name, not by dumping its trees byte by byte.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// The package's files in index order, so a script's file index 0 names first.dat, 1 second.dat, 2
// the empty file, 3 the 2048-byte sector.dff and 4 car.dff.
std::vector<ImgFile> PackagedFiles() {
    // 500 bytes that cycle through all 256 byte values, zero and CR/LF included, so only a
    // byte-exact copy gives the expected file.
    std::string second(500, '\0');
    for (int i = 0; i < 500; ++i)
        second[i] = char(i);
    return {{"first.dat", std::string(1000, 'f')},
            {"second.dat", second},
            {"empty.dat", ""},
            {"sector.dff", std::string(2048, 's')},
            {"car.dff", "NEWCAR"}};
}

// Takes t by value, so callers can pass base and still use it unchanged afterwards.
Tree WithArchive(Tree t, const std::vector<ImgFile>& files) {
    AddArchive(t, "models/gta3", files);
    return t;
}

// Each expected tree lists base plus what the script should leave changed; `with` copies base and
// merges the extra entries into it.
std::vector<RunCase> RunCases() {
    const std::string second = PackagedFiles()[1].data;
    const Tree base = {{"data/", ""}};
    auto with = [&](Tree extra) {
        Tree t = base;
        t.insert(extra.begin(), extra.end());
        return t;
    };
    // Contents for two entries whose names differ only in case, so the expected trees can tell
    // which one survives.
    const std::string oldCar = "OLDCAR", oldCar2 = "OLD2";
    return {
        {"SecondPackagedFileStartsAfterTheFirst",
         base,
         {Line("001", {"data\\", "1"})},
         with({{"data/second.dat", second}})},
        {"NoReplaceKeepsAnExistingFile",
         with({{"data/second.dat", "mine"}}),
         {Line("000", {"data\\", "1"})},
         with({{"data/second.dat", "mine"}})},
        {"ReplaceOverwritesUnderThePackagedName",
         with({{"data/second.dat", "mine"}}),
         {Line("001", {"data\\", "1"})},
         with({{"data/second.dat", second}})},
        {"EmptyPackagedFileGivesAnEmptyFile",
         base,
         {Line("000", {"data\\", "2"})},
         with({{"data/empty.dat", ""}})},
        {"AddIntoMissingArchiveIsSkipped", base, {Line("011", {"models\\gta3.img", "0"})}, base},
        {"ReplaceInArchiveRemovesOnlyTheLaterDuplicate",
         WithArchive(base, {{"car.dff", oldCar}, {"x.txd", "x"}, {"CAR.DFF", oldCar2}}),
         {Line("011", {"models\\gta3.img", "4"})},
         [&] {
             // The image keeps all old data; the new entry points past it.
             Tree t = WithArchive(base, {{"car.dff", oldCar},
                                         {"x.txd", "x"},
                                         {"CAR.DFF", oldCar2},
                                         {"car.dff", "NEWCAR"}});
             // Only dir is used; it holds the archive's directory as 32-byte entries in the order
             // given.
             auto [dir, img] = testing::ArchiveBytes({{"car.dff", oldCar},
                                                      {"x.txd", "x"},
                                                      {"CAR.DFF", oldCar2},
                                                      {"car.dff", "NEWCAR"}});
             // Bytes 64 to 96 hold the third entry, CAR.DFF. The expected directory drops that
             // later duplicate, the new car.dff entry moves up into third place, and the image
             // still holds OLD2's data.
             t["models/gta3.dir"] = dir.substr(0, 64) + dir.substr(96);
             return t;
         }()},
        {"NoReplaceInArchiveKeepsTheEntry",
         WithArchive(base, {{"car.dff", oldCar}}),
         {Line("010", {"models\\gta3.img", "4"})},
         WithArchive(base, {{"car.dff", oldCar}})},
        {"ArchiveTakesEmptyAndOneSectorFiles",
         WithArchive(base, {{"a", "1"}}),
         {Line("010", {"models\\gta3.img", "2"}), Line("010", {"models\\gta3.img", "3"})},
         WithArchive(base,
                     {{"a", "1"}, {"empty.dat", ""}, {"sector.dff", std::string(2048, 's')}})},
        {"DelFileFromArchiveAndDirectory",
         WithArchive(with({{"data/old.txt", "o"}}), {{"a", "1"}, {"gone.dff", "2"}, {"b", "3"}}),
         {Line("11", {"models\\gta3.img", "GONE.DFF"}), Line("10", {"data\\", "old.txt"}),
          Line("10", {"data\\", "missing.txt"}), Line("11", {"models\\gta3.img", "missing"})},
         [&] {
             // The script deletes "GONE.DFF" whatever its case, and the two lines naming missing
             // files are skipped without failing the run.
             Tree t = WithArchive(base, {{"a", "1"}, {"gone.dff", "2"}, {"b", "3"}});
             auto [dir, img] = testing::ArchiveBytes({{"a", "1"}, {"gone.dff", "2"}, {"b", "3"}});
             // Drops the second 32-byte entry, gone.dff, from the directory file while its data
             // stays in the image.
             t["models/gta3.dir"] = dir.substr(0, 32) + dir.substr(64);
             return t;
         }()},
        {"AddTextByIndexTopAndEnd",
         with({{"data/t.dat", kThree}}),
         {Line("20", {"data\\t.dat", "i0", "0"}), Line("20", {"data\\t.dat", "i4", "4"}),
          Line("21", {"data\\t.dat", "top"}), Line("22", {"data\\t.dat", "end"}),
          Line("20", {"data\\t.dat", "nan", "x"})},
         with({{"data/t.dat", "nan\r\ntop\r\ni0\r\na\r\nb\r\nc\r\ni4\r\nend\r\n"}})},
        {"AddTextBeforeFoundLine",
         with({{"data/t.dat", "a\r\nplayer\r\nb\r\nPlayer\r\n"}}),
         {Line("23", {"data\\t.dat", "new", "PLAYER"})},
         with({{"data/t.dat", "a\r\nnew\r\nplayer\r\nb\r\nPlayer\r\n"}})},
        {"AddTextAfterFoundLine",
         with({{"data/t.dat", "a\r\nplayer\r\nb\r\nPlayer\r\n"}}),
         {Line("24", {"data\\t.dat", "new", "PLAYER"})},
         with({{"data/t.dat", "a\r\nplayer\r\nnew\r\nb\r\nPlayer\r\n"}})},
        {"FindIgnoresWindows1252Case",
         with({{"data/t.dat", "caf\xe9\n"}}),
         {Line("24", {"data\\t.dat", "new", "CAF\xc9"})},
         with({{"data/t.dat", "caf\xe9\r\nnew\r\n"}})},
        {"FindOfAPartialLineInsertsNothingButRewrites",
         with({{"data/t.dat", "a\nlonger player\nb"}}),
         {Line("23", {"data\\t.dat", "new", "player"})},
         with({{"data/t.dat", "a\r\nlonger player\r\nb\r\n"}})},
        {"TextIsReadToTheFirstZeroByte",
         with({{"data/t.dat", std::string("a\rb\0junk", 8)}}),
         {Line("22", {"data\\t.dat", "c"})},
         with({{"data/t.dat", "a\r\nb\r\nc\r\n"}})},
        {"DelTextExactMatchIgnoresCase",
         with({{"data/t.dat", "x\r\nX\r\nxy\r\n\r\n"}}),
         {Line("31", {"data\\t.dat", "x"})},
         with({{"data/t.dat", "xy\r\n\r\n"}})},
        {"DelTextContaining",
         with({{"data/t.dat", "x\r\nAXB\r\nyy\r\n"}}),
         {Line("31", {"data\\t.dat", "*\\*x"})},
         with({{"data/t.dat", "yy\r\n"}})},
        {"DelTextEmptyRemovesEmptyLines",
         with({{"data/t.dat", "a\r\n\r\nb\r\n\r\n"}}),
         {Line("31", {"data\\t.dat", ""})},
         with({{"data/t.dat", "a\r\nb\r\n"}})},
        {"DelTextEmptyContainingRemovesNothing",
         with({{"data/t.dat", "a\n\n"}}),
         {Line("31", {"data\\t.dat", "*\\*"})},
         with({{"data/t.dat", "a\r\n\r\n"}})},
        {"DelTextIndexPastTheEndTakesTheLast",
         with({{"data/t.dat", kThree}}),
         {Line("30", {"data\\t.dat", "7"})},
         with({{"data/t.dat", "a\r\nb\r\n"}})},
        {"DelTextIndexOne",
         with({{"data/t.dat", kThree}}),
         {Line("30", {"data\\t.dat", "1"})},
         with({{"data/t.dat", "a\r\nc\r\n"}})},
        {"TextCommandsOnMissingFileAreSkipped",
         base,
         {Line("22", {"data\\none.dat", "x"}), Line("30", {"data\\none.dat", "0"})},
         base},
        {"CreateDirWithMissingParentIsSkippedAndTheRunGoesOn",
         base,
         {Line("4", {"no\\such\\"}), Line("4", {"made\\"}), Line("4", {"made"}),
          Line("4", {"data\\sub"})},
         with({{"made/", ""}, {"data/sub/", ""}})},
        {"DeleteDirRemovesOnlyEmptyDirectories",
         with({{"e/", ""}, {"f/x", "x"}, {"s/sub/", ""}}),
         {Line("5", {"e\\"}), Line("5", {"f"}), Line("5", {"s"}), Line("5", {"none"})},
         with({{"f/x", "x"}, {"s/sub/", ""}})},
        // On Windows GameDir + "\\x" is inside the game directory: "\\" alone is its root.
        {"GameRootAndLeadingBackslashes",
         with({{"data/t.dat", "a\r\n"}}),
         {Line("001", {"\\", "0"}), Line("000", {"\\\\", "1"}),
          Line("22", {"\\data\\t.dat", "b"}), Line("4", {"\\"}), Line("4", {"\\\\new\\"}),
          Line("5", {"\\"})},
         with({{"first.dat", std::string(1000, 'f')},
               {"second.dat", second},
               {"data/t.dat", "a\r\nb\r\n"},
               {"new/", ""}})},
        // Game copies on Linux disks: names are found whatever their case, new names are made
        // as the script writes them, and a later line finds them in another case.
        {"NamesAreFoundWhateverTheirCase",
         [&] {
             // Names on disk are in mixed case, and every script line below spells them in another
             // case.
             Tree t = {{"Data/", ""}, {"Data/Default.IDE", "a\r\n"}};
             AddArchive(t, "Models/GTA3", {{"car.dff", oldCar}});
             return t;
         }(),
         {Line("22", {"data\\default.ide", "b"}), Line("010", {"MODELS\\gta3.IMG", "1"}),
          Line("001", {"DATA\\", "0"}), Line("10", {"data\\", "FIRST.DAT"}),
          Line("4", {"data\\Sub\\"}), Line("4", {"DATA\\SUB\\"})},
         [&] {
             // Existing names keep their case on disk. FIRST.DAT removes the first.dat just placed
             // in Data, and "DATA\\SUB\\" finds the Sub made one line earlier instead of making a
             // second directory.
             Tree t = {{"Data/", ""}, {"Data/Default.IDE", "a\r\nb\r\n"}, {"Data/Sub/", ""}};
             AddArchive(t, "Models/GTA3", {{"car.dff", oldCar}, {"second.dat", second}});
             return t;
         }()},
        // Of two names that differ only in case the exact one wins, else the first in byte order.
        {"NamesDifferingOnlyInCase",
         {{"data/", ""}, {"data/A.txt", "upper\r\n"}, {"data/a.txt", "lower\r\n"}},
         {Line("22", {"data\\a.txt", "x"}), Line("22", {"data\\A.TXT", "y"})},
         {{"data/", ""}, {"data/A.txt", "upper\r\ny\r\n"}, {"data/a.txt", "lower\r\nx\r\n"}}},
        {"UnknownLinesAreSkipped",
         with({{"data/t.dat", "a\n"}}),
         {" ", "", "9\bx", Line("6", {"x"}), Line("2", {"data\\t.dat", "x"}),
          Line("25", {"data\\t.dat", "x"}), Line("3", {"data\\t.dat", "x"}),
          Line("0", {"data\\", "0"}), Line("12", {"data\\", "t.dat"})},
         with({{"data/t.dat", "a\n"}})},
    };
}

// Gives an expected tree the shape Snapshot returns. Keys ending in '/' become "<dir>", and every
// ancestor of a listed key is added as a directory.
Tree Normalised(const Tree& t) {
    Tree out;
    for (const auto& [k, v] : t)
        out[k] = (!k.empty() && k.back() == '/') ? "<dir>" : v;
    // Parent directories of listed files exist too.
    for (const auto& [k, v] : t) {
        // Walks each '/' but skips a trailing one (cut + 1 < size). For "f/x" this adds "f/"; for
        // "s/sub/" it adds "s/" and stops at the final slash, since the key is already present.
        for (std::size_t cut = k.find('/'); cut != std::string::npos && cut + 1 < k.size();
             cut = k.find('/', cut + 1))
            out[k.substr(0, cut + 1)] = "<dir>";
    }
    return out;
}

// Runs once per RunCase from RunCases.
class ExecutorRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ExecutorRun, LeavesTheExpectedGameDirectory) {
    const RunCase& c = GetParam();
    TempDir game;
    MakeTree(game.path(), c.before);
    TestPackage package(PackagedFiles(), c.lines);
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
    // Stops on a failed run, so a tree mismatch is not reported on top of it; the message gives
    // the failing line number and the reason.
    ASSERT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason;
    // The installer's own store is stripped before the snapshot is compared with the normalised
    // expected tree.
    EXPECT_EQ(testing::WithoutStore(Snapshot(game.path())), Normalised(c.after));
}

// Each instance is named after its case, so the CamelCase names must stay unique and free of
// characters gtest rejects in test names.
INSTANTIATE_TEST_SUITE_P(Cases, ExecutorRun, ::testing::ValuesIn(RunCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// A line expected to stop the run, the tree it runs on, and a part of the reason it must give.
struct FailCase {
    const char* name;
    Tree before;
    std::string line; // runs after two lines that change the directory
    std::string reasonPart;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<FailCase> FailCases() {
    const Tree base = WithArchive({{"data/t.dat", kThree}, {"data/empty.dat", ""}}, {{"a", "1"}});
    Tree noDir = base;
    // Leaves the image in place without its directory file, which a deletion from the archive
    // needs.
    noDir.erase("models/gta3.dir");
    return {
        {"FileIndexNamesNoPackagedFile", base, Line("001", {"data\\", "9"}), "file index 9"},
        {"FileIndexNotANumber", base, Line("011", {"models\\gta3.img", "x"}), "file index -1"},
        {"AddTextIndexBelowZero", base, Line("20", {"data\\t.dat", "n", "-1"}), "line index -1"},
        {"AddTextIndexPastTheEnd", base, Line("20", {"data\\t.dat", "n", "5"}), "line index 5"},
        {"DelTextIndexBelowZero", base, Line("30", {"data\\t.dat", "-2"}), "line index -2"},
        {"DelTextIndexInEmptyFile", base, Line("30", {"data\\empty.dat", "0"}), "no lines"},
        {"DirectoryFileMissingBesideImage", noDir, Line("11", {"models\\gta3.img", "a"}),
         "gta3.dir"},
        {"TargetDirectoryMissing", base, Line("000", {"nodir\\", "0"}), "first.dat"},
        {"TargetIsADirectory",
         [&] {
             Tree t = base;
             t["data/first.dat/"] = "";
             return t;
         }(),
         Line("001", {"data\\", "0"}), "first.dat"},
        // Containment: each way out of the game directory, on several commands.
        {"SlashAfterLeadingBackslashes", base, Line("4", {"\\\\/etc\\"}), "absolute"},
        {"AbsoluteSlashPath", base, Line("22", {"/etc/passwd", "x"}), "absolute"},
        {"DriveLetter", base, Line("22", {"C:\\boot.ini", "x"}), "drive letter"},
        {"DriveRelative", base, Line("4", {"c:x"}), "drive letter"},
        {"ColonInName", base, Line("10", {"data\\", "t.dat:stream"}), "colon"},
        {"ParentComponent", base, Line("001", {"..\\", "0"}), "\"..\""},
        {"ParentComponentInside", base, Line("011", {"data\\..\\..\\x.img", "0"}), "\"..\""},
        {"ParentComponentInName", base, Line("10", {"data\\", "..\\..\\x"}), "\"..\""},
        {"ParentWithTrailingDots", base, Line("5", {"data\\...\\"}), "\"..\""},
        {"ParentAfterSlash", base, Line("31", {"data/../../x", "a"}), "\"..\""},
        {"DeviceName", base, Line("22", {"data\\nul.txt", "x"}), "device"},
        {"DeviceNameWithZero", base, Line("22", {"data\\com0.txt", "x"}), "device"},
        {"DeviceNameWithSuperscript", base, Line("001", {"lpt\xb9\\", "0"}), "device"},
        // Names of ours: a package that could rewrite the journal could break the undo.
        {"TheJournal", base, Line("22", {"\\pellix-install.journal", "x"}), "keeps for itself"},
        {"AKeptOriginal", base, Line("10", {"data\\", "PELLIX-old.t.dat"}), "keeps for itself"},
    };
}

// Runs once per FailCase from FailCases.
class ExecutorFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(ExecutorFailure, ReportsTheLineAndUndoesTheRun) {
    const FailCase& c = GetParam();
    TempDir game;
    MakeTree(game.path(), c.before);
    const Tree before = Snapshot(game.path());
    TestPackage package(PackagedFiles(),
                        {Line("4", {"newdir\\"}), Line("001", {"data\\", "1"}),
                         Line("22", {"data\\t.dat", "more"}), c.line, Line("4", {"never\\"})});
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
    ASSERT_FALSE(r.Ok);
    // Line numbers count from 1, so 4 is the case's own line.
    EXPECT_EQ(r.LineNumber, 4);
    EXPECT_EQ(r.CompiledLine, Windows1252ToUtf8(c.line)); // shown to the player in UTF-8
    // Matches only a part of the reason, since the full message may also carry paths or other
    // detail.
    EXPECT_NE(r.Reason.find(c.reasonPart), std::string::npos) << r.Reason;
    EXPECT_EQ(r.UndoProblems, "");
    EXPECT_EQ(Snapshot(game.path()), before);
}

// Names each failure instance after its case, as for ExecutorRun.
INSTANTIATE_TEST_SUITE_P(Cases, ExecutorFailure, ::testing::ValuesIn(FailCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the first character picks the kind: '0' gives 1 and '5' gives 6, while '6', a space or an
// empty line give 0, which the runs skip.
TEST(ExecutorCommandKind, FirstCharacterOnly) {
    EXPECT_EQ(CommandKindOf(""), 0);
    EXPECT_EQ(CommandKindOf(" "), 0);
    EXPECT_EQ(CommandKindOf("0"), 1);
    EXPECT_EQ(CommandKindOf("011"), 1);
    EXPECT_EQ(CommandKindOf("5x"), 6);
    EXPECT_EQ(CommandKindOf("6"), 0);
}

// Paths close to the rejected forms that must still pass. "x..y" and "...a" are not ".."
// components, "con2.txt", "com10" and "comx" are not device names, "lpt" with that other high byte
// differs from the failing one, and leading backslashes (even "\\\\server\\share\\") resolve
// inside the game root.
TEST(ExecutorSafety, OrdinaryPathsPass) {
    for (const char* p :
         {"", "data\\", "models\\gta3.img", "a\\.\\b", "x..y\\", "...a", "con2.txt", "data\\comx",
          "\\", "\\\\data\\x", "\\\\server\\share\\", "com10", "lpt\xb4", "my-pellix.txt"})
        EXPECT_EQ(UnsafePathReason(p), "") << p;
}

// Three unknown lines are skipped but still counted. The callback gets (0, 3) before the first
// line and one call after each line, ending at (3, 3).
TEST(ExecutorProgress, ReportsEveryLineAndTheEnd) {
    TempDir game;
    TestPackage package({}, {" ", " ", " "});
    auto fs = MakePosixFileSystem();
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    RunCommands(package.state, game.GameDir(), *fs,
                [&](std::size_t done, std::size_t total) { calls.emplace_back(done, total); });
    EXPECT_EQ(calls,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

} // namespace
} // namespace pellix
