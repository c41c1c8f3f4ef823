// Inputs the fuzz targets found faults with (tests/fuzz), kept as regression tests.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "common/pe/Pe.h"
#include "installer/core/IMG.h"

namespace pellix {
namespace {

using namespace pellix::testing;
using namespace std::string_literals;

// A PE32 image whose one section table entry is all zero and whose file ends 27 bytes after the
// table, inside the room the headers claim (SizeOfHeaders 0x200): adding a resource section
// needs a table entry past the end of the file.
Bytes CutInsideItsHeaders() {
    Bytes b(379, 0);
    b[0] = 'M';
    b[1] = 'Z';
    PutU32(&b[0x3C], 0x40);
    PutU32(&b[0x40], 0x4550);
    PutU16(&b[0x44], 0x14C);
    PutU16(&b[0x46], 1);
    PutU16(&b[0x54], 224);
    PutU16(&b[0x56], 0x102);
    const std::size_t opt = 0x58;
    PutU16(&b[opt], 0x10B);
    PutU32(&b[opt + 32], 0x1000);
    PutU32(&b[opt + 36], 0x200);
    PutU32(&b[opt + 56], 0x2000);
    PutU32(&b[opt + 60], 0x200);
    PutU32(&b[opt + 92], 16);
    return b;
}

TEST(FuzzFindings, ResourceUpdateOfAnImageCutInsideItsHeadersIsAnError) {
    auto update = pe::ResourceUpdate::Begin(CutInsideItsHeaders());
    ASSERT_TRUE(update.ok()) << update.error().message;
    const Bytes data = {1, 2, 3};
    ASSERT_TRUE(update->Update(pe::kRtRcData, pe::ResName("DATA01"), 0, data).ok());
    auto out = update->End();
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().message, "section data overlaps the headers");
}

TEST(FuzzFindings, AbsurdFileAlignmentIsAnErrorNotAGigabyteOfPadding) {
    Bytes image = CutInsideItsHeaders();
    image.resize(0x400, 0);
    PutU32(&image[0x58 + 36], 0x20000000); // FileAlignment
    auto update = pe::ResourceUpdate::Begin(image);
    ASSERT_TRUE(update.ok()) << update.error().message;
    const Bytes data = {1, 2, 3};
    ASSERT_TRUE(update->Update(pe::kRtRcData, pe::ResName("DATA01"), 0, data).ok());
    auto out = update->End();
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().message, "file alignment 536870912 is not a power of two up to 65536");
}

TEST(FuzzFindings, ShrinkingResourcesKeepASectionOverlappingThemInTheFile) {
    // The minimal image with a resource section at 0x400 holding 4000 bytes...
    Bytes image = CutInsideItsHeaders();
    image.resize(0x400, 0);
    PutU16(&image[0x46], 1);
    const std::size_t text = 0x58 + 224;
    std::copy_n(".text", 5, &image[text]);
    PutU32(&image[text + 8], 0x10);
    PutU32(&image[text + 12], 0x1000);
    PutU32(&image[text + 16], 0x200);
    PutU32(&image[text + 20], 0x200);
    const Bytes big(4000, 'b');
    auto first = pe::ResourceUpdate::Begin(image);
    ASSERT_TRUE(first.ok()) << first.error().message;
    ASSERT_TRUE(first->Update(pe::kRtRcData, pe::ResName("BIG"), 0, big).ok());
    auto withResources = first->End();
    ASSERT_TRUE(withResources.ok()) << withResources.error().message;
    // ...and a third section whose raw data covers the whole file, resources included.
    Bytes odd = *withResources;
    const std::uint16_t count = *ByteView(odd).U16(0x46);
    const std::size_t third = text + 40 * count;
    PutU16(&odd[0x46], static_cast<std::uint16_t>(count + 1));
    PutU32(&odd[third + 16], static_cast<std::uint32_t>(odd.size()));
    ASSERT_TRUE(pe::Image::Parse(odd).ok());

    auto update = pe::ResourceUpdate::Begin(odd);
    ASSERT_TRUE(update.ok()) << update.error().message;
    ASSERT_TRUE(update->Delete(pe::kRtRcData, pe::ResName("BIG"), 0).ok());
    ASSERT_TRUE(update->Update(pe::kRtRcData, pe::ResName("DATA01"), 0, Bytes{1, 2, 3}).ok());
    auto out = update->End();
    ASSERT_TRUE(out.ok()) << out.error().message;
    auto reread = pe::Image::Parse(*out);
    ASSERT_TRUE(reread.ok()) << reread.error().message; // was: the third section past the end
    EXPECT_NE(reread->Find(pe::kRtRcData, pe::ResName("DATA01")), nullptr);
}

