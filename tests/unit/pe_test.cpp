/*
 * Exercises a PE reader (Image::Parse) and a resource writer (ResourceUpdate) that round-trip
 * resource edits. Helpers build a one-section image, run a Begin, Update/Delete, End session on it
 * and parse the result. The malformed cases start from Sample() and overwrite header or
 * resource-directory bytes at fixed file offsets. They expect a Format error whose message
 * contains a given phrase, and expect Begin to refuse the same bytes. Truncation and random-damage
 * loops require an input either to fail or to parse whole, and require whatever Begin accepts to
 * rebuild into an image that parses again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/pe/Pe.h"
#include "tests/support/MinimalPe.h"

namespace pellix::pe {
namespace {

// A zero checkSum gives an image whose header carries no checksum;
// CheckSumRecomputedOnlyWhenPresent passes 1 to get one that does.
Bytes MakePe(std::uint32_t checkSum = 0) { return fixtures::MinimalPe(checkSum); }

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Runs one whole writer session: Begin takes the image by move, the callback queues edits, and End
// produces the new bytes. A failing End is recorded without stopping the test, and empty bytes are
// returned so the caller's later checks fail visibly.
Bytes Edit(Bytes image, const std::function<void(ResourceUpdate&)>& edits) {
    auto u = ResourceUpdate::Begin(std::move(image));
    EXPECT_TRUE(u.ok()) << u.error().message;
    edits(*u);
    auto out = u->End();
    EXPECT_TRUE(out.ok()) << out.error().message;
    return out.ok() ? *out : Bytes{};
}

// A parse failure is recorded non-fatally and yields a default Image, so the caller's size or
// lookup checks then fail.
Image MustParse(const Bytes& b) {
    auto img = Image::Parse(b);
    EXPECT_TRUE(img.ok()) << img.error().message;
    return img.ok() ? std::move(img.value()) : Image();
}

// Copies the text view into an owned string so EXPECT_EQ compares contents and can print them.
std::string AsString(std::span<const std::uint8_t> s) { return std::string(AsText(s)); }

// The image with resources that the malformed cases start from: one type (RCDATA) with the
// name "A" and the id 5.
Bytes Sample() {
    return Edit(MakePe(), [](ResourceUpdate& u) {
        u.Update(kRtRcData, "A", 0, Text("first"));
        u.Update(kRtRcData, 5, 0, Text("second"));
    });
}
// File offsets in Sample(): the resource section starts at 0x400; root, its one entry, the type's
// name table (first entry "A"), and A's language table with its data entry.
constexpr std::size_t kRsrc = 0x400;

// Walks Sample()'s directory by first entries. Each directory has a 16-byte header, so its first
// entry's offset field sits at +20, and a set high bit marks a subdirectory offset relative to the
// section start. Root leads to the RCDATA name table, whose first entry is "A" because names sort
// before ids. That leads to A's language table, whose first entry has no high bit and points at
// the data entry: RVA at +0, size at +4.
std::size_t LeafOffset(const Bytes& b) {
    ByteView v(b);
    std::uint32_t nameDir = *v.U32(kRsrc + 20) & 0x7FFFFFFF;
    std::uint32_t langDir = *v.U32(kRsrc + nameDir + 20) & 0x7FFFFFFF;
    return kRsrc + *v.U32(kRsrc + langDir + 20);
}

// name becomes the generated test name; damage edits the valid sample in place; message only has
// to occur somewhere in the error text.
struct Malformed {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* message; // part of the error
};

class MalformedImage : public testing::TestWithParam<Malformed> {};

// The undamaged sample must parse first, so a failure here is due to the damage alone. The last
// check requires Begin to reject exactly what the reader rejects.
TEST_P(MalformedImage, GivesAClearError) {
    Bytes b = Sample();
    ASSERT_TRUE(Image::Parse(b).ok());
    GetParam().damage(b);
    auto img = Image::Parse(b);
    ASSERT_FALSE(img.ok());
    EXPECT_EQ(img.error().kind, ErrorKind::Format);
    EXPECT_NE(img.error().message.find(GetParam().message), std::string::npos) << img.error().message;
    EXPECT_FALSE(ResourceUpdate::Begin(b).ok());
}

// The PE signature sits at 0x40, the 20-byte COFF header follows at 0x44, so the optional header
// starts at 0x40 + 4 + 20 = 0x58. A PE32 optional header with 16 data directories is 96 + 16 * 8 =
// 224 bytes, so the first section header starts at kSec. Optional-header fields used below: +32
// SectionAlignment, +36 FileAlignment, +56 SizeOfImage, +64 CheckSum, +92 NumberOfRvaAndSizes, +96
// + 16 the resource directory RVA. Section-header fields: +8 VirtualSize, +12 VirtualAddress, +16
// SizeOfRawData, +20 PointerToRawData, +36 Characteristics.
const std::size_t kOpt = 0x58, kSec = 0x58 + 224;
// Each case damages one field. BadAlignment puts 0x300, not a power of two, in FileAlignment.
// SectionDataOverflows sets PointerToRawData to 0xFFFFFF00 so that offset plus size wraps 32 bits.
// DirectoryLoopsToRoot points the root's entry at offset 0 with the subdirectory bit set.
// DataEntryAtTypeLevel clears that bit so the root entry names a data entry at 0x30.
// EntryCountOverflows sets the root's id-entry count at +14 to 0xFFFF.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedImage,
    testing::Values(
        Malformed{"Empty", [](Bytes& b) { b.clear(); }, "too short"},
        Malformed{"NoMz", [](Bytes& b) { b[0] = 'X'; }, "no MZ"},
        Malformed{"PeOffsetPastEnd", [](Bytes& b) { PutU32(&b[0x3C], 0xFFFFFFF0); }, "past the end"},
        Malformed{"NoPeSignature", [](Bytes& b) { b[0x41] = 'X'; }, "no PE signature"},
        Malformed{"TruncatedOptionalHeader", [](Bytes& b) { b.resize(0x90); }, "optional header truncated"},
        Malformed{"UnknownMagic", [](Bytes& b) { PutU16(&b[kOpt], 0x107); }, "magic"},
        Malformed{"BadAlignment", [](Bytes& b) { PutU32(&b[kOpt + 36], 0x300); }, "power of two"},
        Malformed{"TooManyDataDirectories", [](Bytes& b) { PutU32(&b[kOpt + 92], 0x40000000); }, "data directory"},
        Malformed{"SectionTablePastEnd", [](Bytes& b) { PutU16(&b[0x46], 0xFFFF); }, "section table"},
        Malformed{"SectionDataPastEnd", [](Bytes& b) { PutU32(&b[kSec + 20], 0x100000); }, "past the end"},
        Malformed{"SectionDataOverflows", [](Bytes& b) { PutU32(&b[kSec + 20], 0xFFFFFF00); }, "past the end"},
        Malformed{"TruncatedResourceSection", [](Bytes& b) { b.resize(kRsrc + 0x20); }, "past the end"},
        Malformed{"ResourceDirectoryInNoSection", [](Bytes& b) { PutU32(&b[kOpt + 96 + 16], 0x9000); }, "in no section"},
        Malformed{"DirectoryLoopsToRoot", [](Bytes& b) { PutU32(&b[kRsrc + 20], 0x80000000); }, "loops"},
        Malformed{"DirectoryLoopsToItself",
                  [](Bytes& b) {
                      // Reads the name directory's offset as LeafOffset does, then points that
                      // directory's first entry back at the directory itself.
                      std::uint32_t nameDir = *ByteView(b).U32(kRsrc + 20) & 0x7FFFFFFF;
                      PutU32(&b[kRsrc + nameDir + 20], 0x80000000 | nameDir);
                  },
                  "loops"},
        Malformed{"EntryCountOverflows", [](Bytes& b) { PutU16(&b[kRsrc + 14], 0xFFFF); }, "entries reaching outside"},
        Malformed{"SubdirectoryOutside", [](Bytes& b) { PutU32(&b[kRsrc + 20], 0xFFFFFFF0); }, "outside the resource section"},
        Malformed{"NameLengthOverflows",
                  [](Bytes& b) {
                      ByteView v(b);
                      std::uint32_t nameDir = *v.U32(kRsrc + 20) & 0x7FFFFFFF;
                      // A named entry keeps its string offset, high bit set, in its first field at
                      // +16; masking gives the offset of the length-prefixed name "A".
                      std::uint32_t str = *v.U32(kRsrc + nameDir + 16) & 0x7FFFFFFF;
                      // A length of 0xFFFF UTF-16 units runs far past the resource section.
                      PutU16(&b[kRsrc + str], 0xFFFF);
                  },
                  "outside the resource section"},
        Malformed{"DataSizeOverflows", [](Bytes& b) { PutU32(&b[LeafOffset(b) + 4], 0xFFFFFFF8); }, "outside the file"},
        Malformed{"DataRvaOutside", [](Bytes& b) { PutU32(&b[LeafOffset(b)], 0xFFFFFFF0); }, "outside the file"},
        Malformed{"DataEntryAtTypeLevel", [](Bytes& b) { PutU32(&b[kRsrc + 20], 0x30); }, "above the language level"}),
    [](const testing::TestParamInfo<Malformed>& i) { return std::string(i.param.name); });

// Every prefix length n from 0 (empty) upward must either fail or yield both resources; a parse
// that drops entries from a cut-short directory would fail the count check.
TEST(PeImage, EveryTruncationIsAnErrorOrAWholeParse) {
    // Run under the sanitizers this also shows that no read leaves the buffer.
    Bytes b = Sample();
    for (std::size_t n = 0; n < b.size(); ++n) {
        Bytes cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
        auto img = Image::Parse(cut);
        if (img.ok()) {
            // Streaming n reports which cut length gave a partial result.
            ASSERT_EQ(img->Resources().size(), 2u) << n;
        }
    }
}

TEST(PeImage, DamagedBytesNeverBreakTheReaderOrTheWriter) {
    // Whatever parses must also rebuild; under the sanitizers this shows no read or write
    // leaves its buffer.
    const Bytes sample = Sample();
    std::uint32_t seed = 12345;
    // A fixed seed with unsigned 32-bit arithmetic, which wraps without undefined behaviour, makes
    // every run damage the same bytes.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        Bytes b = sample;
        for (int k = 0; k < 3; ++k) {
            std::size_t at = next() % b.size();
            // Half the writes are aimed at the first 0x160 bytes of the headers (even rounds) or
            // of the resource section (odd rounds), where damage reaches the parsing code far more
            // often than random offsets would.
            if (next() % 2) at = (round % 2 ? kRsrc : 0x40) + next() % 0x160;
            // The modulo keeps a targeted offset inside the buffer even if kRsrc + 0x15F lies past
            // the end of the sample.
            b[at % b.size()] = static_cast<std::uint8_t>(next() >> 24);
        }
        auto u = ResourceUpdate::Begin(b);
        // Only inputs Begin accepts go on; End may still refuse them, but any output it does
        // produce must parse again.
        if (!u.ok()) continue;
        u->Update(kRtRcData, "NEW", 0, Text("data"));
        auto out = u->End();
        if (out.ok()) {
            EXPECT_TRUE(Image::Parse(*out).ok()) << round;
        }
    }
}

// Names match case-insensitively and are stored upper-case, languages are kept apart, a lookup
// without a language returns the neutral (0) entry first, and "#7" parses to the id 7 while the
// plain name "7" stays a distinct name.
TEST(ResourceUpdate, AddReplaceDeleteByTypeNameAndLanguage) {
    Bytes b = Edit(MakePe(), [](ResourceUpdate& u) {
        u.Update(kRtRcData, "data01", 0, Text("one"));
        u.Update(kRtRcData, "DATA01", 1033, Text("english"));
        u.Update(kRtRcData, 7, 0, Text("seven"));
        u.Update(kRtBitmap, "TITLEIMG", 0, Text("bitmap"));
    });
    Image img = MustParse(b);
    ASSERT_EQ(img.Resources().size(), 4u);
    ASSERT_NE(img.Find(kRtRcData, "Data01", 0), nullptr);
    ASSERT_NE(img.Find(kRtRcData, "data01", 1033), nullptr);
    EXPECT_EQ(AsString(img.Find(kRtRcData, "Data01", 0)->data), "one");
    EXPECT_EQ(AsString(img.Find(kRtRcData, "data01", 1033)->data), "english");
    EXPECT_EQ(AsString(img.Find(kRtRcData, "DATA01")->data), "one"); // neutral first
    EXPECT_EQ(img.Languages(kRtRcData, "DATA01"), (std::vector<std::uint16_t>{0, 1033}));
    EXPECT_EQ(img.Find(kRtRcData, "DATA01", 0)->name.Name(), u"DATA01"); // stored upper-case
    ASSERT_NE(img.Find(kRtRcData, ResName::Parse("#7")), nullptr);
    EXPECT_EQ(img.Find(kRtRcData, ResName::Parse("#7"))->data.size(), 5u);
    EXPECT_EQ(img.Find(kRtRcData, "7"), nullptr); // a name "7" is not the id 7

    // Update through a different case replaces the entry. Deleting an absent name or an absent
    // type (99) is not an error, since Edit expects End to succeed, and the count drops by exactly
    // the two real deletions, from 4 to 2.
    b = Edit(b, [](ResourceUpdate& u) {
        u.Update(kRtRcData, "Data01", 0, Text("replaced"));
        u.Delete(kRtRcData, "DATA01", 1033);
        u.Delete(kRtBitmap, "TITLEIMG", 0);
        u.Delete(kRtBitmap, "NOTTHERE", 0);
        u.Delete(99, 1, 0);
    });
    img = MustParse(b);
    ASSERT_EQ(img.Resources().size(), 2u);
    EXPECT_EQ(AsString(img.Find(kRtRcData, "DATA01")->data), "replaced");
    EXPECT_EQ(img.Find(kRtBitmap, "TITLEIMG"), nullptr);
}

// Expected order: the named type MYTYPE before the id types 3 and 10. Within a type, upper-cased
// names sort ascending before ids, and ids sort as numbers (2, 17, 30), not as text. Every data
// RVA is a multiple of 8 even though "odd" is 3 bytes long.
TEST(ResourceUpdate, NamesBeforeIdsAscendingAndDataAlignedTo8) {
    Bytes b = Edit(MakePe(), [](ResourceUpdate& u) {
        for (int id : {30, 2, 17}) u.Update(kRtRcData, id, 0, Text("x"));
        for (const char* n : {"zeta", "ALPHA", "Mid", "B"}) u.Update(kRtRcData, n, 0, Text("odd"));
        u.Update(ResName("MYTYPE"), 1, 0, Text("y"));
        u.Update(kRtIcon, 1, 0, Text("z"));
    });
    Image img = MustParse(b);
    std::vector<std::string> order;
    for (const Resource& r : img.Resources()) {
        order.push_back(r.type.ToString() + "/" + r.name.ToString());
        EXPECT_EQ(r.dataRva % 8, 0u) << order.back();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"MYTYPE/1", "3/1", "10/ALPHA", "10/B", "10/MID", "10/ZETA", "10/2",
                                               "10/17", "10/30"}));
}

// The fixture has one section and no resource directory, so End appends .rsrc at VA 0x2000 and
// file offset 0x400. Its raw size is padded to 0x200 and the file ends with it. SizeOfImage rounds
// the section's virtual size up to 0x1000; for example a virtual size of 5100 gives 0x2000 +
// 0x2000 = 0x4000.
TEST(ResourceUpdate, NoResourceSectionGetsOneAndHeadersFollow) {
    Bytes in = MakePe();
    ASSERT_EQ(MustParse(in).ResourceRva(), 0u);
    Bytes b = Edit(in, [](ResourceUpdate& u) { u.Update(kRtRcData, "DATA01", 0, Bytes(5000, 7)); });
    Image img = MustParse(b);
    ASSERT_EQ(img.Sections().size(), 2u);
    const Section& s = img.Sections()[1];
    EXPECT_EQ(s.name, ".rsrc");
    EXPECT_EQ(s.virtualAddress, 0x2000u);
    EXPECT_EQ(s.rawPointer, 0x400u);
    EXPECT_EQ(s.rawSize % 0x200, 0u);
    EXPECT_EQ(b.size(), 0x400u + s.rawSize);
    EXPECT_EQ(img.ResourceRva(), 0x2000u);
    EXPECT_EQ(img.ResourceSize(), s.virtualSize);
    EXPECT_EQ(img.SizeOfImage(), 0x2000u + (s.virtualSize + 0xFFF) / 0x1000 * 0x1000);
    EXPECT_EQ(img.Find(kRtRcData, "DATA01")->data.size(), 5000u);
}

// Neither an empty session nor a rewrite with identical bytes, even under the lower-case name "a",
// may change a single byte of the output.
TEST(ResourceUpdate, UnchangedImageIsWrittenByteForByte) {
    Bytes b = Sample();
    EXPECT_EQ(Edit(b, [](ResourceUpdate&) {}), b);
    // Writing a resource back with the same bytes changes nothing either.
    EXPECT_EQ(Edit(b, [](ResourceUpdate& u) { u.Update(kRtRcData, "a", 0, Text("first")); }), b);
}

TEST(ResourceUpdate, OverlayAndSymbolTableMoveWithAGrowingLastSection) {
    Bytes b = Sample();
    const std::size_t oldEnd = b.size();
    // Sets PointerToSymbolTable (COFF header + 8) to the current end, so the appended tail plays a
    // symbol table after the last section.
    PutU32(&b[0x4C], static_cast<std::uint32_t>(oldEnd)); // COFF symbols right after the sections
    Bytes tail = Text("SYMBOLS-AND-STRINGS");
    b.insert(b.end(), tail.begin(), tail.end());
    Bytes out = Edit(b, [](ResourceUpdate& u) { u.Update(kRtRcData, "BIG", 0, Bytes(10000, 1)); });
    // The 10000-byte resource forces the last section to grow. The tail must still close the file,
    // and the symbol-table pointer must follow it to its new offset.
    ASSERT_GT(out.size(), b.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), out.end() - static_cast<std::ptrdiff_t>(tail.size())));
    EXPECT_EQ(*ByteView(out).U32(0x4C), out.size() - tail.size());
    Image img = MustParse(out);
    EXPECT_EQ(img.Sections().size(), 2u); // the last section grew in place
    EXPECT_EQ(AsString(img.Find(kRtRcData, "A")->data), "first");
}

TEST(ResourceUpdate, SectionThatCannotGrowIsReplacedByANewOneAtTheEnd) {
    // A section after the resources (as .reloc follows .rsrc in MinGW images) cannot move.
    Bytes b = Sample();
    Image img = MustParse(b);
    const Section rsrc = img.Sections()[1];
    Bytes reloc(0x200, 0xAB);
    b.insert(b.end(), reloc.begin(), reloc.end());
    PutU16(&b[0x46], 3);
    // The third section header goes at kSec + 80, after two 40-byte headers. It places .reloc one
    // page above .rsrc in memory and directly after .rsrc's raw data in the file, and SizeOfImage
    // is raised to cover it.
    std::uint8_t* sh = &b[kSec + 80];
    std::copy_n(".reloc", 6, sh);
    PutU32(sh + 8, 0x200);
    PutU32(sh + 12, rsrc.virtualAddress + 0x1000);
    PutU32(sh + 16, 0x200);
    PutU32(sh + 20, rsrc.rawPointer + rsrc.rawSize);
    PutU32(sh + 36, 0x42000040);
    PutU32(&b[kOpt + 56], rsrc.virtualAddress + 0x2000);

    Bytes out = Edit(b, [](ResourceUpdate& u) { u.Update(kRtRcData, "BIG", 0, Bytes(10000, 1)); });
    Image after = MustParse(out);
    // The old .rsrc stays at index 1 and .reloc keeps its address and bytes; the grown resources
    // move to a fourth section one page higher, and the directory points there.
    ASSERT_EQ(after.Sections().size(), 4u);
    EXPECT_EQ(after.Sections()[2].virtualAddress, rsrc.virtualAddress + 0x1000);
    EXPECT_EQ(after.Sections()[3].virtualAddress, rsrc.virtualAddress + 0x2000);
    EXPECT_EQ(after.ResourceRva(), after.Sections()[3].virtualAddress);
    auto relocAt = out.begin() + after.Sections()[2].rawPointer;
    EXPECT_TRUE(std::equal(reloc.begin(), reloc.end(), relocAt));
    EXPECT_EQ(after.Resources().size(), 3u);
}

TEST(ResourceUpdate, NewSectionThatWouldEndPastFourGigabytesIsRefused) {
    // A small section alignment lets the new section's data fit below 4 GB while its raw size,
    // a whole file block, would not: the image would not parse again.
    Bytes b = MakePe();
    // SectionAlignment 0x10 with one section of 0xF00 bytes at 0xFFFFF000 ends the image at
    // 0xFFFFFF00. A new section starting there would need a whole 0x200-byte file block as raw
    // size, and 0xFFFFFF00 + 0x200 passes 2^32.
    PutU32(&b[kOpt + 32], 0x10);
    PutU32(&b[kOpt + 56], 0xFFFFFF00);
    PutU32(&b[kSec + 8], 0xF00);
    PutU32(&b[kSec + 12], 0xFFFFF000);
    // The crafted image itself must still parse, so the refusal comes from End and not from the
    // input.
    MustParse(b);
    auto u = ResourceUpdate::Begin(b);
    ASSERT_TRUE(u.ok()) << u.error().message;
    ASSERT_TRUE(u->Update(kRtRcData, "DATA01", 0, Text("x")).ok());
    auto out = u->End();
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().message, "image too large");
}

TEST(ResourceUpdate, CheckSumRecomputedOnlyWhenPresent) {
    // Reads the CheckSum field at optional header + 64.
    auto sumOf = [](const Bytes& b) { return *ByteView(b).U32(kOpt + 64); };
    Bytes zero = Edit(MakePe(0), [](ResourceUpdate& u) { u.Update(kRtRcData, 1, 0, Text("x")); });
    EXPECT_EQ(sumOf(zero), 0u);
    Bytes with = Edit(MakePe(1), [](ResourceUpdate& u) { u.Update(kRtRcData, 1, 0, Text("x")); });
    EXPECT_NE(sumOf(with), 0u);
    // A header that had a checksum gets one recomputed over the new bytes; one that had zero keeps
    // zero.
    EXPECT_EQ(sumOf(with), ComputeCheckSum(with, kOpt + 64));
}

TEST(ResourceUpdate, SharedDataIsNotCopied) {
    auto big = std::make_shared<const Bytes>(1 << 20, 0x5A);
    auto u = ResourceUpdate::Begin(MakePe());
    ASSERT_TRUE(u.ok());
    // This overload takes a shared buffer; Pending exposes the queued edits, and the identical
    // data pointer shows the 1 MiB buffer was referenced, not copied.
    ASSERT_TRUE(u->Update(kRtRcData, "DATA03", 0, big).ok());
    auto pending = u->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].data.data(), big->data());
}

// UpdateResourcesInFile reads, edits and writes the file through a sibling temporary
// "<name>.pellix-tmp" that must be gone afterwards. A missing input gives an Io error whose
// message names the file.
TEST(ResourceUpdate, FileSessionWritesBesideAndReplaces) {
    auto dir = std::filesystem::temp_directory_path() / "pellix_pe_test";
    std::filesystem::create_directories(dir);
    auto exe = dir / "a.exe";
    ASSERT_TRUE(WriteFileReplacing(exe, MakePe()).ok());
    Bytes data = Text("payload");
    ResourceEdit edits[] = {{kRtRcData, "DATA01", 0, data}, {kRtRcData, "DATA02", 0, data}};
    ASSERT_TRUE(UpdateResourcesInFile(exe, edits).ok());
    auto bytes = ReadFileBytes(exe);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(MustParse(*bytes).Resources().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.exe.pellix-tmp"));
    auto missing = UpdateResourcesInFile(dir / "missing.exe", edits);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ErrorKind::Io);
    EXPECT_NE(missing.error().message.find("missing.exe"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// WriteFileReplacing must refuse a directory target, leave it in place, and leave no temporary
// file beside it.
TEST(ResourceUpdate, OnlyRegularFilesAreReplaced) {
    // Renaming over a directory or a device (as root, /dev/null) would replace it.
    auto dir = std::filesystem::temp_directory_path() / "pellix_pe_test_target";
    std::filesystem::create_directories(dir / "keep");
    auto refused = WriteFileReplacing(dir / "keep", MakePe());
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("not a regular file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "keep"));
    EXPECT_FALSE(std::filesystem::exists(dir / "keep.pellix-tmp"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace pellix::pe
