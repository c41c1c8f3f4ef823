/*
 * Exercises the project-file text format and the codec that stores it. Numbers print in a fixed
 * form with a decimal comma and at most fifteen significant digits. To encode, each text byte plus
 * a fraction taken from its position, minus a number derived from the key, becomes a decimal
 * token: nibbles for digits, 0xC for the comma, 0xD for the minus and 0xE for the end. Decoding
 * reverses this. BuildProjectText and ParseProjectText handle the line layout: header, name,
 * author, title, .files, .code, .modinfo sections and a trailer.
 */
#include <gtest/gtest.h>

#include <random>

#include "authoring/core/NumberText.h"
#include "authoring/core/ProjectFile.h"
#include "common/Package.h"

namespace pellix {
namespace {

Bytes ToBytes(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

// The tokens of an encoded file as hexadecimal text, split at the end letter.
std::vector<std::string> Tokens(const Bytes& file) {
    // The end nibble is the only one shown as 'E' in upper-case hex, so splitting at 'E' recovers
    // the tokens.
    std::string hex = HexEncode(std::string(file.begin(), file.end()));
    std::vector<std::string> tokens;
    std::size_t start = 0;
    for (std::size_t e; (e = hex.find('E', start)) != std::string::npos; start = e + 1)
        tokens.push_back(hex.substr(start, e - start));
    // Reaching exactly the end means the file's last nibble was an end nibble.
    EXPECT_EQ(start, hex.size());
    return tokens;
}

// The outer optional is empty when the key is refused (the empty key); the inner Result carries
// format or number-conversion errors.
Result<std::string> Decode(const Bytes& file, std::string_view key = PackageKey) {
    auto r = DecodeProjectStream(file, key);
    EXPECT_TRUE(r.has_value());
    return *r;
}

// ---- number texts

struct FormatCase {
    long double value;
    const char* text;
};
// Lets gtest print a case by its expected text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.text; }
class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// The cases show: at most fifteen significant digits, no exponent at any size, no trailing zeros
// or comma, and -0 printed as "0". For example 123456789012345678 rounds to fifteen digits and
// then fills with zeros to 123456789012346000.
TEST_P(FormatNumberTest, FifteenDigitsFixedFormWithComma) {
    EXPECT_EQ(FormatNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTest, ::testing::Values(
    FormatCase{3.25L, "3,25"}, FormatCase{-602.9L, "-602,9"}, FormatCase{42.0L, "42"},
    FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"}, FormatCase{0.1L, "0,1"},
    FormatCase{0.1L + 0.2L, "0,3"}, FormatCase{1.0L / 3, "0,333333333333333"},
    FormatCase{2.0L / 3, "0,666666666666667"}, FormatCase{-1000.0L / 3, "-333,333333333333"},
    FormatCase{9.9999999999999999L, "10"}, FormatCase{0.000125L, "0,000125"},
    FormatCase{1e-7L, "0,0000001"}, FormatCase{-2.5e-20L, "-0,000000000000000000025"},
    FormatCase{1e20L, "100000000000000000000"},
    FormatCase{123456789012345678.0L, "123456789012346000"},
    FormatCase{255.1234567L, "255,1234567"}, FormatCase{4294967295.5L, "4294967295,5"}));

// Accepted: an optional leading minus, digits, and at most one comma with digits on both sides.
// Blanks, a plus sign, a dot, a lone sign and repeated signs or commas are all rejected.
TEST(ReadNumberText, AcceptsNumberTextsOnly) {
    long double v = 0;
    EXPECT_TRUE(ReadNumberText("3,25", v));
    EXPECT_EQ(v, 3.25L);
    EXPECT_TRUE(ReadNumberText("-602,90", v));
    EXPECT_EQ(v, -602.9L);
    EXPECT_TRUE(ReadNumberText("42", v));
    EXPECT_EQ(v, 42.0L);
    EXPECT_TRUE(ReadNumberText("0,000000000000000000025", v));
    EXPECT_EQ(FormatNumberText(v), "0,000000000000000000025");
    for (const char* bad : {"", "-", ",", "1,2,3", "1-2", "--1", "1A", " 1", "1 ", "+1", "1.5"})
        EXPECT_FALSE(ReadNumberText(bad, v)) << '"' << bad << '"';
}

TEST(ReadNumberText, FormatThenReadIsStable) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit and scaling by 2^-64 gives a mantissa in [0.5, 1); the power of ten
        // spans 10^-10 to 10^19, with a random sign.
        long double v = std::ldexp(static_cast<long double>(rng() | (1ULL << 63)), -64) *
                        std::pow(10.0L, static_cast<int>(rng() % 30) - 10);
        if (rng() & 1) v = -v;
        long double back = 0;
        const std::string text = FormatNumberText(v);
        ASSERT_TRUE(ReadNumberText(text, back)) << text;
        // Only format, read, format is required to be a fixed point; the read value itself may
        // differ from v in digits beyond fifteen.
        EXPECT_EQ(FormatNumberText(back), text);
    }
}

// ---- hexadecimal helpers and the key number

TEST(Hex, EncodeDecodeValue) {
    // HexEncode writes upper-case digits, while HexDecode and HexValue also accept lower-case
    // ones.
    EXPECT_EQ(HexEncode(std::string("\x00\xff" "A", 3)), "00FF41");
    EXPECT_EQ(HexDecode("41ff"), "A\xff");
    EXPECT_EQ(HexDecode("41f"), "A\x0f"); // a final single digit makes one character
    EXPECT_EQ(HexValue("ff"), 255);
    EXPECT_EQ(HexValue("1g"), 16); // a non-digit counts as 0
    EXPECT_EQ(HexValue(""), 0);
}

TEST(KeyNumber, AbsoluteLeftToRightDifference) {
    // The empty key gives -1, and both encoding and decoding refuse it.
    EXPECT_EQ(KeyNumber(""), -1.0L);
    // One byte of 1 at position 1 plus the position fraction 0,1 gives 1,1, which every "\x01"-key
    // example below subtracts.
    EXPECT_EQ(FormatNumberText(KeyNumber("\x01")), "1,1");
    EXPECT_EQ(FormatNumberText(KeyNumber("AB")), "1,1");   // |65,1 - 66,2|
    EXPECT_EQ(FormatNumberText(KeyNumber(PackageKey)), "700,4");
    EXPECT_FALSE(EncodeProjectStream("x", "").has_value());
    EXPECT_FALSE(DecodeProjectStream(ToBytes({0x42, 0xC0, 0x0E}), "").has_value());
}

// ---- token forms. With the key "\x01" the key number is 1,1, so byte b at position 1 gives
// w = b + 0,1 - 1,1 = b - 1.

TEST(Codec, TokenForms) {
    // 43 -> w = 42: no fraction, so ",0" is added; five digits end in a byte of 0 and the end.
    EXPECT_EQ(*EncodeProjectStream("+", "\x01"), ToBytes({0x42, 0xC0, 0x0E}));
    // 1 -> w = -4: the minus letter.
    EXPECT_EQ(*EncodeProjectStream("\x01", "\x05"), ToBytes({0xD4, 0xC0, 0x0E}));
    // position 2, byte 3 -> 3,2 - 1,1 = 2,1: an even token fills its last byte.
    Bytes two = *EncodeProjectStream("\x01\x03", "\x01");
    EXPECT_EQ(Tokens(two), (std::vector<std::string>{"0C0", "2C1"}));
    EXPECT_EQ(Bytes(two.begin() + 2, two.end()), ToBytes({0x2C, 0x1E}));
}

TEST(Codec, PositionsOneAndTenShareTheirFractionElevenDoesNot) {
    const std::string text(11, 'a');
    std::vector<std::string> tokens = Tokens(*EncodeProjectStream(text, "\x01"));
    ASSERT_EQ(tokens.size(), 11u);
    // Positions 1 and 10 both add the fraction 0,1 because the position's digits follow the comma,
    // while position 11 adds 0,11: 97,11 - 1,1 = 96,01.
    EXPECT_EQ(tokens[0], "96C00"); // 97,1 - 1,1 = 96, its odd token padded with a 0
    EXPECT_EQ(tokens[9], tokens[0]);
    EXPECT_EQ(tokens[10], "96C01"); // 97,11 - 1,1
}

TEST(Codec, EmptyTextAndEmptyFile) {
    // An empty text gives an empty file, and an empty file decodes to an empty text that lacks the
    // trailer.
    EXPECT_TRUE(EncodeProjectStream("", PackageKey)->empty());
    Result<std::string> r = Decode({});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->empty());
    EXPECT_FALSE(HasProjectTrailer(*r));
}

TEST(Codec, EveryByteAtEveryPositionRoundTrips) {
    // 2^17 bytes reach six-digit positions and every 10^k boundary below them.
    std::string text;
    // Text bytes cycle through 1 to 255, so every byte value meets every position up to 2^17.
    for (int i = 0; text.size() < (1u << 17); ++i) text += static_cast<char>(1 + i % 255);
    for (std::string_view key : {std::string_view(PackageKey), std::string_view("\x01"),
                                 std::string_view("\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6")}) {
        std::optional<Bytes> file = EncodeProjectStream(text, key);
        ASSERT_TRUE(file.has_value());
        Result<std::string> back = Decode(*file, key);
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_TRUE(*back == text);
    }
}

// Hand-made tokens read back as (value + key number) & 0xFF; 700,4 is PackageKey's number.
struct DecodeCase {
    const char* name;
    Bytes file;
    int byte; // -1: a number conversion error
};
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) { return os << c.name; }
class DecodeTokenTest : public ::testing::TestWithParam<DecodeCase> {};