TEST(FuzzFindings, GrowingResourcesNeverOverlayASectionInsideTheirAddresses) {
    Bytes image = CutInsideItsHeaders();
    image.resize(0x400, 0);
    const std::size_t text = 0x58 + 224;
    std::copy_n(".text", 5, &image[text]);
    PutU32(&image[text + 8], 0x10);
    PutU32(&image[text + 12], 0x1000);
    PutU32(&image[text + 16], 0x200);
    PutU32(&image[text + 20], 0x200);
    auto first = pe::ResourceUpdate::Begin(image);
    ASSERT_TRUE(first.ok()) << first.error().message;
    const Bytes a(0x100, 'a');
    ASSERT_TRUE(first->Update(pe::kRtRcData, pe::ResName("A"), 0, a).ok());
    auto withResources = first->End();
    ASSERT_TRUE(withResources.ok()) << withResources.error().message;
    auto parsed = pe::Image::Parse(*withResources);
    ASSERT_TRUE(parsed.ok());
    const pe::Section rsrc = parsed->Sections().at(*parsed->ResourceSection());

    // .text moved to every address inside the resource section's range, ending where it ends
    // (so the resource section still counts as the last one).
    const Bytes script(20, 's');
    for (std::uint32_t at = 0x10; at + 4 <= rsrc.virtualSize; at += 4) {
        SCOPED_TRACE(at);
        Bytes odd = *withResources;
        PutU32(&odd[text + 8], rsrc.virtualSize - at);
        PutU32(&odd[text + 12], rsrc.virtualAddress + at);
        auto before = pe::Image::Parse(odd);
        if (!before.ok())
            continue;
        // Where .text already hides A's bytes the image reads wrong before any update.
        const pe::Resource* old = before->Find(pe::kRtRcData, pe::ResName("A"));
        if (!old || !std::equal(old->data.begin(), old->data.end(), a.begin(), a.end()))
            continue;
        auto update = pe::ResourceUpdate::Begin(odd);
        ASSERT_TRUE(update.ok()) << update.error().message;
        ASSERT_TRUE(update->Update(pe::kRtRcData, pe::ResName("DATA01"), 0, script).ok());
        auto out = update->End();
        if (!out.ok())
            continue; // refusing is fine; writing resources that read back wrong is not
        auto reread = pe::Image::Parse(*out);
        ASSERT_TRUE(reread.ok()) << reread.error().message;
        for (const auto& [name, want] : {std::pair{"A", &a}, std::pair{"DATA01", &script}}) {
            const pe::Resource* r = reread->Find(pe::kRtRcData, pe::ResName(name));
            ASSERT_NE(r, nullptr) << name;
            EXPECT_TRUE(std::equal(r->data.begin(), r->data.end(), want->begin(), want->end()))
                << name;
        }
    }
}

TEST(FuzzFindings, RawDataPastAVirtualSizeDoesNotHideTheNextSection) {
    // .text maps 0xF00 to 0xF10 but carries 0x200 raw bytes, which reach past 0x1000, where the
    // new resource section is put.
    Bytes image = CutInsideItsHeaders();
    image.resize(0x400, 0);
    const std::size_t text = 0x58 + 224;
    std::copy_n(".text", 5, &image[text]);
    PutU32(&image[text + 8], 0x10);
    PutU32(&image[text + 12], 0xF00);
    PutU32(&image[text + 16], 0x200);
    PutU32(&image[text + 20], 0x200);
    auto update = pe::ResourceUpdate::Begin(image);
    ASSERT_TRUE(update.ok()) << update.error().message;
    const Bytes script(20, 's');
    ASSERT_TRUE(update->Update(pe::kRtRcData, pe::ResName("DATA01"), 0, script).ok());
    auto out = update->End();
    ASSERT_TRUE(out.ok()) << out.error().message;
    auto reread = pe::Image::Parse(*out);
    ASSERT_TRUE(reread.ok()) << reread.error().message;
    const pe::Resource* r = reread->Find(pe::kRtRcData, pe::ResName("DATA01"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(std::equal(r->data.begin(), r->data.end(), script.begin(), script.end()));
}

class FuzzFindingsImg : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
    std::string image = (dir.path() / "a.img").string();
    void Write(const std::string& Dir, const std::string& Img) {
        WriteFileText(dir.path() / "a.dir", Dir);
        WriteFileText(dir.path() / "a.img", Img);
    }
    std::unique_ptr<TGTA3Archive> Open() {
        auto a = TGTA3Archive::Create(*fs, image, false);
        EXPECT_TRUE(a.ok());
        return a.ok() ? std::move(*a) : nullptr;
    }
};

TEST_F(FuzzFindingsImg, StrayDirectoryAndImageBytesArePassedOver) {
    auto [dirBytes, imgBytes] = ArchiveBytes({{"a.dff", "a"}});
    Write(dirBytes + "a.d\0f"s.substr(0, 5) + "!",
          imgBytes + std::string(952, 'z')); // 6 and 952 stray
    const std::string payload(3000, 'p');
    {
        auto a = Open();
        ASSERT_TRUE(a->AddFile("new.dff", AsBytes(payload)).ok());
    }
    const std::string dirNow = ReadFileText(dir.path() / "a.dir");
    ASSERT_EQ(dirNow.size(),
              2 * kDirEntrySize); // whole entries: the new one covers the stray bytes
    auto a = Open();
    ASSERT_EQ(a->Entries().size(), 2u);
    const TDirEntry& e = a->Entries()[1];
    EXPECT_EQ(e.NameText(), "new.dff");
    EXPECT_EQ(e.Offset, 2u); // the next whole sector after 3000 bytes
    auto data = a->ReadEntryData(e);
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(std::string(data->begin(), data->begin() + 3000), payload);
}

TEST_F(FuzzFindingsImg, EntryFarPastTheImageReadsOnlyWhatIsThere) {
    TDirEntry huge;
    huge.Offset = 0;
    huge.Size = 0xFFFFFFFF; // 8 TB
    const auto raw = huge.Encode();
    TDirEntry past;
    past.Offset = 0xFFFFFFF0;
    past.Size = 1;
    const auto raw2 = past.Encode();
    Write(std::string(raw.begin(), raw.end()) + std::string(raw2.begin(), raw2.end()),
          std::string(4096, 'i'));
    auto a = Open();
    auto data = a->ReadEntryData(a->Entries()[0]);
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(data->size(), 4096u);
    data = a->ReadEntryData(a->Entries()[1]);
    ASSERT_TRUE(data.ok());
    EXPECT_TRUE(data->empty());
}

} // namespace
} // namespace pellix
