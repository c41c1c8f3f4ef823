// The code pages a project's text may be written in.
#include <gtest/gtest.h>

#include "authoring/core/ScriptLint.h"
#include "common/Encoding.h"

namespace pellix {
namespace {

// Each byte value from 1 to 255 goes to UTF-8 and back for every supported page, so no two bytes
// of a page may decode to the same character.
TEST(Encoding, EveryByteOfEveryCodePageRoundTrips) {
    std::string All;
    for (int B = 1; B < 256; ++B)
        All += static_cast<char>(B);
    // The lower bound keeps an empty list from letting the loop pass with nothing checked; six is
    // the number of pages tried in KnownCharacters.
    ASSERT_GE(SupportedCodePages().size(), 6u);
    for (const CodePageNumber Page : SupportedCodePages()) {
        const std::string Host = CodePageToUtf8(All, Page);
        auto Back = Utf8ToCodePage(Host, Page);
        // The streamed text is built only when the assertion fails, so error() is read only on a
        // failed result.
        ASSERT_TRUE(Back.ok()) << Page << ": " << Back.error().message;
        EXPECT_EQ(*Back, All) << Page;
    }
}

TEST(Encoding, KnownCharacters) {
    struct Case {
        CodePageNumber Page;
        const char* Ansi;
        const char* Utf8;
    };
    // Each case is checked in both directions: the page's bytes must decode to the UTF-8 text, and
    // that text must encode back to exactly those bytes.
    for (const Case& C :
         {Case{1250,
               "\xA3\xF3"
               "d\xBC",
               "\xC5\x81\xC3\xB3\x64\xC4\xBD"},                                     // Łódľ
          Case{1251, "\xCC\xEE\xE9 \xB9", "\xD0\x9C\xD0\xBE\xD0\xB9 \xE2\x84\x96"}, // Мой №
          Case{1252, "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
          Case{1253, "\xC1\xE8\xDE\xED\xE1", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"}, // Αθήνα
          Case{1254, "\xD0\xFD\xDE", "\xC4\x9E\xC4\xB1\xC5\x9E"},                         // ĞıŞ
          Case{1257, "\xC0\xE8\xFE", "\xC4\x84\xC4\x8D\xC5\xBE"}}) {                      // Ąčž
        EXPECT_EQ(CodePageToUtf8(C.Ansi, C.Page), C.Utf8) << C.Page;
        EXPECT_EQ(Utf8ToCodePage(C.Utf8, C.Page).value(), C.Ansi) << C.Page;
    }
    // The name is the bare label and the title adds the script in parentheses; 866 is outside the
    // supported list.
    EXPECT_EQ(CodePageName(1251), "Windows-1251");
    EXPECT_EQ(CodePageTitle(1253), "Windows-1253 (Greek)");
    EXPECT_TRUE(IsSupportedCodePage(1257));
    EXPECT_FALSE(IsSupportedCodePage(866));
}

// Only a fragment must appear, found with find: a 1-based column, the code point, and the page, or
// a UTF-8 error for an overlong form, a surrogate or a cut-off sequence.
TEST(Encoding, RefusalsNameTheCharacterAndTheCodePage) {
    struct Bad {
        CodePageNumber Page;
        const char* Text;
        const char* Message;
    };
    for (const Bad& B :
         {Bad{1252, "ab\xE4\xB8\xAD",
              "column 3: the character U+4E2D (\xE4\xB8\xAD) has no Windows-1252 form"},
          Bad{1252, "\xC2\x80", "column 1: the character U+0080"},
          Bad{1251, "Caf\xC3\xA9",
              "column 4: the character U+00E9 (\xC3\xA9) has no Windows-1251 form"},
          Bad{1253, "\xD0\x96", "has no Windows-1253 form"},
          Bad{1251, "x\xC0\xAF", "column 2: the text is not valid UTF-8"},
          Bad{1250, "\xED\xA0\x80", "not valid UTF-8"}, Bad{1257, "\xE2\x82", "not valid UTF-8"}}) {
        auto R = Utf8ToCodePage(B.Text, B.Page);
        ASSERT_FALSE(R.ok()) << B.Text;
        EXPECT_NE(R.error().message.find(B.Message), std::string::npos) << R.error().message;
    }
}

// The linter refuses what the build would refuse: a line the project's code page cannot hold.
TEST(Encoding, LintChecksTheProjectsCodePage) {
    // With no project given, the check is expected to run against Windows-1252, which cannot hold
    // the Cyrillic folder name that 1251 can.
    const std::string Line = "createDir \"mods\\\xD0\x9C\xD0\xBE\xD0\xB9\""; // Мой
    TLintProject Cyrillic;
    Cyrillic.CodePage = 1251;
    EXPECT_TRUE(LintLine(Line, 1, Cyrillic).empty());
    const auto Found = LintLine(Line, 1);
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_NE(Found[0].Message.find("has no Windows-1252 form"), std::string::npos)
        << Found[0].Message;
}

} // namespace
} // namespace pellix