// The cases show the decoded value is cut toward zero after adding 700,4. For example 3,25 + 700,4
// = 703,65 gives 703, and -702 + 700,4 = -1,6 gives -1, that is 0xFF. A sum beyond the 32-bit
// signed range is a NumberConversion error: 2147482947 + 700,4 still fits, one more does not.
TEST_P(DecodeTokenTest, ReadsOrFailsWithNumberConversion) {
    Result<std::string> r = Decode(GetParam().file);
    if (GetParam().byte < 0) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().kind, ErrorKind::NumberConversion);
    } else {
        ASSERT_TRUE(r.ok()) << r.error().message;
        EXPECT_EQ(*r, std::string(1, static_cast<char>(GetParam().byte)));
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, DecodeTokenTest, ::testing::Values(
    DecodeCase{"odd_token_zero_before_end", ToBytes({0x3C, 0x25, 0x0E}), (703) & 0xFF},
    DecodeCase{"even_token", ToBytes({0x3C, 0x2E}), (703) & 0xFF},
    DecodeCase{"minus_letter", ToBytes({0xD5, 0xC0, 0x0E}), (695) & 0xFF},
    DecodeCase{"minus_zero", ToBytes({0xD7, 0x01, 0xC0, 0x0E}), 0},      // -0,6 -> "-0"
    DecodeCase{"below_zero", ToBytes({0xD7, 0x02, 0xC0, 0x0E}), 0xFF},   // -1,6 -> -1
    DecodeCase{"int32_edge", ToBytes({0x21, 0x47, 0x48, 0x29, 0x47, 0xC0, 0x0E}),
               0xFF}, // 2147483647,4
    DecodeCase{"int32_overflow", ToBytes({0x21, 0x47, 0x48, 0x29, 0x48, 0xC0, 0x0E}), -1},
    DecodeCase{"huge", ToBytes({0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xCE}), -1},
    DecodeCase{"no_end_letter", ToBytes({0x3C, 0x25}), -1},
    DecodeCase{"remainder_after_token", ToBytes({0x3C, 0x2E, 0x30}), -1},
    DecodeCase{"empty_token", ToBytes({0xE3, 0xC2, 0x0E}), -1},
    DecodeCase{"two_commas", ToBytes({0x3C, 0xC2, 0x0E}), -1},
    DecodeCase{"misplaced_minus", ToBytes({0x3D, 0x2E}), -1},
    DecodeCase{"other_letter", ToBytes({0x3A, 0x2E}), -1},
    DecodeCase{"zero_bytes", ToBytes({0x00, 0x00}), -1}));

