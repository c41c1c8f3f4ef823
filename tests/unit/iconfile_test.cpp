/*
 * Checks the .ico reader TIconFile and the swap of a PE's icon resources. MakeIco and Group build
 * .ico files and group-icon records byte by byte. Replace runs ResourceUpdate Begin,
 * ReplaceIconResources and End, and keeps both the resulting image and the status. List flattens
 * resources to "type/name/language:size" strings, so a whole resource set compares in one
 * expectation.
 */
#include <gtest/gtest.h>

#include "authoring/core/DefaultIcon.h"
#include "authoring/core/IconFile.h"
#include "tests/support/MinimalPe.h"

namespace pellix {
namespace {

using pe::kRtGroupIcon;
using pe::kRtIcon;

// An .ico whose images are filled with their index, `size` bytes each.
Bytes MakeIco(std::vector<std::uint32_t> sizes) {
    // The header holds reserved 0, type 1 and the image count. Then comes one 16-byte entry per
    // image, whose width and height are 16 times (index + 1), with 16 colours, 1 plane and 4 bits.
    // The images follow back to back.
    Bytes b;
    AppendU16(b, 0);
    AppendU16(b, 1);
    AppendU16(b, static_cast<std::uint16_t>(sizes.size()));
    // For sizes {40, 100}, the images start at 38 and 78, just past the 6-byte header and the two
    // entries.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        b.insert(b.end(), {static_cast<std::uint8_t>(16 * (i + 1)), static_cast<std::uint8_t>(16 * (i + 1)), 16, 0});
        AppendU16(b, 1);
        AppendU16(b, 4);
        AppendU32(b, sizes[i]);
        AppendU32(b, offset);
        offset += sizes[i];
    }
    // Each image is filled with its own index, so image 1 ends in byte 1.
    for (std::size_t i = 0; i < sizes.size(); ++i) b.insert(b.end(), sizes[i], static_cast<std::uint8_t>(i));
    return b;
}

// One row of the validity table: name becomes the test's name, change edits the base file, and
// valid is what IsValid must then return.
struct IcoCase {
    const char* name;
    std::function<void(Bytes&)> change;
    bool valid;
};
class IconFileValidity : public testing::TestWithParam<IcoCase> {};

TEST_P(IconFileValidity, FollowsHeaderAndSizes) {
    Bytes b = MakeIco({40, 100});
    GetParam().change(b);
    EXPECT_EQ(TIconFile::FromBytes(b).IsValid(), GetParam().valid);
}

// Bytes 0, 2 and 4 start the reserved, type and count fields, and 6 + 8 and 6 + 12 are entry 0's
// size and offset. One extra byte makes the file invalid, so the sizes must sum to exactly its
// length, and 0xFFFFFFFF must not wrap that sum.
INSTANTIATE_TEST_SUITE_P(
    Table, IconFileValidity,
    testing::Values(IcoCase{"Plain", [](Bytes&) {}, true},
                    IcoCase{"NoImages", [](Bytes& b) { b = MakeIco({}); }, true},
                    IcoCase{"ShorterThanHeader", [](Bytes& b) { b.resize(5); }, false},
                    IcoCase{"ReservedNotZero", [](Bytes& b) { b[0] = 1; }, false},
                    IcoCase{"CursorType", [](Bytes& b) { b[2] = 2; }, false},
                    IcoCase{"SizesShort", [](Bytes& b) { b.push_back(0); }, false},
                    IcoCase{"SizesOverflow", [](Bytes& b) { PutU32(&b[6 + 8], 0xFFFFFFFF); }, false},
                    IcoCase{"DirectoryPastEnd", [](Bytes& b) { PutU16(&b[4], 5000); }, false},
                    // Offsets are not part of validity; GetImage refuses them instead.
                    IcoCase{"OffsetOutside", [](Bytes& b) { PutU32(&b[6 + 12], 0x7FFFFFF0); }, true}),
    [](const testing::TestParamInfo<IcoCase>& i) { return std::string(i.param.name); });

// Entry 1 is 32 wide, holds 100 bytes and starts at 78. Offset 0xFFFFFFF0 plus 40 bytes passes 32
// bits, so GetImage refuses it, and an unreadable path gives an invalid file.
TEST(IconFile, EntriesAndImages) {
    Bytes b = MakeIco({40, 100});
    TIconFile f = TIconFile::FromBytes(b);
    ASSERT_EQ(f.Count(), 2);
    TIconDirEntry e;
    ASSERT_TRUE(f.GetEntry(1, e));
    EXPECT_EQ(e.Width, 32);
    EXPECT_EQ(e.BytesInRes, 100u);
    EXPECT_EQ(e.ImageOffset, 6u + 32 + 40);
    std::span<const std::uint8_t> img;
    ASSERT_TRUE(f.GetImage(1, img));
    EXPECT_EQ(img.size(), 100u);
    EXPECT_EQ(img[99], 1);
    EXPECT_FALSE(f.GetEntry(2, e));
    PutU32(&b[6 + 12], 0xFFFFFFF0);
    EXPECT_FALSE(TIconFile::FromBytes(b).GetImage(0, img));
    EXPECT_FALSE(TIconFile("/nonexistent/icon.ico").IsValid());
}

TEST(DefaultIcon, IsOne32x32SixteenColourImageOf766Bytes) {
    auto bytes = DefaultIconFile();
    // 766 bytes are the 6-byte header, one 16-byte entry and the 744-byte image.
    ASSERT_EQ(bytes.size(), 766u);
    TIconFile f = TIconFile::FromBytes(Bytes(bytes.begin(), bytes.end()));
    ASSERT_TRUE(f.IsValid());
    ASSERT_EQ(f.Count(), 1);
    TIconDirEntry e;
    ASSERT_TRUE(f.GetEntry(0, e));
    EXPECT_EQ(e.Width, 32);
    EXPECT_EQ(e.Height, 32);
    EXPECT_EQ(e.ColorCount, 16);
    EXPECT_EQ(e.BitCount, 4);
    EXPECT_EQ(e.BytesInRes, 744u);
}

Bytes MakePe() { return fixtures::MinimalPe(); }

// A group record is a 6-byte header, then 14 bytes per image with a 16-bit id in place of the
// offset. So three images make 48 bytes and one makes 20.
Bytes Group(std::vector<std::uint16_t> ids) {
    Bytes g;
    AppendU16(g, 0);
    AppendU16(g, 1);
    AppendU16(g, static_cast<std::uint16_t>(ids.size()));
    for (std::uint16_t id : ids) {
        g.insert(g.end(), {32, 32, 16, 0});
        AppendU16(g, 1);
        AppendU16(g, 4);
        AppendU32(g, 3);
        AppendU16(g, id);
    }
    return g;
}

struct Replaced {
    Bytes image;
    Status status;
};
// End runs even after a failed replacement, so tests can see what that failure left. If End itself
// fails, the image is empty Bytes.
Replaced Replace(Bytes exe, Bytes ico, std::string_view group = "MAINICON") {
    auto u = pe::ResourceUpdate::Begin(std::move(exe));
    EXPECT_TRUE(u.ok());
    Status s = ReplaceIconResources(*u, TIconFile::FromBytes(std::move(ico)), group);
    auto out = u->End();
    return {out.ok() ? *out : Bytes{}, s};
}

// Type 3 is an icon and 14 a group icon; the order is the one Resources() yields.
std::vector<std::string> List(const Bytes& image) {
    auto img = pe::Image::Parse(image);
    EXPECT_TRUE(img.ok());
    std::vector<std::string> out;
    for (const auto& r : img->Resources())
        out.push_back(r.type.ToString() + "/" + r.name.ToString() + "/" + std::to_string(r.language) + ":" +
                      std::to_string(r.data.size()));
    return out;
}

TEST(ReplaceIcon, NoOldGroupAddsInLanguageNeutral) {
    auto bytes = DefaultIconFile();
    Replaced r = Replace(MakePe(), Bytes(bytes.begin(), bytes.end()));
    ASSERT_TRUE(r.status.ok()) << r.status.error().message;
    EXPECT_EQ(List(r.image), (std::vector<std::string>{"3/0/0:744", "14/MAINICON/0:20"}));
}

// The old group in language 1031 lists images 1 and 2. The three new images take ids 0 to 2 in
// 1031, while icon 2 in language 0 stays as it was.
TEST(ReplaceIcon, OldImagesOneAndTwoGiveWayToZeroOneTwoInTheGroupsLanguage) {
    Bytes exe = MakePe();
    {
        auto u = pe::ResourceUpdate::Begin(exe);
        u->Update(kRtIcon, 1, 1031, Bytes(3, 0xEE));
        u->Update(kRtIcon, 2, 1031, Bytes(3, 0xEE));
        u->Update(kRtIcon, 2, 0, Bytes(3, 0xDD)); // another language: not the group's
        u->Update(kRtGroupIcon, "MAINICON", 1031, Group({1, 2}));
        exe = *u->End();
    }
    Replaced r = Replace(exe, MakeIco({10, 11, 12}));
    ASSERT_TRUE(r.status.ok()) << r.status.error().message;
    EXPECT_EQ(List(r.image), (std::vector<std::string>{"3/0/1031:10", "3/1/1031:11", "3/2/0:3", "3/2/1031:12",
                                                       "14/MAINICON/1031:48"}));
    auto img = pe::Image::Parse(r.image);
    auto group = img->Find(kRtGroupIcon, "MAINICON")->data;
    // Each 14-byte entry holds its id 12 bytes in, and the new group's ids run 0, 1, 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*ByteView(group).U16(6 + 14 * i + 12), i);
    EXPECT_EQ(img->Find(kRtIcon, 1, 1031)->data[0], 1); // the new bytes, not the old
}

// 1033 wins although 7 was added after it, so "last" is not the order of the Update calls. The
// name matches regardless of case, and a missing group gives 0.
TEST(ReplaceIcon, TheLastLanguageOfTheGroupWins) {
    Bytes exe = MakePe();
    auto u = pe::ResourceUpdate::Begin(exe);
    u->Update(kRtGroupIcon, "MAINICON", 1033, Group({}));
    u->Update(kRtGroupIcon, "MAINICON", 7, Group({}));
    auto img = pe::Image::Parse(*u->End());
    EXPECT_EQ(GetGroupIconLanguage(*img, "mainicon"), 1033);
    EXPECT_EQ(GetGroupIconLanguage(*img, "OTHER"), 0);
}

TEST(ReplaceIcon, FailuresNameTheStepAndChangeNothing) {
    Bytes exe = MakePe();
    Bytes bad = MakeIco({10});
    bad.push_back(0);
    Replaced r = Replace(exe, bad);
    ASSERT_FALSE(r.status.ok());
    // rfind at position 0 tests that the message begins with the step's text.
    EXPECT_EQ(r.status.error().message.rfind("Icon file is invalid", 0), 0u) << r.status.error().message;
    EXPECT_TRUE(List(r.image).empty());

    Bytes outside = MakeIco({10});
    // This offset lies outside a 32-byte file, yet the file stays valid, so the failure comes from
    // adding the image.
    PutU32(&outside[6 + 12], 0x10000);
    r = Replace(exe, outside);
    ASSERT_FALSE(r.status.ok());
    EXPECT_EQ(r.status.error().message.rfind("Could not update (add new) resource", 0), 0u);
    EXPECT_TRUE(List(r.image).empty());

    {
        auto u = pe::ResourceUpdate::Begin(exe);
        // The group header claims 9 images with no entries after it, so loading the old group
        // fails.
        u->Update(kRtGroupIcon, "MAINICON", 0, Bytes{0, 0, 1, 0, 9, 0});
        exe = *u->End();
    }
    r = Replace(exe, MakeIco({10}));
    ASSERT_FALSE(r.status.ok());
    EXPECT_EQ(r.status.error().message.rfind("Coult not load resource", 0), 0u);

    auto s = ReplaceExeIcon("/nonexistent/setup.exe", "/nonexistent/icon.ico", "MAINICON");
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().message.rfind("Updating resources is not allowed or file does not exists", 0), 0u);
}

} // namespace
} // namespace pellix
