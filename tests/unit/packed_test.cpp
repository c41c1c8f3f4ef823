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

#include "LzmaEnc.h"

namespace pellix {
namespace {

namespace fs = std::filesystem;

struct Quiet final : BuildReporter {
    std::vector<std::string> lines;
    void AddStatus(std::string_view M) override { lines.emplace_back(M); }
};

struct Collect final : BlockSink {
    std::string bytes;
    Status Put(std::span<const std::uint8_t> B) override {
        bytes.append(reinterpret_cast<const char*>(B.data()), B.size());
        return Success();
    }
};

std::string Noise(std::size_t Size, unsigned Seed) {
    std::mt19937 rng(Seed);
    std::string s(Size, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

// Text that packs well, longer than the 8 MB blocks of the first version.
std::string LongText() {
    std::string s;
    for (int i = 0; s.size() < (std::size_t(8) << 20) + 500'000; ++i)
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
    EXPECT_LT(built.PackedBytes, built.ContentsBytes / 4 + 300'000);
    EXPECT_TRUE(std::any_of(status.begin(), status.end(), [](auto& l) { return l.starts_with("Packed "); }));
    auto src = PeResourceSource::FromBytes(image);
    ASSERT_TRUE(src.ok());
    EXPECT_FALSE((*src)->Find(kRtRcData, kResContents));
    EXPECT_FALSE((*src)->Find(kRtRcData, kResLocator));
    auto pkg = LoadPackage(**src);
    ASSERT_TRUE(pkg.ok()) << pkg.error().message;
    EXPECT_EQ(pkg->Form, PackageForm::Compressed);
    ASSERT_EQ(pkg->FileTable.size(), contents.size());
    // The text and the short files share one solid stream; the noise is stored.
    std::vector<BlockMethod> methods;
    for (const auto& s : pkg->Streams) methods.push_back(s.Stream.Method);
    EXPECT_EQ(methods, (std::vector<BlockMethod>{BlockMethod::Lzma, BlockMethod::Stored}));
    EXPECT_TRUE(pkg->Blocks.empty());
    std::vector<std::uint8_t> block(65536);
    for (std::size_t n : {4, 1, 0, 3, 2, 1, 4}) {
        Collect c;
        ASSERT_TRUE(ReadPackagedFile(*pkg, pkg->FileTable[n], block, c).ok()) << n;
        EXPECT_TRUE(c.bytes == contents[n]) << "file " << n;
    }
    // The decoder holds the stream's dictionary, no more.
    ASSERT_TRUE(pkg->Solid.Decoders[0]);
    EXPECT_LE(pkg->Solid.Decoders[0]->RingSize(), kMaxSolidDictionaries);
}

TEST_F(PackedTest, DamageIsFoundBeforeAnyByteOfTheFileIsHandedOn) {
    auto intact = PeResourceSource::FromBytes(image);
    auto loaded = LoadPackage(**intact);
    ASSERT_TRUE(loaded.ok());
    const std::size_t length = loaded->ContentsSize;
    auto placeOf = [&](std::size_t Stream) {
        return static_cast<std::size_t>(image.size() - length + loaded->Streams[Stream].PackedOffset);
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        std::vector<std::size_t> refused; // empty: the package does not load
        const char* message;
    };
    const std::vector<Case> cases = {
        // One byte spoils every file of its solid stream, and none of them comes out.
        {"a byte of the packed stream", [&](Bytes& b) { b[placeOf(0) + 100] ^= 1; }, {0, 1, 4}, "is damaged: a packed stream has CRC-32"},
        {"a byte of a stored file", [&](Bytes& b) { b[placeOf(1) + 7] ^= 0x80; }, {3}, "is damaged: CRC-32"},
        {"the last byte", [](Bytes& b) { b.back() ^= 1; }, {3}, "is damaged"},
        {"cut off", [&](Bytes& b) { b.resize(b.size() - length + length / 10); }, {}, "cut off"},
    };
    for (const Case& c : cases) {
        Bytes spoilt = image;
        c.spoil(spoilt);
        auto src = PeResourceSource::FromBytes(spoilt);
        ASSERT_TRUE(src.ok()) << c.what;
        auto pkg = LoadPackage(**src);
        if (c.refused.empty()) {
            ASSERT_FALSE(pkg.ok()) << c.what;
            EXPECT_NE(pkg.error().message.find(c.message), std::string::npos) << pkg.error().message;
            continue;
        }
        ASSERT_TRUE(pkg.ok()) << c.what;
        std::vector<std::uint8_t> block(1 << 20);
        for (std::size_t n = 0; n < pkg->FileTable.size(); ++n) {
            const bool refused = std::find(c.refused.begin(), c.refused.end(), n) != c.refused.end();
            Collect sink;
            auto read = ReadPackagedFile(*pkg, pkg->FileTable[n], block, sink);
            EXPECT_EQ(read.ok(), !refused) << c.what << ", file " << n;
            if (refused) {
                EXPECT_EQ(sink.bytes.size(), 0u) << c.what;
                EXPECT_NE(read.error().message.find(c.message), std::string::npos) << read.error().message;
            }
        }
    }
}

// The installer file's contents, held in memory.
struct MemoryFile final : ContentReader {
    Bytes bytes;
    std::uint64_t Size() const override { return bytes.size(); }
    Status ReadAt(std::uint64_t Offset, std::span<std::uint8_t> Out) const override {
        if (Offset > bytes.size() || Out.size() > bytes.size() - Offset) return MakeError(ErrorKind::Io, "cut off");
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(Offset), Out.size(), Out.begin());
        return Success();
    }
};

void* TestAlloc(void*, size_t Size) { return ::operator new(Size); }
void TestFree(void*, void* Address) { ::operator delete(Address); }
ISzAlloc kTestAlloc = {TestAlloc, TestFree};

// A solid stream whose 64 KiB dictionary is far shorter than the stream, as a payload larger than
// the installer's dictionaries makes it: files longer than the ring, files the ring still holds
// when they are asked for again, and files it has left behind.
TEST(SolidStream, ServesFilesFromTheRingOrStartsAgain) {
    const std::vector<std::string> files = {LongText().substr(0, 300'000), "tiny", Noise(20'000, 3) + Noise(20'000, 3),
                                            LongText().substr(1000, 50'000), std::string(200'000, 'z')};
    std::string whole;
    for (const auto& f : files) whole += f;
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.dictSize = 1 << 16;
    Bytes packed(whole.size() + 4096);
    SizeT packedSize = packed.size(), propsSize = kLzmaPropsSize;
    PackedStream stream;
    stream.Method = BlockMethod::Lzma;
    ASSERT_EQ(LzmaEncode(packed.data(), &packedSize, reinterpret_cast<const Byte*>(whole.data()), whole.size(), &props,
                         stream.Props, &propsSize, 0, nullptr, &kTestAlloc, &kTestAlloc),
              SZ_OK);
    packed.resize(packedSize);
    stream.PackedSize = packed.size();
    stream.UnpackedSize = whole.size();
    stream.Crc = Crc32(std::span<const std::uint8_t>(packed), 0);

    MemoryFile file;
    file.bytes = packed;
    PackageState state;
    state.Form = PackageForm::Compressed;
    state.ContentsFile = &file;
    state.ContentsSize = packed.size();
    state.Streams.push_back({stream, 0, 0});
    std::uint64_t at = 0;
    for (std::size_t n = 0; n < files.size(); ++n) {
        TSizeRec rec;
        rec.FileSize = static_cast<std::uint32_t>(files[n].size());
        rec.FileIndex = static_cast<std::int32_t>(n);
        rec.FileName = "f" + std::to_string(n);
        rec.Offset = at;
        rec.Crc = Crc32(files[n], 0);
        rec.HasCrc = true;
        at += files[n].size();
        state.FileTable.push_back(rec);
    }
    std::vector<std::uint8_t> block(4096);
    // 3 then 1: behind the decoder but still in its ring; 0 after 4: left behind, so the stream
    // starts again.
    for (std::size_t n : {2, 3, 1, 4, 0, 0, 4, 2}) {
        Collect c;
        auto read = ReadPackagedFile(state, state.FileTable[n], block, c);
        ASSERT_TRUE(read.ok()) << "file " << n << ": " << read.error().message;
        EXPECT_TRUE(c.bytes == files[n]) << "file " << n;
    }
    EXPECT_EQ(state.Solid.Decoders[0]->RingSize(), 1u << 16);

    // A file longer than the ring goes on as it is unpacked, but its last run only once the
    // whole file matched its CRC-32.
    state.FileTable[0].Crc ^= 1;
    Collect c;
    auto read = ReadPackagedFile(state, state.FileTable[0], block, c);
    ASSERT_FALSE(read.ok());
    EXPECT_LT(c.bytes.size(), files[0].size());
    // A file the ring holds whole goes on only once it matched.
    state.FileTable[3].Crc ^= 1;
    Collect none;
    EXPECT_FALSE(ReadPackagedFile(state, state.FileTable[3], block, none).ok());
    EXPECT_EQ(none.bytes.size(), 0u);
}

// Installers of the first version, which cut the files into blocks packed on their own, still
// unpack: a file across an LZMA block and a stored one, and files read in any order.
TEST(PackedBlocks, TheFirstVersionStillUnpacks) {
    const std::vector<std::string> files = {LongText().substr(0, 70'000), "tiny", Noise(30'000, 5)};
    std::string whole;
    for (const auto& f : files) whole += f;
    const std::size_t cut = 60'000; // the first block ends inside file 0
    CLzmaEncProps props;
    LzmaEncProps_Init(&props);
    props.dictSize = 1 << 16;
    Bytes packed(cut + 4096);
    SizeT packedSize = packed.size(), propsSize = kLzmaPropsSize;
    PackedBlock lzma;
    lzma.Method = BlockMethod::Lzma;
    ASSERT_EQ(LzmaEncode(packed.data(), &packedSize, reinterpret_cast<const Byte*>(whole.data()), cut, &props, lzma.Props,
                         &propsSize, 0, nullptr, &kTestAlloc, &kTestAlloc),
              SZ_OK);
    packed.resize(packedSize);
    lzma.PackedSize = static_cast<std::uint32_t>(packed.size());
    lzma.UnpackedSize = static_cast<std::uint32_t>(cut);
    lzma.Crc = Crc32(std::span<const std::uint8_t>(packed), 0);
    PackedBlock stored;
    stored.UnpackedSize = stored.PackedSize = static_cast<std::uint32_t>(whole.size() - cut);
    stored.Crc = Crc32(std::string_view(whole).substr(cut), 0);

    MemoryFile file;
    file.bytes = packed;
    file.bytes.insert(file.bytes.end(), whole.begin() + static_cast<std::ptrdiff_t>(cut), whole.end());
    PackageState state;
    state.Form = PackageForm::Compressed;
    state.ContentsFile = &file;
    state.ContentsSize = file.bytes.size();
    state.Blocks.push_back({lzma, 0, 0});
    state.Blocks.push_back({stored, lzma.PackedSize, cut});
    std::uint64_t at = 0;
    for (std::size_t n = 0; n < files.size(); ++n) {
        TSizeRec rec;
        rec.FileSize = static_cast<std::uint32_t>(files[n].size());
        rec.FileIndex = static_cast<std::int32_t>(n);
        rec.Offset = at;
        rec.Crc = Crc32(files[n], 0);
        rec.HasCrc = true;
        at += files[n].size();
        state.FileTable.push_back(rec);
    }
    std::vector<std::uint8_t> block(4096);
    for (std::size_t n : {2, 0, 1, 0}) {
        Collect c;
        auto read = ReadPackagedFile(state, state.FileTable[n], block, c);
        ASSERT_TRUE(read.ok()) << "file " << n << ": " << read.error().message;
        EXPECT_TRUE(c.bytes == files[n]) << "file " << n;
    }
}

TEST(PackedLocator, RefusesWhatNoInstallerCanUnpack) {
    PackedLocator good;
    good.Length = 110;
    good.Streams = {{100, 1000, 7, BlockMethod::Lzma, {93, 0, 0, 1, 0}}, {10, 10, 9, BlockMethod::Stored, {}}};
    good.Files = {{600, 1, 10}, {0, 5, 1010}, {390, 2, 610}, {10, 3, 0}, {10, 4, 1000}};
    PackedLocator out;
    std::string why;
    ASSERT_TRUE(DecodePackedLocator(AsBytes(EncodePackedLocator(good)), out, why)) << why;
    EXPECT_EQ(out.Version, kSolidVersion);
    EXPECT_EQ(out.Streams.size(), 2u);
    EXPECT_EQ(out.Files[2].Size, 390u);
    EXPECT_EQ(out.Files[2].Offset, 610u);
    EXPECT_EQ(out.Streams[0].Props[0], 93);

    struct Case {
        const char* what;
        std::function<void(PackedLocator&)> spoil;
    };
    const std::vector<Case> cases = {
        {"stored stream that packs", [](PackedLocator& l) { l.Streams[1].PackedSize = 9, l.Length = 109; }},
        {"dictionaries above the bound", [](PackedLocator& l) {
             l.Streams[0].Props[4] = 0x02, l.Streams[0].UnpackedSize = kMaxSolidDictionaries + 1000;
             l.Files[3].Size += kMaxSolidDictionaries;
             for (auto& f : l.Files) if (f.Offset >= 10) f.Offset += kMaxSolidDictionaries;
         }},
        {"more literal bits than pellixc writes", [](PackedLocator& l) { l.Streams[0].Props[0] = 8; }},
        {"properties out of range", [](PackedLocator& l) { l.Streams[0].Props[0] = 225; }},
        {"empty stream", [](PackedLocator& l) { l.Streams[1] = {0, 0, 0, BlockMethod::Stored, {}}, l.Length = 100; }},
        {"length past the streams", [](PackedLocator& l) { l.Length = 111; }},
        {"files overlapping", [](PackedLocator& l) { l.Files[2].Offset = 600; }},
        {"a file across two streams", [](PackedLocator& l) {
             l.Files[0].Size = 595, l.Files[2] = {400, 2, 605}, l.Files[4] = {5, 4, 1005};
         }},
        {"a gap between files", [](PackedLocator& l) { l.Files[2].Size = 389; }},
        {"a file past the end", [](PackedLocator& l) { l.Files[4].Offset = 1001; }},
    };
    for (const Case& c : cases) {
        PackedLocator bad = good;
        c.spoil(bad);
        EXPECT_FALSE(DecodePackedLocator(AsBytes(EncodePackedLocator(bad)), out, why)) << c.what;
    }
    std::string unknown = EncodePackedLocator(good);
    unknown[kPackedHeaderSize + 20] = 2; // a method this installer does not know
    EXPECT_FALSE(DecodePackedLocator(AsBytes(unknown), out, why));
    EXPECT_FALSE(DecodePackedLocator(AsBytes(unknown.substr(0, unknown.size() - 1)), out, why));
    std::string future = EncodePackedLocator(good);
    future[4] = 3;
    EXPECT_FALSE(DecodePackedLocator(AsBytes(future), out, why));

    // The first version's blocks are still read, within the 8 MB blocks pellixc wrote.
    PackedLocator blocks;
    blocks.Version = kPackedVersion;
    blocks.Length = 110;
    blocks.Blocks = {{100, 1000, 7, BlockMethod::Lzma, {93, 0, 0, 1, 0}}, {10, 10, 9, BlockMethod::Stored, {}}};
    blocks.Files = {{600, 1}, {410, 2}};
    ASSERT_TRUE(DecodePackedLocator(AsBytes(EncodePackedLocator(blocks)), out, why)) << why;
    EXPECT_EQ(out.Version, kPackedVersion);
    EXPECT_EQ(out.Files[1].Offset, 600u);
    for (const auto& spoil : std::vector<std::function<void(PackedLocator&)>>{
             [](PackedLocator& l) { l.Blocks[0].Props[4] = 0x10; },  // a 256 MiB dictionary
             [](PackedLocator& l) { l.Blocks[0].Props[0] = 8; },     // lc 8: the largest tables
             [](PackedLocator& l) { l.Blocks[0].UnpackedSize = kMaxPackedBlock + 1; }}) {
        PackedLocator bad = blocks;
        spoil(bad);
        EXPECT_FALSE(DecodePackedLocator(AsBytes(EncodePackedLocator(bad)), out, why));
    }
}

TEST(PackPlan, PutsAlikeFilesTogetherWithinTheSharedDictionary) {
    auto item = [](std::uint64_t Size, const char* Name, std::size_t Use, PackKind Kind = PackKind::Normal) {
        PackItem i;
        i.Size = Size, i.Name = Name, i.FirstUse = Use, i.Kind = Kind;
        return i;
    };
    constexpr std::uint64_t MB = 1 << 20;
    // A car pack in the author's order: each car's model, texture and settings together.
    const std::vector<PackItem> small = {item(3 * MB, "car0.dff", 0), item(MB, "car0.txd", 1), item(100, "car0.ini", 2),
                                         item(3 * MB, "car1.dff", 3), item(MB, "car1.TXD", 4), item(2 * MB, "noise.wav", 5, PackKind::Stored),
                                         item(0, "empty.txt", 6)};
    auto plan = PlanStreams(small);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].Files, (std::vector<std::size_t>{0, 3, 2, 1, 4}));
    EXPECT_EQ(plan[0].Dictionary, 12 * MB); // the smallest that holds the stream whole
    EXPECT_EQ(plan[1].Method, BlockMethod::Stored);
    EXPECT_EQ(plan[1].Files, (std::vector<std::size_t>{5}));
    const auto offsets = FileOffsets(plan, small);
    EXPECT_EQ(offsets[3], 3 * MB);
    EXPECT_EQ(offsets[6], 10 * MB + 100); // the empty file at the very end

    // A large pack: two streams cut where the extension changes, their dictionaries within the
    // installer's bound; the larger stream's files taken in the script's order in runs no longer
    // than its dictionary, sorted within each run.
    std::vector<PackItem> large;
    for (std::size_t n = 0; n < 6; ++n) {
        large.push_back(item(6 * MB, ("car" + std::to_string(n) + ".dff").c_str(), 20 - n));
        large.push_back(item(2 * MB, ("car" + std::to_string(n) + ".txd").c_str(), 2 * n));
    }
    plan = PlanStreams(large);
    ASSERT_EQ(plan.size(), 2u);
    std::uint64_t rings = 0;
    for (const auto& s : plan) {
        EXPECT_EQ(s.Method, BlockMethod::Lzma);
        rings += std::min<std::uint64_t>(s.Dictionary, s.Size);
    }
    EXPECT_LE(rings, kMaxSolidDictionaries);
    EXPECT_EQ(plan[0].Size, 36 * MB);
    EXPECT_EQ(plan[1].Files, (std::vector<std::size_t>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(plan[0].Dictionary, 12 * MB);
    EXPECT_EQ(plan[0].Files, (std::vector<std::size_t>{8, 10, 4, 6, 0, 2}));

    // Files of little but repeats: a fast stream of their own, whose small dictionary the
    // others give up.
    large.push_back(item(100 * MB, "padding.img", 30, PackKind::Fast));
    plan = PlanStreams(large);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_TRUE(plan[2].Fast);
    EXPECT_EQ(plan[2].Files, (std::vector<std::size_t>{12}));
    EXPECT_LE(plan[0].Dictionary + plan[1].Dictionary + plan[2].Dictionary, kMaxSolidDictionaries);
    EXPECT_EQ(plan[2].Dictionary, MB);
}

} // namespace
} // namespace pellix