// Random files of 0 to 39 bytes may decode or fail, but each call must return.
TEST(Codec, ArbitraryBytesAlwaysEnd) {
    std::mt19937 rng(3);
    for (int i = 0; i < 3000; ++i) {
        Bytes b(rng() % 40);
        for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        (void)Decode(b); // must return, whatever it returns
    }
}

// ---- the project text

ProjectTextInput SampleInput() {
    ProjectTextInput in;
    in.ModName = "Sunshine Autos";
    in.AuthorName = "Vic";
    in.TitleImagePath = "C:\\mods\\title.bmp";
    in.FilePaths = {"C:\\mods\\car.dff", "C:\\mods\\car.txd"};
    in.ModInfo = "A new car.\r\nEnjoy.";
    in.CodeLines = {"createDir \"mods\\x\"", "", "addFile img rep \"models\\gta3.img\", 0   ",
                    "", ""};
    in.SavedStamp = "13.12.2026, 00:20:00";
    return in;
}

TEST(ProjectText, WriterLayout) {
    // Layout: four '#' header lines, then name, author and title, the .files paths, the .code
    // lines as given (trailing blanks kept), one extra empty line, .modinfo with the information
    // split at its line breaks, and the trailer line.
    const std::string text = BuildProjectText(SampleInput());
    EXPECT_EQ(text,
              "# Pellix Project File\r\n# Saved 13.12.2026, 00:20:00\r\n# Code page: Windows-1252\r\n"
              "# Made with Pellix, the Vice City mod installer maker\r\n"
              "Sunshine Autos\r\nVic\r\nC:\\mods\\title.bmp\r\n"
              ".files\r\nC:\\mods\\car.dff\r\nC:\\mods\\car.txd\r\n"
              ".code\r\ncreateDir \"mods\\x\"\r\n\r\naddFile img rep \"models\\gta3.img\", 0   \r\n"
              "\r\n\r\n\r\n"
              ".modinfo\r\nA new car.\r\nEnjoy.\r\ntamborix01\r\n");
    EXPECT_TRUE(HasProjectTrailer(text));
}

