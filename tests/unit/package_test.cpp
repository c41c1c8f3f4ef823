#include <gtest/gtest.h>

#include "common/Package.h"

namespace pellix {
namespace {

TEST(Scrambler, AsciiTextStoredAsScrambledBytesPlusCrLf) {
    LineList lines{"hello", "world"};
    std::string stored = MakeTextResource(lines, PackageKey);
    ASSERT_EQ(stored.size(), LinesToText(lines).size() + 2);
    EXPECT_EQ(stored.substr(stored.size() - 2), "\r\n");
    EXPECT_EQ(stored.find_first_of("\r\n"), stored.size() - 2);
    // Part of the stored form is also what the line-list step would produce.
    EXPECT_EQ(LinesToText(ScrambleText(lines, PackageKey)), stored);
    EXPECT_EQ(UnscrambleText(stored, PackageKey), lines);
}

TEST(Scrambler, WrapsAt255) {
    std::string key = "\x05";
    EXPECT_EQ(ScrambleBytes("\xff", key), "\x05");
    EXPECT_EQ(ScrambleBytes(std::string(1, char(256 - 5)), key), "\x01");
    EXPECT_EQ(UnscrambleBytes("\x05", key), "\xff");
}

TEST(Scrambler, EveryByteRoundTripsEvenWhenItScramblesToABreak) {
    // Bytes of 138 and more can meet the key and come out as CR or LF; the stored form must
    // still decode to the source.
    std::string all;
    for (int rep = 0; rep < 3; ++rep)
        for (int b = 1; b < 256; ++b)
            if (b != '\r' && b != '\n') all += static_cast<char>(b);
    LineList lines{all, "Caf\xe9 \xe0 la cr\xe8me", "\xff\xfe\xfd", ""};
    std::string stored = MakeTextResource(lines, PackageKey);
    EXPECT_EQ(stored.find('\0'), std::string::npos);
    EXPECT_EQ(UnscrambleText(stored, PackageKey), lines);
}

TEST(Scrambler, DescriptionWhoseScrambledFormHoldsCrAndLf) {
    // With the key's first byte k, 268 - k scrambles to CR and 265 - k to LF: accented letters
    // of a description. The stored bytes keep them, and the description reads back whole.
    const auto k = static_cast<unsigned char>(PackageKey[0]);
    // Bytes 0 and 10 meet the same key byte.
    std::string info;
    info += static_cast<char>(268 - k);
    info += "t\xe9 \xe0 la p";
    info += static_cast<char>(265 - k);
    info += "lage\r\nMod\r\nAuthor";
    ASSERT_GE(static_cast<unsigned char>(info[0]), 138);
    const std::string stored = MakeTextResourceFromText(info, PackageKey);
    EXPECT_EQ(stored[0], '\r');
    EXPECT_EQ(stored[10], '\n');
    EXPECT_EQ(stored.size(), info.size() + 2);
    EXPECT_EQ(UnscrambleText(stored, PackageKey), LinesFromText(info));
}

TEST(CompiledLine, LayoutAndReadableForm) {
    std::string line = MakeCompiledLine(opcode::AddFileImgReplace, {"models\\my.img", "3"});
    EXPECT_EQ(line, "011\x08models\\my.img\x08" "3");
    auto parts = SplitCompiledLine(line);
    EXPECT_EQ(parts.opcode, "011");
    EXPECT_EQ(parts.fields, (std::vector<std::string>{"models\\my.img", "3"}));
    EXPECT_EQ(ReadableCompiledLine(line), "011 | models\\my.img | 3");
    EXPECT_EQ(SplitCompiledLine("20\x08" "f\x08\x08" "2").fields,
              (std::vector<std::string>{"f", "", "2"}));
}

TEST(Crc32, KnownValue) {
    EXPECT_EQ(Crc32Text(Crc32("123456789")), "CBF43926");
    EXPECT_EQ(Crc32("6789", Crc32("12345")), Crc32("123456789"));
}

} // namespace
} // namespace pellix
