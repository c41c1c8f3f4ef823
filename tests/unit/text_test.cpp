/*
 * Checks the text helpers from common/Text.h against fixed input and output pairs. The areas
 * covered are field extraction at a space separator, space-only stripping and blank tests, and
 * splitting text at CR, LF and CRLF and joining it with CRLF. Decimal output and division are
 * compared with the standard operators, and Windows-1252 upper-casing is checked byte by byte.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/Text.h"

namespace pellix {
namespace {

// One ExtractField call: the line, the 1-based field number, whether the rest of the line after
// the field is kept, and the text expected.
struct FieldCase {
    const char* line;
    int n;
    bool keepRest;
    const char* expected;
};

class ExtractFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExtractFieldTest, Field) {
    const auto& c = GetParam();
    EXPECT_EQ(ExtractField(c.line, ' ', c.n, c.keepRest), c.expected);
}

// Each single space ends a field, so "a  b" has an empty field 2 and "b" as field 3, and a leading
// space makes field 1 empty. Field 0 and fields past the end give "", and a tab is no separator.
INSTANTIATE_TEST_SUITE_P(Cases, ExtractFieldTest,
                         ::testing::Values(FieldCase{"a b c", 1, false, "a"},
                                           FieldCase{"a b c", 2, false, "b"},
                                           FieldCase{"a b c", 2, true, "b c"},
                                           FieldCase{"a b c", 3, false, "c"},
                                           FieldCase{"a b c", 4, false, ""},
                                           FieldCase{"a b c", 0, false, ""},
                                           FieldCase{"a  b", 2, false, ""},
                                           FieldCase{"a  b", 3, false, "b"},
                                           FieldCase{" a", 1, false, ""},
                                           FieldCase{" a", 2, true, "a"},
                                           FieldCase{"a\tb c", 1, false, "a\tb"},
                                           FieldCase{"", 1, false, ""}));

TEST(TextHelpers, StripLeadingSpacesKeepsAllSpaceLines) {
    EXPECT_EQ(StripLeadingSpaces(""), "");
    // A line of spaces only comes back whole; a tab is not stripped.
    EXPECT_EQ(StripLeadingSpaces("   "), "   ");
    EXPECT_EQ(StripLeadingSpaces("  a b "), "a b ");
    EXPECT_EQ(StripLeadingSpaces("\ta"), "\ta");
}

TEST(TextHelpers, IsBlankLineOnlySpaces) {
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine("   "));
    // Only the space counts as blank, so a tab makes the line non-blank.
    EXPECT_FALSE(IsBlankLine(" \t"));
    EXPECT_FALSE(IsBlankLine(" x"));
}

TEST(LineList, SplitsAtEveryBreakKind) {
    using std::string_literals::operator""s;
    // A break at the very end adds no empty line after it.
    EXPECT_EQ(LinesFromText("a\r\nb\rc\nd"), (LineList{"a", "b", "c", "d"}));
    EXPECT_EQ(LinesFromText("a\r\n"), (LineList{"a"}));
    EXPECT_EQ(LinesFromText("a\n\r"), (LineList{"a", ""}));   // LF then CR: two breaks
    EXPECT_EQ(LinesFromText("\r\n\r\n"), (LineList{"", ""}));
    EXPECT_EQ(LinesFromText("a\0b\r\nc"s), (LineList{"a"}));  // a zero byte ends the text
    EXPECT_EQ(LinesFromText(""), LineList{});
    // Every line, the last too, is ended with CRLF.
    EXPECT_EQ(LinesToText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(LinesToText({}), "");
}

TEST(Numbers, DecimalTextWritesWhatToStringWrites) {
    // Values on both sides of the 16-bit and 32-bit limits, up to the 64-bit maximum.
    for (const std::uint64_t v : {0ull, 9ull, 10ull, 65535ull, 65536ull, 4294967295ull, 4294967296ull,
                                  10000000000000000000ull, 18446744073709551615ull})
        EXPECT_EQ(DecimalText(v), std::to_string(v));
    for (const std::int64_t v : {std::int64_t{-1}, std::int64_t{-10}, std::int64_t{-2147483648LL},
                                 std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(DecimalText(v), std::to_string(v));
    EXPECT_EQ(DecimalText(-7), "-7");
    EXPECT_EQ(DecimalText(std::size_t{42}), "42");
    EXPECT_EQ(DecimalText(static_cast<unsigned char>(200)), "200");
}

TEST(Numbers, DivideSmallAsTheCompilerDivides) {
    for (const std::uint64_t v : {0ull, 1ull, 65535ull, 4294967295ull, 4294967296ull, 133790000000000000ull,
                                  18446744073709551615ull})
        for (const std::uint32_t d : {1u, 3u, 10u, 1000u, 10000u, 65535u}) {
            std::uint32_t rest = 0;
            // The quotient is returned and the remainder written to rest.
            EXPECT_EQ(DivideSmall(v, d, rest), v / d) << v << " / " << d;
            EXPECT_EQ(rest, v % d) << v << " % " << d;
        }
}

TEST(AnsiCase, Windows1252Upper) {
    // Bytes such as \xf7, \xdf and \xb5 have no upper form here and stay as they are.
    EXPECT_EQ(UpperAnsi("abz\xe9\xff\x9a\xf7\xdf\xb5"), "ABZ\xc9\x9f\x8a\xf7\xdf\xb5");
    // The edges of each range, and bytes next to them that stay as they are.
    EXPECT_EQ(UpperAnsi("`{@[\xe0\xfe\xdf\x9c\x9e\x9b\x9d\x8a\xc0"), "`{@[\xc0\xde\xdf\x8c\x8e\x9b\x9d\x8a\xc0");
    EXPECT_TRUE(SameTextAnsi("Caf\xe9", "CAF\xc9"));
    // Only a to z change; \xe9 is kept.
    EXPECT_EQ(UpperAscii("a\xe9z"), "A\xe9Z");
}

} // namespace
} // namespace pellix
