/*
 * Tests the script compiler. CompileLine turns one script line into an optional compiled line plus
 * a DropReason, and ReadableCompiledLine shows a compiled line with " | " between its fields.
 * CompileCode compiles a whole script and keeps only the lines that compile; ConvertScriptNumber
 * parses the number forms, and GetCommandKind recognizes the command word. Parameterized tables
 * give each input with either its expected readable form or its drop reason, and every line is
 * also pushed through CompileCode. Compiled lines are fields split by a backspace byte; the first
 * field is a code built from the command and its keywords.
 */
#include <gtest/gtest.h>

#include <climits>

#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"

namespace pellix {
namespace {

// One table row. reason is checked for compiled lines too, where it must be kOk.
struct LineCase {
    const char* line;
    const char* compiled; // readable form; nullptr when the line yields nothing
    DropReason reason;
};

// Lets gtest name a failing parameter by its script line.
std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.line; }

class CompileLineTest : public ::testing::TestWithParam<LineCase> {};

// CompileCode must return one entry exactly when CompileLine yields a compiled line, and nothing
// otherwise.
TEST_P(CompileLineTest, CompilesOrDropsWithReason) {
    const LineCase& c = GetParam();
    LineOutcome out = CompileLine(c.line);
    if (c.compiled) {
        ASSERT_TRUE(out.compiled.has_value()) << DropReasonText(out.reason);
        EXPECT_EQ(ReadableCompiledLine(*out.compiled), c.compiled);
    } else {
        // gtest builds this message only when the expectation fails, which is when a value is
        // present, so the dereference then has something to read.
        EXPECT_FALSE(out.compiled.has_value()) << ReadableCompiledLine(*out.compiled);
    }
    EXPECT_EQ(out.reason, c.reason);
    // CompileCode is the same per line, silent.
    LineList all = CompileCode({c.line});
    EXPECT_EQ(all.size(), c.compiled ? 1u : 0u);
}

// Short name for the reason that compiled lines carry.
constexpr DropReason kOk = DropReason::None;

// The documented examples, one per command and the two kinds of non-command.
INSTANTIATE_TEST_SUITE_P(Examples, CompileLineTest, ::testing::Values(
    LineCase{R"(addFile img rep "\models\my.img\", 3)", R"(011 | models\my.img | 3)", kOk},
    LineCase{R"(ADDFILE dir nrep "data\maps", 0)", R"(000 | data\maps\ | 0)", kOk},
    LineCase{R"(delFile dir "text", "my.txt")", R"(10 | text\ | my.txt)", kOk},
    LineCase{R"(addText index "data\my.ide", "objs", 2)", R"(20 | data\my.ide | objs | 2)", kOk},
    LineCase{R"(addText end "data\my.dat", "IDE DATA\MY.IDE")", R"(22 | data\my.dat | IDE DATA\MY.IDE)", kOk},
    LineCase{R"(delText find "data\my.dat", "*\*MY.IDE")", R"(31 | data\my.dat | *\*MY.IDE)", kOk},
    LineCase{R"(createDir "\mods\new\")", R"(4 | mods\new\)", kOk},
    LineCase{"# a comment", nullptr, DropReason::Comment},
    LineCase{R"(copyFile "a", "b")", nullptr, DropReason::NotACommand}));

// Leading blanks are skipped, and command words and keywords ignore case. A tab after the command
// word makes the line not a command. Directory paths gain a trailing backslash, and an empty
// directory name is EmptyValue.
INSTANTIATE_TEST_SUITE_P(LinesAndWords, CompileLineTest, ::testing::Values(
    LineCase{"", nullptr, DropReason::Blank},
    LineCase{"     ", nullptr, DropReason::Blank},
    LineCase{"    # indented comment", nullptr, DropReason::Comment},
    LineCase{"x # text", nullptr, DropReason::NotACommand},
    LineCase{R"(   AddFile img rep "a.img", 3)", "011 | a.img | 3", kOk},
    LineCase{R"(addfile    IMG REP "a.img", 3)", "011 | a.img | 3", kOk},
    LineCase{"addFile\timg rep \"a.img\", 3", nullptr, DropReason::NotACommand},
    LineCase{R"(deleteDir "mods\old")", R"(5 | mods\old\)", kOk},
    LineCase{R"(DELETEDIR "")", nullptr, DropReason::EmptyValue}));

// Read from the rows: "011" is addFile, img, rep; dir makes the middle digit 0 and nrep the last.
// Any keyword other than rep ("other", or the empty word that a doubled blank makes) gives replace
// 0. One leading and one trailing backslash are stripped, and a dir path then gets one added, so
// "\\x\\" gives "\x\" and then "\x\\". A blank after the number is BadNumber. -1 has its own
// reason while -2 compiles. $FFFFFFFF does not fit.
INSTANTIATE_TEST_SUITE_P(AddFile, CompileLineTest, ::testing::Values(
    // A doubled blank makes the replace keyword empty: replace 0.
    LineCase{R"(addFile img  rep "a.img", 3)", "010 | a.img | 3", kOk},
    // Without rep/nrep the destination is cut away with the two "keywords".
    LineCase{R"(addFile img "a.img", 3)", nullptr, DropReason::MissingReplaceKeyword},
    LineCase{R"(addFile img other "a.img", 3)", "010 | a.img | 3", kOk},
    LineCase{R"(addFile img rep "a.img", 3 )", nullptr, DropReason::BadNumber},
    LineCase{R"(addFile img rep "a.img", -1)", nullptr, DropReason::NumberMinusOne},
    LineCase{R"(addFile img rep "a.img", $FFFFFFFF)", nullptr, DropReason::BadNumber},
    LineCase{R"(addFile img rep "a.img", -2)", "011 | a.img | -2", kOk},
    LineCase{R"(addFile img rep "a.img", $10)", "011 | a.img | 16", kOk},
    LineCase{R"(addFile img rep "a.img" 3)", nullptr, DropReason::MissingComma},
    LineCase{R"(addFile img rep "", 3)", nullptr, DropReason::EmptyValue},
    LineCase{R"(addFile img rep "\", 0)", "011 |  | 0", kOk},
    LineCase{R"(addFile img rep "a,b.img", 1)", "011 | ab.img | 1", kOk},
    LineCase{R"(addFile dir rep "\\x\\", 1)", R"(001 | \x\\ | 1)", kOk},
    LineCase{R"(addFile arc rep "a.img", 1)", nullptr, DropReason::UnknownKeyword},
    LineCase{R"(delFile arc "a.img", "b")", nullptr, DropReason::UnknownKeyword}));

// Quoted pieces after the file name are joined ("x.dff", "y.dff" gives x.dffy.dff), and text
// outside quotes is ignored ("junk \"ab\"\"cd\" more" gives abcd). findt with no text still yields
// two empty fields. 0x1F gives 31. createDir keeps the comma and joins its quoted pieces.
INSTANTIATE_TEST_SUITE_P(FilesAndText, CompileLineTest, ::testing::Values(
    LineCase{R"(delFile img "my.img", "x.dff", "y.dff")", "11 | my.img | x.dffy.dff", kOk},
    LineCase{R"(delFile img "\my.img\", "\x.dff")", R"(11 | my.img | \x.dff)", kOk},
    LineCase{R"(delFile dir "text")", nullptr, DropReason::EmptyValue},
    LineCase{R"(addText index "f.ide", "1, cube, cube", 4)", "20 | f.ide | 1 cube cube | 4", kOk},
    LineCase{R"(addText index "f", "t", "u", 5)", "20 | f | tu | 5", kOk},
    LineCase{R"(addText index "\f", "", 0)", "20 | f |  | 0", kOk},
    LineCase{R"(addText index "f", "t")", nullptr, DropReason::MissingComma},
    LineCase{R"(addText index "f", "t", -1)", nullptr, DropReason::NumberMinusOne},
    LineCase{R"(addText index "", "t", 1)", nullptr, DropReason::EmptyValue},
    LineCase{R"(addText top "\data\a.dat", "")", R"(21 | data\a.dat | )", kOk},
    LineCase{R"(addText end "f", junk "ab""cd" more)", "22 | f | abcd", kOk},
    LineCase{R"(addText findt "f")", "23 | f |  | ", kOk},
    LineCase{R"(addText finde "f", "new", "old", "er")", "24 | f | new | older", kOk},
    LineCase{R"(addText middle "f", "t")", nullptr, DropReason::UnknownKeyword},
    LineCase{R"(delText index "\f.txt", 0x1F)", "30 | f.txt | 31", kOk},
    LineCase{R"(delText index "f.txt")", nullptr, DropReason::MissingComma},
    LineCase{R"(delText index "f.txt", x)", nullptr, DropReason::BadNumber},
    LineCase{R"(delText find "f", "")", "31 | f | ", kOk},
    LineCase{R"(delText remove "f", 1)", nullptr, DropReason::UnknownKeyword},
    LineCase{R"(createDir "a,b")", R"(4 | a,b\)", kOk},
    LineCase{R"(createDir "\")", R"(4 | \)", kOk},
    LineCase{R"(createDir a "b" c "d")", R"(4 | bd\)", kOk}));

// value is nullopt when the text must be rejected.
struct NumberCase {
    const char* text;
    std::optional<std::int32_t> value;
};
// Quotes make blanks visible in failing parameter names.
std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << '"' << c.text << '"'; }

class ScriptNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ScriptNumberTest, Converts) { EXPECT_EQ(ConvertScriptNumber(GetParam().text), GetParam().value); }

// Accepted: leading blanks, a sign, leading zeros, hex after $, x, X, 0x or 0X, and the whole
// int32 range. Rejected: trailing or inner blanks, tabs, bare prefixes, exponents, trailing
// letters, and anything beyond int32. Hex does not wrap, so $7FFFFFFF is INT_MAX but $100000000
// fails.
INSTANTIATE_TEST_SUITE_P(Forms, ScriptNumberTest, ::testing::Values(
    NumberCase{"12", 12}, NumberCase{"   12", 12}, NumberCase{"-5", -5}, NumberCase{"+5", 5},
    NumberCase{"007", 7}, NumberCase{"$ff", 255}, NumberCase{"x10", 16}, NumberCase{"X10", 16},
    NumberCase{"0x10", 16}, NumberCase{"0X1f", 31}, NumberCase{"-$10", -16},
    NumberCase{"2147483647", INT_MAX}, NumberCase{"-2147483648", INT_MIN},
    NumberCase{"$7FFFFFFF", INT_MAX},
    NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt}, NumberCase{"12 ", std::nullopt},
    NumberCase{"1 2", std::nullopt}, NumberCase{"\t5", std::nullopt}, NumberCase{"$", std::nullopt},
    NumberCase{"0x", std::nullopt}, NumberCase{"-", std::nullopt}, NumberCase{"1e3", std::nullopt},
    NumberCase{"12a", std::nullopt}, NumberCase{"2147483648", std::nullopt},
    NumberCase{"-2147483649", std::nullopt}, NumberCase{"$100000000", std::nullopt},
    NumberCase{"99999999999999999999", std::nullopt}));

