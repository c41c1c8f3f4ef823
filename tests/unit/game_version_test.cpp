// Telling the game's releases apart by gta-vc.exe's PE header, and the set of releases a mod
// supports.
#include <gtest/gtest.h>

#include "common/Bytes.h"
#include "common/GameVersion.h"
#include "installer/core/GameFinder.h"
#include "tests/fuzz/MemoryFileSystem.h"

namespace pellix {
namespace {

constexpr std::uint32_t kPeAt = 0x80;

// The head of a stand-in executable: an MZ stub naming a PE header, which holds only what the
// detection reads (signature, the 32-bit optional header's magic, entry point and image base).
Bytes StandInHead(std::uint32_t EntryPoint, std::uint32_t ImageBase = 0x400000,
                  std::uint16_t Magic = 0x10B) {
    Bytes head(1024, 0);
    head[0] = 'M';
    head[1] = 'Z';
    PutU32(&head[0x3C], kPeAt);
    head[kPeAt] = 'P';
    head[kPeAt + 1] = 'E';
    PutU16(&head[kPeAt + 4], 0x14C); // i386
    PutU16(&head[kPeAt + 24], Magic);
    PutU32(&head[kPeAt + 24 + 16], EntryPoint);
    PutU32(&head[kPeAt + 24 + 28], ImageBase);
    return head;
}

struct EntryCase {
    std::uint32_t EntryPoint;
    std::uint32_t ImageBase;
    GameVersion Expected;
};

class DetectGameVersionTest : public testing::TestWithParam<EntryCase> {};

TEST_P(DetectGameVersionTest, ByEntryPoint) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(DetectGameVersion(StandInHead(c.EntryPoint, c.ImageBase)), c.Expected)
        << std::hex << c.ImageBase << "+" << c.EntryPoint;
}

INSTANTIATE_TEST_SUITE_P(
    Releases, DetectGameVersionTest,
    testing::Values(EntryCase{0x267BF0, 0x400000, GameVersion::V1_0},
                    EntryCase{0x267C40, 0x400000, GameVersion::V1_1},
                    EntryCase{0x6402ED, 0x400000, GameVersion::Steam}, // as shipped, encrypted
                    EntryCase{0x266BA0, 0x400000, GameVersion::Steam}, // decrypted
                    EntryCase{0x6CD0A2, 0x400000, GameVersion::Japanese},
                    // The address decides, so an image based elsewhere starts somewhere else.
                    EntryCase{0x267BF0, 0x10000000, GameVersion::Unknown},
                    EntryCase{0x067BF0, 0x600000, GameVersion::V1_0},
                    EntryCase{0x267BF1, 0x400000, GameVersion::Unknown},
                    EntryCase{0, 0, GameVersion::Unknown},
                    EntryCase{0xFFFFFFFF, 0xFFFFFFFF, GameVersion::Unknown}));

TEST(DetectGameVersion, DamagedOrCutShortHeadersAreUnknown) {
    const Bytes good = StandInHead(0x267BF0);
    ASSERT_EQ(DetectGameVersion(good), GameVersion::V1_0);
    // Every cut before the image base's last byte.
    for (std::size_t n = 0; n < kPeAt + 24 + 32; ++n)
        EXPECT_EQ(DetectGameVersion(std::span(good.data(), n)), GameVersion::Unknown) << n;

    auto damaged = [&](auto Change) {
        Bytes b = good;
        Change(b);
        return DetectGameVersion(b);
    };
    EXPECT_EQ(damaged([](Bytes& b) { b[1] = 'X'; }), GameVersion::Unknown);
    EXPECT_EQ(damaged([](Bytes& b) { b[kPeAt + 1] = 'X'; }), GameVersion::Unknown);
    // The PE header said to lie far past the head, at its very end, or at the top of memory.
    for (std::uint32_t at : {0x7FFFFFFFu, 1022u, 1020u, 0xFFFFFFFCu, 0xFFFFFFFFu})
        EXPECT_EQ(damaged([at](Bytes& b) { PutU32(&b[0x3C], at); }), GameVersion::Unknown) << at;
    // A 64-bit image is no release of the game, whatever its entry point.
    EXPECT_EQ(DetectGameVersion(StandInHead(0x267BF0, 0x400000, 0x20B)), GameVersion::Unknown);
    // An empty gta-vc.exe, or a text.
    EXPECT_EQ(DetectGameVersion({}), GameVersion::Unknown);
    EXPECT_EQ(DetectGameVersion(AsBytes("MZ")), GameVersion::Unknown);
}

TEST(DetectGameVersion, ReadsTheExecutableThroughTheFileSystem) {
    fuzz::MemoryFileSystem fs;
    const Bytes head = StandInHead(0x267C40);
    // A whole executable: the header, then far more than the detection reads.
    std::string exe(head.begin(), head.end());
    exe.resize(3'088'896, '\x90');
    fs.Put("G:\\vc\\gta-vc.exe", exe);
    EXPECT_EQ(DetectGameVersionAt(fs, "G:\\vc\\gta-vc.exe"), GameVersion::V1_1);
    EXPECT_EQ(DetectGameVersionAt(fs, "G:\\none\\gta-vc.exe"), GameVersion::Unknown);
}

TEST(GameVersionNames, RoundTripAndNothingElse) {
    for (int n = 0; n < kGameVersionCount; ++n) {
        const auto v = static_cast<GameVersion>(n);
        EXPECT_EQ(GameVersionFromName(GameVersionName(v)), v);
    }
    EXPECT_EQ(GameVersionName(GameVersion::V1_0), "1.0");
    EXPECT_EQ(GameVersionName(GameVersion::Steam), "steam");
    EXPECT_EQ(GameVersionFromName("Steam"), std::nullopt);
    EXPECT_EQ(GameVersionFromName("1"), std::nullopt);
}

TEST(GameVersionSet, ParsesCommaListsAndAny) {
    struct Case {
        const char* Text;
        std::optional<std::string> Set; // as GameVersionSetText writes it
    };
    const Case cases[] = {
        {"1.0", "1.0"},
        {"1.1,1.0", "1.0,1.1"},
        {" steam , japanese ", "steam,japanese"},
        {"1.0,1.0", "1.0"},
        {"any", ""},
        {"", ""},
        {"unknown", std::nullopt},
        {"1.0,", std::nullopt},
        {"1.0,launcher", std::nullopt},
        {"any,1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto set = ParseGameVersionSet(c.Text);
        EXPECT_EQ(set ? std::optional(GameVersionSetText(*set)) : std::nullopt, c.Set) << c.Text;
    }
}

TEST(GameVersionSet, AllowsWhatItHoldsAndWhatIsNotRecognised) {
    GameVersionSet any;
    GameVersionSet only10;
    only10.Add(GameVersion::V1_0);
    for (int n = 0; n < kGameVersionCount; ++n) {
        const auto v = static_cast<GameVersion>(n);
        EXPECT_TRUE(any.Allows(v));
        EXPECT_EQ(only10.Allows(v), v == GameVersion::V1_0 || v == GameVersion::Unknown);
    }
}

} // namespace
} // namespace pellix