TEST(ProjectText, SaveAndReopenThroughTheCodec) {
    const ProjectTextInput in = SampleInput();
    // A full save and reopen: build, encode with the package key, decode, then parse.
    Result<std::string> decoded = Decode(*EncodeProjectStream(BuildProjectText(in), PackageKey));
    ASSERT_TRUE(decoded.ok());
    Result<ParsedProject> p = ParseProjectText(*decoded);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p->ModName, in.ModName);
    EXPECT_EQ(p->AuthorName, in.AuthorName);
    EXPECT_EQ(p->TitleImagePath, in.TitleImagePath);
    EXPECT_EQ(p->FilePaths, in.FilePaths);
    // Inner empty lines survive; trailing empty lines and trailing blanks do not.
    EXPECT_EQ(p->CodeText, "createDir \"mods\\x\"\r\n\r\naddFile img rep \"models\\gta3.img\", 0");
    EXPECT_EQ(p->ModInfoLines, (LineList{"A new car.", "Enjoy."}));
}

TEST(ProjectText, CompressionIsSaidOnTheSavedLineAndOffWhenNotSaid) {
    ProjectTextInput in = SampleInput();
    in.Compress = true;
    const std::string text = BuildProjectText(in);
    // The compress marker is appended to the "Saved" header line rather than added as a line, so
    // the header keeps four lines.
    EXPECT_NE(text.find("# Saved 13.12.2026, 00:20:00; compress the installer\r\n# Code page"), std::string::npos);
    Result<ParsedProject> on = ParseProjectText(text);
    ASSERT_TRUE(on.ok());
    EXPECT_TRUE(on->Compress);
    EXPECT_EQ(on->ModName, in.ModName); // the header keeps its four lines
    // A file written before the setting, or with it off, does not compress.
    Result<ParsedProject> off = ParseProjectText(BuildProjectText(SampleInput()));
    ASSERT_TRUE(off.ok());
    EXPECT_FALSE(off->Compress);
}

