/*
 * Table-driven tests of BuildCommandLine, the function that turns an author's choices into a
 * script line. Each case starts from a default-constructed TAddCommandFields, applies its lambda,
 * and checks the exact line produced. That line is then fed to CompileLine, and its readable
 * compiled form is compared, so what is built and what the compiler understands are checked
 * together. A separate test checks which keys IsIndexFieldKey lets into an index field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "authoring/core/CommandLine.h"
#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"

namespace pellix {
namespace {

// One row of the table; name becomes the test's suffix through the name generator below, so it
// must be unique and made only of letters, digits and underscores.
struct LineCase {
    const char* name;
    std::function<void(TAddCommandFields&)> fill; // the author's choices, from the reset state
    const char* line;                             // the exact line
    const char* compiled;                         // readable compiled form; "" when dropped
};

class CommandLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTable, BuildsTheExactLine) {
    const LineCase& c = GetParam();
    TAddCommandFields f;
    c.fill(f);
    const std::string line = BuildCommandLine(f);
    EXPECT_EQ(line, c.line);
    // What the dialog writes is read by the compiler as the author meant it.
    const LineOutcome out = CompileLine(line);
    // A line the compiler drops yields no compiled value and is compared as "". For example, the
    // untouched OkAtOnce fields give "addFile img rep \"\", ", which compiles to nothing.
    EXPECT_EQ(out.compiled ? ReadableCompiledLine(*out.compiled) : std::string(), c.compiled);
}

// The lambda at the end names each instantiated test after LineCase::name instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Choices, CommandLineTable,
    ::testing::Values(
        LineCase{"OkAtOnce", [](TAddCommandFields&) {}, "addFile img rep \"\", ", ""},
        LineCase{"AddFileDirNoReplace",
                 [](TAddCommandFields& f) {
                     // InDir true and Replace false give "dir nrep", which compiles to code 000,
                     // with the index 12 carried through.
                     f.AddFile.InDir = true;
                     f.AddFile.Replace = false;
                     f.AddFile.Filename = "models";
                     f.AddFile.Index = "12";
                 },
                 "addFile dir nrep \"models\", 12", "000 | models\\ | 12"},
        LineCase{"DelFileImg",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::DelFile;
                     f.DelFile.Filename1 = "models\\gta3.img";
                     f.DelFile.Filename2 = "car.dff";
                 },
                 "delFile img \"models\\gta3.img\", \"car.dff\"", "11 | models\\gta3.img | car.dff"},
        LineCase{"AddTextTopIgnoresAnEarlierIndex",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::AddText;
                     f.AddText.Index = "5";
                     // Choosing the top position after an index was typed drops that index;
                     // neither the line nor the compiled form (code 21) carries the 5.
                     f.AddText.Pos = TAddTextPos::Top;
                     f.AddText.Name = "data\\gta.dat";
                     f.AddText.Text = "IDE DATA\\MY.IDE";
                 },
                 "addText top \"data\\gta.dat\", \"IDE DATA\\MY.IDE\"",
                 "21 | data\\gta.dat | IDE DATA\\MY.IDE"},
        LineCase{"AddTextIndex",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::AddText;
                     f.AddText.Name = "f.ide";
                     f.AddText.Text = "objs";
                     f.AddText.Index = "2";
                     // In the index position the existing-line field is not written, so "ignored"
                     // never reaches the line.
                     f.AddText.Existing = "ignored";
                 },
                 "addText index \"f.ide\", \"objs\", 2", "20 | f.ide | objs | 2"},
        LineCase{"AddTextFindtEndsWithTheExistingLine",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::AddText;
                     f.AddText.Pos = TAddTextPos::FindT;
                     f.AddText.Name = "f";
                     f.AddText.Text = "new";
                     // For findt the stale Index "9" is left out and the existing line "old"
                     // becomes the last field.
                     f.AddText.Index = "9";
                     f.AddText.Existing = "old";
                 },
                 "addText findt \"f\", \"new\", \"old\"", "23 | f | new | old"},
        LineCase{"AddTextFinde",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::AddText;
                     f.AddText.Pos = TAddTextPos::FindE;
                     // Even with empty text and existing line, finde writes both as empty quoted
                     // fields, and they compile to empty columns: "24 | f |  | ".
                     f.AddText.Name = "f";
                 },
                 "addText finde \"f\", \"\", \"\"", "24 | f |  | "},
        LineCase{"DelTextIndex",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::DelText;
                     f.DelText.Filename = "a.txt";
                     f.DelText.Index = "0";
                     f.DelText.Line = "ignored";
                 },
                 "delText index \"a.txt\", 0", "30 | a.txt | 0"},
        LineCase{"DelTextFindExact",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::DelText;
                     f.DelText.Find = true;
                     f.DelText.Filename = "a.txt";
                     f.DelText.Line = "abc";
                 },
                 "delText find \"a.txt\", \"abc\"", "31 | a.txt | abc"},
        LineCase{"DelTextFindAllLines",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::DelText;
                     f.DelText.Find = true;
                     // AllLines prefixes the searched text with *\*, so "abc" becomes "*\*abc" in
                     // both forms.
                     f.DelText.AllLines = true;
                     f.DelText.Filename = "a.txt";
                     f.DelText.Line = "abc";
                 },
                 "delText find \"a.txt\", \"*\\*abc\"", "31 | a.txt | *\\*abc"},
        LineCase{"FieldsAreNotEscaped",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::CreateDir;
                     // The name is written between quotes without escaping, giving createDir " a"b
                     // ". The compiler stops at the inner quote and appends a backslash, so the
                     // compiled path is " a\".
                     f.CreateDir.Name = " a\"b ";
                 },
                 "createDir \" a\"b \"", "4 |  a\\"},
        LineCase{"DeleteDir",
                 [](TAddCommandFields& f) {
                     f.Command = TCommandChoice::DeleteDir;
                     // deleteDir's line keeps the name as typed, while the compiled form appends
                     // the trailing backslash.
                     f.DeleteDir.Name = "mods\\old";
                 },
                 "deleteDir \"mods\\old\"", "5 | mods\\old\\"}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

TEST(CommandLine, IndexFieldsTakeDigitsAndBackspaceOnly) {
    for (char32_t k : {U'0', U'5', U'9', U'\b'}) EXPECT_TRUE(IsIndexFieldKey(k));
    // Only ASCII digits and backspace pass. DEL, signs, space and the Arabic-Indic digit U+0663
    // are all refused.
    for (char32_t k : {U'a', U'-', U' ', U'+', U'$', U'\x7f', U'\u0663'}) EXPECT_FALSE(IsIndexFieldKey(k));
}

} // namespace
} // namespace pellix