// Empty scripts and scripts of only comments and blanks compile to an empty list.
TEST(CompileCode, EmptyAndCommentOnlyScriptsGiveNothing) {
    EXPECT_TRUE(CompileCode({}).empty());
    EXPECT_TRUE(CompileCode({"# one", "   # two", "", "  "}).empty());
}

// "addFile img \"x\", 1" lacks rep or nrep and "junk" is no command. Both are skipped silently,
// and the remaining three keep their order.
TEST(CompileCode, KeepsScriptOrderAndSkipsBadLines) {
    LineList script{R"(createDir "a")", R"(addFile img "x", 1)", "junk",
                    R"(addText end "f", "t")", R"(deleteDir "a")"};
    LineList compiled = CompileCode(script);
    ASSERT_EQ(compiled.size(), 3u);
    // The literal is split after \x08 so that "a" is not read as more hex digits of the escape.
    EXPECT_EQ(compiled[0], "4\x08" "a\\");
    EXPECT_EQ(compiled[1], "22\x08" "f\x08" "t");
    EXPECT_EQ(compiled[2], "5\x08" "a\\");
}

// Only the first word counts, in any case, and text after a blank is ignored. "addFiles" is a
// different word and so not a command.
TEST(GetCommandKind, WordsInAnyCase) {
    EXPECT_EQ(GetCommandKind("addFile"), kAddFile);
    EXPECT_EQ(GetCommandKind("DELFILE x"), kDelFile);
    EXPECT_EQ(GetCommandKind("AddText"), kAddText);
    EXPECT_EQ(GetCommandKind("deltext"), kDelText);
    EXPECT_EQ(GetCommandKind("CreateDir \"a\""), kCreateDir);
    EXPECT_EQ(GetCommandKind("deleteDIR"), kDeleteDir);
    EXPECT_EQ(GetCommandKind("addFiles"), kNotACommand);
    EXPECT_EQ(GetCommandKind(" addFile"), kNotACommand); // callers strip the blanks first
}

} // namespace
} // namespace pellix