TEST(ProjectText, GameReleasesAreSaidOnTheSavedLineBeforeTheCompressMarker) {
    ProjectTextInput in = SampleInput();
    in.Compress = true;
    // The set is written in its own order ("1.0,steam") regardless of the order it was parsed
    // from, and before the compress marker.
    in.GameVersions = *ParseGameVersionSet("steam,1.0");
    const std::string text = BuildProjectText(in);
    // Where a reader that knows nothing of them skips them, and still finds the compress marker
    // at the line's end.
    EXPECT_NE(
        text.find(
            "# Saved 13.12.2026, 00:20:00; game releases 1.0,steam; compress the installer\r\n"
            "# Code page"),
        std::string::npos);
    Result<ParsedProject> p = ParseProjectText(text);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p->GameVersions, in.GameVersions);
    EXPECT_TRUE(p->Compress);
    EXPECT_EQ(p->ModName, in.ModName);
    in.Compress = false;
    p = ParseProjectText(BuildProjectText(in));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p->GameVersions, in.GameVersions);
    EXPECT_FALSE(p->Compress);
    // None declared: the text is as it always was, and reads back as any release.
    in.GameVersions = GameVersionSet();
    EXPECT_EQ(BuildProjectText(in).find("game releases"), std::string::npos);
    p = ParseProjectText(BuildProjectText(in));
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p->GameVersions.Empty());
    // A release this program does not know: any release, rather than a check nobody can see.
    std::string later = BuildProjectText(in);
    // Inserts an unknown release name into the Saved line; the whole set then reads back empty,
    // meaning any release, rather than a partial set.
    later.replace(later.find("\r\n# Code page"), 0, "; game releases 1.0,launcher");
    p = ParseProjectText(later);
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p->GameVersions.Empty());
}

TEST(ProjectText, EmptyProject) {
    ProjectTextInput in;
    // kNoTitleImage round-trips unchanged, and an empty ModInfo still writes one empty line.
    in.TitleImagePath = std::string(kNoTitleImage);
    Result<ParsedProject> p = ParseProjectText(BuildProjectText(in));
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p->FilePaths.empty());
    EXPECT_EQ(p->CodeText, "");
    EXPECT_EQ(p->ModInfoLines, LineList{""}); // an empty ModInfo gives one empty line
    EXPECT_EQ(p->TitleImagePath, kNoTitleImage);
}

struct TrailerCase {
    const char* name;
    std::string text;
    bool ok;
};
std::ostream& operator<<(std::ostream& os, const TrailerCase& c) { return os << c.name; }
class TrailerTest : public ::testing::TestWithParam<TrailerCase> {};
// The cases show the marker must be followed by exactly two characters of any kind, while a text
// of ten or eleven characters counts when it starts with the marker.
TEST_P(TrailerTest, Check) { EXPECT_EQ(HasProjectTrailer(GetParam().text), GetParam().ok); }

INSTANTIATE_TEST_SUITE_P(Variants, TrailerTest, ::testing::Values(
    TrailerCase{"with_crlf", "x\r\ntamborix01\r\n", true},
    TrailerCase{"any_two_after", "x\r\ntamborix01ab", true},
    TrailerCase{"no_break", "x\r\ntamborix01", false},
    TrailerCase{"two_breaks", "x\r\ntamborix01\r\n\r\n", false},
    TrailerCase{"lf_only", "x\r\ntamborix01\n", false},
    TrailerCase{"ten_chars", "tamborix01", true},
    TrailerCase{"eleven_chars", "tamborix01\r", true},
    TrailerCase{"short", "tambo", false},
    TrailerCase{"empty", "", false},
    TrailerCase{"other_version", "x\r\ntamborix02\r\n", false}));

