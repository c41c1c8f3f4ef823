/*
 * Tests compressed packages end to end. One installer is built once for the whole suite from five
 * files, read back from disk and opened through PeResourceSource, and every test shares that image
 * through the fixture's static members. The first test checks the block layout and that files
 * unpack exactly in any order. The second flips or cuts bytes in a copy of the image and checks
 * that only the file over a damaged block is refused, before any of its bytes reach the sink. The
 * last checks that PackedLocator decoding rejects inconsistent or out-of-bound layouts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "authoring/core/Builder.h"
#include "authoring/core/DefaultIcon.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "authoring/core/Packer.h"
#include "authoring/core/PeResourceSource.h"
#include "common/Package.h"
#include "installer/core/PackageLoader.h"

namespace pellix {
namespace {

namespace fs = std::filesystem;

// Keeps the builder's status lines, so a test can look for the Packed report.
struct Quiet final : BuildReporter {
    std::vector<std::string> lines;
    void AddStatus(std::string_view M) override { lines.emplace_back(M); }
};

// Gathers every block handed on into one string, for comparison with the source file.
struct Collect final : BlockSink {
    std::string bytes;
    Status Put(std::span<const std::uint8_t> B) override {
        bytes.append(reinterpret_cast<const char*>(B.data()), B.size());
        return Success();
    }
};

// A seeded generator makes the bytes the same on each run. Random bytes do not pack, which yields
// a stored block.
std::string Noise(std::size_t Size, unsigned Seed) {
    std::mt19937 rng(Seed);
    std::string s(Size, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

// Text that packs well and spans two blocks.
std::string LongText() {
    std::string s;
    // Repeats numbered lines until the text exceeds one pack block by 500000 bytes, so it must
    // span two blocks.
    for (int i = 0; s.size() < kPackBlockSize + 500'000; ++i)
        s += "1700.0, 4.0, 0.85, SUNSHINE" + std::to_string(i % 977) + ", " + std::to_string(i) + "\r\n";
    return s;
}

class PackedTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A folder of this process's own: ctest runs the tests of this suite side by side.
        dir = fs::temp_directory_path() / ("pellix_packed_test_" + std::to_string(std::random_device{}()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Five files: short text, long text, an empty file, noise and a short tail. Each file's
        // index in this list is its file table index.
        contents = {"small", LongText(), "", Noise(300'000, 1), "tail of the mod"};
        BuildInput in;
        in.CodeLines = {"addFile dir rep \"mods\", 0"};
        for (std::size_t n = 0; n < contents.size(); ++n) {
            const fs::path p = dir / ("file" + std::to_string(n) + ".bin");
            std::ofstream(p, std::ios::binary) << contents[n];
            in.Files.push_back({p.string(), static_cast<std::int64_t>(contents[n].size())});
        }
        in.ModInfo = "About.";
        in.ModName = "Mod";
        in.AuthorName = "Me";
        in.TitleImagePath = "(none)";
        const auto icon = DefaultIconFile();
        in.IconFile.assign(icon.begin(), icon.end());
        in.OutputFileName = dir / "setup.exe";
        in.Compress = true;
        Quiet q;
        auto out = BuildInstaller(in, q);
        ASSERT_TRUE(out.ok()) << out.error().message;
        built = *out;
        status = q.lines;
        // The built file is read back whole; the later tests open this copy and spoil copies of
        // it.
        auto bytes = pe::ReadFileBytes(in.OutputFileName);
        ASSERT_TRUE(bytes.ok());
        image = *bytes;
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    static inline fs::path dir;
    static inline std::vector<std::string> contents;
    static inline BuildOutput built;
    static inline std::vector<std::string> status;
    static inline Bytes image;
};

TEST_F(PackedTest, EveryFileUnpacksByteForByteInAnyOrder) {
    EXPECT_TRUE(built.Compressed);
    // The pack must stay under a quarter of the contents plus room for the 300000 noise bytes,
    // which are kept stored.
    EXPECT_LT(built.PackedBytes, built.ContentsBytes / 4 + 300'000);
    EXPECT_TRUE(std::any_of(status.begin(), status.end(), [](auto& l) { return l.starts_with("Packed "); }));
    auto src = PeResourceSource::FromBytes(image);
    ASSERT_TRUE(src.ok());
    // In the packed form, neither the contents nor the locator is an RCDATA resource, yet the
    // package still loads.
    EXPECT_FALSE((*src)->Find(kRtRcData, kResContents));
    EXPECT_FALSE((*src)->Find(kRtRcData, kResLocator));
    auto pkg = LoadPackage(**src);
    ASSERT_TRUE(pkg.ok()) << pkg.error().message;
    EXPECT_EQ(pkg->Form, PackageForm::Compressed);
    ASSERT_EQ(pkg->FileTable.size(), contents.size());
    // The text spans two packed blocks; the noise gets a stored block of its own, and so does a
    // tail too short to pack.
    std::vector<BlockMethod> methods;
    for (const auto& b : pkg->Blocks) methods.push_back(b.Block.Method);
    EXPECT_EQ(methods, (std::vector<BlockMethod>{BlockMethod::Lzma, BlockMethod::Lzma, BlockMethod::Stored,
                                                 BlockMethod::Stored}));
    std::vector<std::uint8_t> block(65536);
    // Files are read out of order and some twice, so no read may depend on the one before it.
    for (std::size_t n : {4, 1, 0, 3, 2, 1, 4}) {
        Collect c;
        ASSERT_TRUE(ReadPackagedFile(*pkg, pkg->FileTable[n], block, c).ok()) << n;
        EXPECT_TRUE(c.bytes == contents[n]) << "file " << n;
    }
    // At most one unpacked block is held.
    EXPECT_LE(pkg->Unpacked.Capacity, kPackBlockSize);
}

TEST_F(PackedTest, DamageIsFoundBeforeAnyByteOfTheFileIsHandedOn) {
    auto intact = PeResourceSource::FromBytes(image);
    auto loaded = LoadPackage(**intact);
    ASSERT_TRUE(loaded.ok());
    // The contents take the last ContentsSize bytes of the image. A block's place in the file is
    // therefore the image size minus that length plus its PackedOffset.
    const std::size_t length = loaded->ContentsSize;
    auto placeOf = [&](std::size_t Block) {
        return static_cast<std::size_t>(image.size() - length + loaded->Blocks[Block].PackedOffset);
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        std::size_t file; // the file refused; -1: the package does not load
        const char* message;
    };
    const std::vector<Case> cases = {
        // The text's second block: its first block is fine, yet nothing of the file comes out.
        {"a byte of a packed block", [&](Bytes& b) { b[placeOf(1) + 100] ^= 1; }, 1, "is damaged: a packed block has CRC-32"},
        {"a byte of a stored block", [&](Bytes& b) { b[placeOf(2) + 7] ^= 0x80; }, 3, "is damaged: a packed block has CRC-32"},
        {"the last byte", [](Bytes& b) { b.back() ^= 1; }, 4, "is damaged"},
        {"cut off", [&](Bytes& b) { b.resize(b.size() - length + length / 10); }, std::size_t(-1), "cut off"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so damage never carries over from one case to the next.
        Bytes spoilt = image;
        c.spoil(spoilt);
        auto src = PeResourceSource::FromBytes(spoilt);
        ASSERT_TRUE(src.ok()) << c.what;
        auto pkg = LoadPackage(**src);
        if (c.file == std::size_t(-1)) {
            ASSERT_FALSE(pkg.ok()) << c.what;
            EXPECT_NE(pkg.error().message.find(c.message), std::string::npos) << pkg.error().message;
            continue;
        }
        ASSERT_TRUE(pkg.ok()) << c.what;
        std::vector<std::uint8_t> block(1 << 20);
        for (std::size_t n = 0; n < pkg->FileTable.size(); ++n) {
            Collect sink;
            auto read = ReadPackagedFile(*pkg, pkg->FileTable[n], block, sink);
            // Only the file over the damaged block fails; the others still read in full.
            EXPECT_EQ(read.ok(), n != c.file) << c.what << ", file " << n;
            if (n == c.file) {
                // Nothing of the refused file reached the sink, not even from its intact first
                // block.
                EXPECT_EQ(sink.bytes.size(), 0u) << c.what;
                EXPECT_NE(read.error().message.find(c.message), std::string::npos) << read.error().message;
            }
        }
    }
}

TEST(PackedLocator, RefusesWhatNoInstallerCanUnpack) {
    PackedLocator good;
    // Length 110 is the packed sizes 100 plus 10. The file sizes 600 plus 410 equal the unpacked
    // sizes 1000 plus 10.
    good.Length = 110;
    good.Blocks = {{100, 1000, 7, BlockMethod::Lzma, {93, 0, 0, 1, 0}}, {10, 10, 9, BlockMethod::Stored, {}}};
    good.Files = {{600, 1}, {410, 2}};
    PackedLocator out;
    std::string why;
    ASSERT_TRUE(DecodePackedLocator(AsBytes(EncodePackedLocator(good)), out, why)) << why;
    EXPECT_EQ(out.Blocks.size(), 2u);
    EXPECT_EQ(out.Files[1].Size, 410u);
    EXPECT_EQ(out.Blocks[0].Props[0], 93);

    struct Case {
        const char* what;
        std::function<void(PackedLocator&)> spoil;
    };
    // Each spoil breaks one rule and keeps the rest consistent. The empty block and the short
    // stored block both adjust Length to match, and 411 makes the files one byte longer than the
    // 1010 unpacked bytes.
    const std::vector<Case> cases = {
        {"stored block that packs", [](PackedLocator& l) { l.Blocks[1].PackedSize = 9, l.Length = 109; }},
        {"dictionary above the bound", [](PackedLocator& l) { l.Blocks[0].Props[4] = 0x10; }},
        {"properties out of range", [](PackedLocator& l) { l.Blocks[0].Props[0] = 225; }},
        // lc 8, lp 0: tables of 3 KB * 2^8 that pellixc never asks for.
        {"more literal bits than pellixc writes", [](PackedLocator& l) { l.Blocks[0].Props[0] = 8; }},
        {"block above the bound", [](PackedLocator& l) { l.Blocks[0].UnpackedSize = kMaxPackedBlock + 1; }},
        {"empty block", [](PackedLocator& l) { l.Blocks[1] = {0, 0, 0, BlockMethod::Stored, {}}, l.Length = 100; }},
        {"length past the blocks", [](PackedLocator& l) { l.Length = 111; }},
        {"files longer than the blocks", [](PackedLocator& l) { l.Files[1].Size = 411; }},
    };
    for (const Case& c : cases) {
        PackedLocator bad = good;
        c.spoil(bad);
        // The bad locator goes through encoding and decoding, so the checks exercised are those of
        // DecodePackedLocator.
        EXPECT_FALSE(DecodePackedLocator(AsBytes(EncodePackedLocator(bad)), out, why)) << c.what;
    }
    std::string unknown = EncodePackedLocator(good);
    unknown[kPackedHeaderSize + 12] = 2; // a method this installer does not know
    EXPECT_FALSE(DecodePackedLocator(AsBytes(unknown), out, why));
    // A locator one byte short is refused as well.
    EXPECT_FALSE(DecodePackedLocator(AsBytes(unknown.substr(0, unknown.size() - 1)), out, why));
}

} // namespace
} // namespace pellix
