#include <gtest/gtest.h>

#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"
#include "installer/core/ScriptLine.h"

namespace pellix {
namespace {

// A failed command is shown to the player as its script line; compiled again, that line must
// give the very command that failed, so the author finds it in the script.
TEST(ScriptLine, AsTheAuthorWroteIt) {
    const struct {
        const char* written; // as an author writes it
        const char* shown;
    } cases[] = {
        {R"(delFile dir "data", "oldmod.txt")", R"(delFile dir "data", "oldmod.txt")"},
        {R"(DELFILE img "\models\gta3.img\", "car.dff")", R"(delFile img "models\gta3.img", "car.dff")"},
        {R"(addFile img rep "\models\gta3.img", 3)", R"(addFile img rep "models\gta3.img", 3)"},
        {R"(addFile dir nrep "data\maps\", $10)", R"(addFile dir nrep "data\maps", 16)"},
        {R"(addText index "data\my.ide", "1, cube", -2)", R"(addText index "data\my.ide", "1 cube", -2)"},
        {R"(addText top "data\my.dat", "")", R"(addText top "data\my.dat", "")"},
        {R"(addText end "data\my.dat", "IDE DATA\MY.IDE")", R"(addText end "data\my.dat", "IDE DATA\MY.IDE")"},
        {R"(addText findt "f", "new", "old")", R"(addText findt "f", "new", "old")"},
        {R"(addText finde "f", "new", "old")", R"(addText finde "f", "new", "old")"},
        {R"(delText index "data\my.ide", 4)", R"(delText index "data\my.ide", 4)"},
        {R"(delText find "data\my.dat", "*\*MY.IDE")", R"(delText find "data\my.dat", "*\*MY.IDE")"},
        {R"(createDir "\mods\new\")", R"(createDir "mods\new")"},
        {R"(deleteDir "mods\a,b")", R"(deleteDir "mods\a,b")"},
        {R"(createDir "\")", R"(createDir "\")"},
    };
    for (const auto& c : cases) {
        const LineOutcome compiled = CompileLine(c.written);
        ASSERT_TRUE(compiled.compiled.has_value()) << c.written;
        const std::string shown = ScriptLineOf(*compiled.compiled);
        EXPECT_EQ(shown, c.shown) << c.written;
        const LineOutcome again = CompileLine(shown);
        ASSERT_TRUE(again.compiled.has_value()) << shown;
        EXPECT_EQ(*again.compiled, *compiled.compiled) << shown;
    }
}

// A line no compiler writes (a damaged or foreign package) is shown as it stands.
TEST(ScriptLine, UnknownFormsAsCompiled) {
    for (const char* line : {"9\bx", "10\bonly one field", "01\ba\b3", " "})
        EXPECT_EQ(ScriptLineOf(line), ReadableCompiledLine(line));
}

} // namespace
} // namespace pellix