std::string Text(const LineList& lines) { return LinesToText(lines); }

TEST(ProjectText, HashOnNameAuthorOrTitleDropsAllThree) {
    for (int line = 4; line <= 6; ++line) {
        // Indexes 0 to 3 are the header lines, 4 the name, 5 the author and 6 the title.
        LineList l{"h", "h", "#", "# c", "Name", "Author", "t.bmp", ".files", ".code", ".modinfo",
                   "", "tamborix01"};
        // A '#' on any one of these three lines clears all three, and the title falls back to
        // "(none)".
        l[line] = "#" + l[line];
        Result<ParsedProject> p = ParseProjectText(Text(l));
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p->ModName, "");
        EXPECT_EQ(p->AuthorName, "");
        EXPECT_EQ(p->TitleImagePath, "(none)");
    }
}

TEST(ProjectText, FileSectionSkipsBlankLinesKeepsLeadingSpaces) {
    Result<ParsedProject> p = ParseProjectText(
        Text({"h", "h", "#", "# c", "N", "A", "(none)", ".files", "", "a.dff", "   ", "  b.txd",
              "\tc", ".code", ".modinfo", "", "tamborix01"}));
    ASSERT_TRUE(p.ok());
    // Empty and whitespace-only lines are dropped, while a path's leading spaces or tab are kept.
    EXPECT_EQ(p->FilePaths, (std::vector<std::string>{"a.dff", "  b.txd", "\tc"}));
}

TEST(ProjectText, MarkersInsideTheCode) {
    auto parse = [](const std::string& codeLine) {
        ProjectTextInput in = SampleInput();
        in.CodeLines = {"first", codeLine, "last"};
        Result<ParsedProject> p = ParseProjectText(BuildProjectText(in));
        EXPECT_TRUE(p.ok());
        return p.ok() ? p.value() : ParsedProject{};
    };
    // ".modinfo" ends the code; the rest, the real marker and the real information follow it.
    ParsedProject m = parse(".modinfo");
    EXPECT_EQ(m.CodeText, "first");
    // The empty line between "last" and ".modinfo" is the extra line the writer puts after the
    // code.
    EXPECT_EQ(m.ModInfoLines, (LineList{"last", "", ".modinfo", "A new car.", "Enjoy."}));
    // ".code" moves the start of the code; the code before it falls into the file section.
    ParsedProject c = parse(".code");
    EXPECT_EQ(c.CodeText, "last");
    EXPECT_EQ(c.FilePaths,
              (std::vector<std::string>{"C:\\mods\\car.dff", "C:\\mods\\car.txd", ".code", "first"}));
    // ".files" empties the file section and stays in the code.
    ParsedProject f = parse(".files");
    EXPECT_TRUE(f.FilePaths.empty());
    EXPECT_EQ(f.CodeText, "first\r\n.files\r\nlast");
}

TEST(ProjectText, NotValid) {
    // A marker missing.
    EXPECT_EQ(ParseProjectText(Text({"h", "h", "#", "#", "N", "A", "T", ".files", ".code", "x",
                                     "tamborix01"}))
                  .error()
                  .kind,
              ErrorKind::Format);
    EXPECT_FALSE(ParseProjectText("").ok());
    // All three markers but fewer than seven lines: no header to read.
    EXPECT_FALSE(ParseProjectText(Text({".files", ".code", ".modinfo", "tamborix01"})).ok());
    // A zero byte ends the text.
    std::string zero = Text({"h", "h", "#", "#", "N", "A", "T", ".files"});
    zero += '\0';
    zero += Text({".code", ".modinfo", "", "tamborix01"});
    // The zero byte hides ".code" and ".modinfo" written after it, so the text lacks its markers.
    EXPECT_FALSE(ParseProjectText(zero).ok());
}

} // namespace
} // namespace pellix
