/*
 * Tests the script linter. LintLine diagnoses one line, optionally against a TLintProject giving
 * file names or a file count. LintScript applies it to each line of a script, and FormatDiagnostic
 * renders a result as "line N: message". Each diagnostic is either Dropped, meaning the compiler
 * skips the line, or FailsOnInstall, meaning the line compiles but cannot be carried out, and the
 * table checks the Dropped verdict against CompileLine. The last test runs the built pellixc tool
 * on scripts and a project file written to a temporary directory, and checks its output and exit
 * codes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "authoring/core/ScriptCompiler.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptLint.h"
#include "common/Package.h"

namespace pellix {
namespace {

// One lint table row: the line, its expected severity and a fragment its message must contain.
struct LintCase {
    const char* line;
    LintSeverity severity;
    const char* messagePart; // a piece the message must hold
};

// Three project files; the last one's name is too long for an archive entry.
TLintProject ThreeFiles() {
    // Only the last path component is measured: "a_very_long_model_name.dff" is 26 characters,
    // over the archive limit of 23 that the messages cite. Both separator styles appear.
    TLintProject p;
    p.FileNames = std::vector<std::string>{"/mods/car.dff", "C:\\mods\\car.txd",
                                           "/mods/a_very_long_model_name.dff"};
    return p;
}

class LintTable : public ::testing::TestWithParam<LintCase> {};

// Each table line must give exactly one diagnostic, carrying the line number passed in (7).
TEST_P(LintTable, ExplainsTheLine) {
    const LintCase& c = GetParam();
    const std::vector<TDiagnostic> d = LintLine(c.line, 7, ThreeFiles());
    ASSERT_EQ(d.size(), 1u) << c.line;
    EXPECT_EQ(d[0].Line, 7);
    EXPECT_EQ(d[0].Severity, c.severity) << c.line;
    // A substring test keeps the table independent of the full wording.
    EXPECT_NE(d[0].Message.find(c.messagePart), std::string::npos)
        << c.line << "\n  got: " << d[0].Message;
    // A dropped diagnosis must agree with the compiler itself.
    EXPECT_EQ(c.severity == LintSeverity::Dropped, !CompileLine(c.line).compiled.has_value()) << c.line;
}

// Short names for the two severities used in the table.
constexpr LintSeverity kDrop = LintSeverity::Dropped;
constexpr LintSeverity kFail = LintSeverity::FailsOnInstall;

// The first group is dropped by the compiler. The second compiles, and each row names a reason the
// installer cannot carry it out. Index 3 is past the three files, and index 2 reaches the
// 26-character name. "abcdefghijklmnopqrstuvwx.dff" is 28 characters. Drive letters, a slash after
// leading backslashes, .. components (even "models\.. " with a trailing blank), device names and
// the installer's journal name are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, LintTable,
    ::testing::Values(
        LintCase{"copyFile \"a\", \"b\"", kDrop, "unknown command \"copyFile\""},
        LintCase{"x # text", kDrop, "unknown command \"x\""},
        LintCase{"addFile\timg rep \"a.img\", 0", kDrop, "a tab follows \"addFile\""},
        LintCase{"addFile zip rep \"a.img\", 0", kDrop, "unknown keyword \"zip\" after addFile"},
        LintCase{"delText line \"a.txt\", 0", kDrop, "expected index or find"},
        LintCase{"addText", kDrop, "addText needs index, top, end, findt or finde"},
        LintCase{"addFile img \"a.img\", 0", kDrop, "missing rep or nrep keyword"},
        LintCase{"addFile img rep \"a.img\" 0", kDrop, "missing comma before the file index"},
        LintCase{"addText index \"f.ide\", \"t\" 3", kDrop, "missing comma before the line index"},
        LintCase{"addFile img rep \"a.img\", 0 ", kDrop, "a blank after the file index"},
        LintCase{"delText index \"a.txt\", ", kDrop, "line index is missing"},
        LintCase{"addFile img rep \"a.img\", one", kDrop, "\"one\" is not a whole number"},
        LintCase{"addFile img rep \"a.img\", -1", kDrop, "-1 is not allowed"},
        LintCase{"addFile img rep \"\", 0", kDrop, "empty destination"},
        LintCase{"delFile img \"a.img\", \"\"", kDrop, "empty file name"},
        LintCase{"addText end \"\", \"x\"", kDrop, "empty file name"},
        LintCase{"createDir \"\"", kDrop, "empty directory name"},
        // Compiles, but the installer cannot carry it out.
        LintCase{"addFile img rep \"\\\", 0", kFail, "empty destination"},
        LintCase{"delFile img \"\\\\\", \"a.dff\"", kFail, "empty archive path"},
        LintCase{"addFile img rep \"a.img\", 3", kFail, "file index 3 names no file of the project"},
        LintCase{"addFile dir nrep \"data\", -2", kFail, "file index -2 names no file"},
        LintCase{"addFile img rep \"a.img\", 2", kFail, "is 26 characters long"},
        LintCase{"delFile img \"a.img\", \"abcdefghijklmnopqrstuvwx.dff\"", kFail,
                 "at most 23"},
        LintCase{"addText end \"C:\\windows\\win.ini\", \"x\"", kFail, "drive letter or colon"},
        LintCase{"createDir \"\\\\/etc\"", kFail, "a / after the leading backslashes"},
        LintCase{"addText end \"\\pellix-install.journal\", \"x\"", kFail, "keeps for itself"},
        LintCase{"addFile dir rep \"data\\lpt0\", 0", kFail, "names a device"},
        LintCase{"delText find \"data\\..\\..\\x.txt\", \"y\"", kFail, "a .. component"},
        LintCase{"deleteDir \"models\\.. \"", kFail, "a .. component"},
        LintCase{"delFile dir \"data\", \"..\\gta-vc.exe\"", kFail, "a .. component"},
        LintCase{"addText end \"data\\CON\", \"x\"", kFail, "\"CON\" names a device"},
        LintCase{"createDir \"mods\\\u0436\"", kFail, "the build refuses this line"}));

// "abcdefghijklmnopqrs.dff" is exactly 23 characters, the largest name allowed. The addFile lines
// use indexes 0 and 1 ($1), never the long name at 2. "..x" is not a .. component.
TEST(Lint, ValidLinesCommentsAndBlanksSayNothing) {
    const LineList script = {
        "# a comment",
        "",
        "   ",
        "   # indented comment",
        "addFile img rep \"\\models\\gta3.img\\\", 0",
        "ADDFILE dir nrep \"data\\maps\", 1",
        "addFile img  rep \"models\\gta3.img\", $1",
        "delFile dir \"text\", \"my.txt\"",
        "delFile img \"models\\gta3.img\", \"abcdefghijklmnopqrs.dff\"",
        "addText index \"data\\my.ide\", \"1, cube, cube\", 2",
        "addText end \"data\\my.dat\", \"IDE DATA\\MY.IDE\"",
        "addText findt \"data\\default.ide\", \"x\", \"y\"",
        "delText find \"data\\my.dat\", \"*\\*MY.IDE\"",
        "delText index \"data\\my.dat\", 0x10",
        "createDir \"\\mods\\new\\\"",
        "deleteDir \"mods\\a,b\"",
        "createDir \"mods\\v1.2\\..x\"",
        "createDir \"mods\\caf\u00e9\"",
        // The game directory itself, however many backslashes name it.
        "addFile dir rep \"\\\", 0",
        "addFile dir nrep \"\\\\\\\", 1",
        "createDir \"\\\"",
        "deleteDir \"\\\"",
        "addText end \"\\\\data\\x.dat\", \"y\"",
        "createDir \"\\\\server\\share\"",
    };
    // A clean script gives an empty list, not a list of empty diagnostics.
    EXPECT_TRUE(LintScript(script, ThreeFiles()).empty());
}

// With no project given, any index passes. FileCount 2 allows indexes 0 and 1, so 2 is reported
// together with that range.
TEST(Lint, IndexesAreCheckedOnlyWhenTheFilesAreKnown) {
    EXPECT_TRUE(LintLine("addFile img rep \"a.img\", 40", 1).empty());
    TLintProject two;
    two.FileCount = 2;
    EXPECT_EQ(LintLine("addFile img rep \"a.img\", 1", 1, two).size(), 0u);
    ASSERT_EQ(LintLine("addFile img rep \"a.img\", 2", 1, two).size(), 1u);
    EXPECT_EQ(LintLine("addFile img rep \"a.img\", 2", 1, two)[0].Message,
              "file index 2 names no file of the project (its files are 0 to 1)");
}

// Line numbers start at 1. Start 2 skips the two leading blanks, and Length 10 spans "bogus line"
// without its trailing blanks. Only the first word is named as the unknown command.
TEST(Lint, NumbersLinesAndMarksTheTextWithoutLeadingBlanks) {
    const std::vector<TDiagnostic> d = LintScript({"# ok", "createDir \"a\"", "  bogus line  "});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(FormatDiagnostic(d[0]),
              "line 3: unknown command \"bogus\": the commands are addFile, delFile, addText, "
              "delText, createDir and deleteDir");
    EXPECT_EQ(d[0].Start, 2u);
    EXPECT_EQ(d[0].Length, 10u);
}

// pellixc lint: output format and exit codes, on a script written by the test.
struct LintRun {
    // Exit status of pellixc, or -1 when it could not be run or did not exit normally.
    int exitCode;
    // Combined stdout and stderr, with the script path replaced by "S".
    std::string output;
};
// Writes Script to a temporary file, runs the built pellixc through the shell with stderr merged
// into stdout, and collects everything it prints.
LintRun RunPellixcLint(const std::string& Script, const std::string& Extra) {
    const std::string dir = ::testing::TempDir();
    const std::string path = dir + "/lint_script.txt";
    {
        // Binary mode keeps the CRLF endings exactly as the test wrote them.
        std::ofstream f(path, std::ios::binary);
        f << Script;
    }
    const std::string cmd =
        std::string(PELLIX_BINARY_DIR) + "/cli/pellixc lint " + path + " " + Extra + " 2>&1";
    LintRun run{-1, {}};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    const int status = pclose(pipe);
    // WIFEXITED guards WEXITSTATUS, which is only meaningful after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Keep the report independent of the temporary directory.
    for (std::size_t at; (at = run.output.find(path)) != std::string::npos;)
        run.output.replace(at, path.size(), "S");
    return run;
}

TEST(PellixcLint, PrintsLineNumbersAndFailsOnDroppedLines) {
    const LintRun bad = RunPellixcLint(
        "# header\r\naddFile img rep \"a.img\", -1\r\ncreateDir \"ok\"\r\naddFile img rep \"a.img\", 5\r\n",
        "--files 2");
    // Exit code 1 whenever a line is reported; the --project run below gives 1 with only
    // FailsOnInstall lines. Dropped lines get ": the line is dropped" added to their message.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.output,
              "S: line 2: the file index -1 is not allowed: the line is dropped\n"
              "S: line 4: file index 5 names no file of the project (its files are 0 to 1)\n");

    // A script with nothing to report prints nothing and exits 0.
    const LintRun good = RunPellixcLint("addFile img rep \"a.img\", 0\r\n# done\r\n", "--files 1");
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.output, "");

    // The file list of a project file: its names are checked against the archive limit.
    ProjectTextInput project;
    project.TitleImagePath = std::string(kNoTitleImage);
    // "a_name_of_twenty_four_c.dff" is 27 characters, so using index 1 is reported. With two
    // files, index 2 is out of range as well.
    project.FilePaths = {"/mods/short.dff", "/mods/a_name_of_twenty_four_c.dff"};
    project.ModInfo = "info";
    project.CodeLines = {"# none"};
    const std::string tbx = ::testing::TempDir() + "/lint_project.tbx";
    {
        // Written the same way the program saves a project file; the dereference assumes encoding
        // succeeded.
        const std::optional<Bytes> encoded = EncodeProjectStream(BuildProjectText(project), PackageKey);
        std::ofstream f(tbx, std::ios::binary);
        f.write(reinterpret_cast<const char*>(encoded->data()), static_cast<std::streamsize>(encoded->size()));
    }
    const LintRun named = RunPellixcLint(
        "addFile img rep \"a.img\", 0\r\naddFile img rep \"a.img\", 1\r\naddFile dir rep \"d\", 2\r\n",
        "--project " + tbx);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_EQ(named.output,
              "S: line 2: the file name \"a_name_of_twenty_four_c.dff\" is 27 characters long; an IMG "
              "archive holds names of at most 23\n"
              "S: line 3: file index 2 names no file of the project (its files are 0 to 1)\n");

    // A --files value that is not a number is a usage error, with exit code 2.
    const LintRun usage = RunPellixcLint("", "--files x");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.output.find("pellixc: --files takes a number"), std::string::npos);
}

} // namespace
} // namespace pellix
