// IMG archives: opening, finding, adding, deleting, against archives written by the test.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "installer/core/IMG.h"

namespace pellix {
namespace {

using testing::AddArchive;
using testing::ImgFile;
using testing::ReadFileText;
using testing::TempDir;
using testing::Tree;

// Each test writes archive "a" (a.img and a.dir) into its own temporary directory, then reads both
// files back as text to compare bytes.
class ImgTest : public ::testing::Test {
protected:
    void Make(const std::vector<ImgFile>& Files) {
        Tree t;
        AddArchive(t, "a", Files);
        testing::MakeTree(dir_.path(), t);
    }
    std::string Img() const { return dir_.str() + "/a.img"; }
    std::string DirText() const { return ReadFileText(dir_.path() / "a.dir"); }
    std::string ImgText() const { return ReadFileText(dir_.path() / "a.img"); }
    // Opens the existing archive without emptying it. A failure records the message and returns
    // null, which callers check with ASSERT_TRUE.
    std::unique_ptr<TGTA3Archive> Open() {
        auto a = TGTA3Archive::Create(*fs_, Img(), false);
        EXPECT_TRUE(a.ok()) << (a.ok() ? "" : a.error().message);
        return a.ok() ? std::move(*a) : nullptr;
    }
    // File i holds 100 + 2048 i copies of 'a' + i, so it spans i + 1 sectors; for example, f2 has
    // 4,196 bytes in 3 sectors.
    static std::vector<ImgFile> Numbered(int n) {
        std::vector<ImgFile> files;
        for (int i = 0; i < n; ++i)
            files.push_back(
                {"f" + std::to_string(i) + ".dff", std::string(100 + i * 2048, char('a' + i))});
        return files;
    }

    TempDir dir_;
    std::unique_ptr<FileSystem> fs_ = MakePosixFileSystem();
};

// Only an extension in the last path part is replaced. A dot in a folder, or no dot at all, gets
// .dir appended, and x.y.img loses only .img.
TEST(ImgNames, DirectoryFileBesideTheImage) {
    EXPECT_EQ(DirectoryFileName("models\\gta3.img"), "models\\gta3.dir");
    EXPECT_EQ(DirectoryFileName("a.b\\gta3"), "a.b\\gta3.dir");
    EXPECT_EQ(DirectoryFileName("c:gta3"), "c:gta3.dir");
    EXPECT_EQ(DirectoryFileName("x.y.img"), "x.y.dir");
}

// Directory records are 32 bytes, so 31 stray bytes after three records still leave three entries,
// numbered by position. With no entries, IndexOf gives -1.
TEST_F(ImgTest, OpensWholeEntriesOnlyAndNumbersThem) {
    struct Case {
        int entries;
        std::string stray;
    };
    for (const Case& c : {Case{0, ""}, Case{3, ""}, Case{3, std::string(31, 'x')}}) {
        Make(Numbered(c.entries));
        testing::WriteFileText(dir_.path() / "a.dir", DirText() + c.stray);
        auto a = Open();
        ASSERT_TRUE(a);
        ASSERT_EQ(a->Entries().size(), std::size_t(c.entries));
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(a->Entries()[i].Index, i);
            EXPECT_EQ(a->Entries()[i].NameText(), "f" + std::to_string(i) + ".dff");
        }
        EXPECT_EQ(a->IndexOf("f0.dff"), c.entries ? 0 : -1);
    }
}

// Names are stored as 24 bytes and compared on those, with only ASCII letters folded. A longer
// query whose first 24 match is found, while 23 characters or "player" are not. Bytes 0xE9 and
// 0xC9 are not folded, and of "dup" and "Dup" the later one, index 4, is found.
TEST_F(ImgTest, IndexOfFoldsAsciiOnlyAndSearchesFromTheEnd) {
    Make({{"player.dff", "1"},
          {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "2"}, // stored as its first 24 characters
          {"caf\xe9.txd", "3"},
          {"dup", "4"},
          {"Dup", "5"}});
    auto a = Open();
    ASSERT_TRUE(a);
    const struct {
        std::string name;
        int index;
    } cases[] = {
        {"PLAYER.DFF", 0},
        {"player.dff", 0},
        {"player", -1},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 1},
        {"abcdefghijklmnopqrstuvwx", 1},
        {"ABCDEFGHIJKLMNOPQRSTUVWX-anything", 1},
        {"ABCDEFGHIJKLMNOPQRSTUVW", -1},
        {"CAF\xe9.TXD", 2},
        {"CAF\xc9.TXD", -1},
        {"dup", 4},
        {"", -1},
        {"missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(a->IndexOf(c.name), c.index) << c.name;
}

// The image holds ten full sectors, so the new file starts at sector 10 and takes its size rounded
// up to whole 2,048-byte sectors: 0 bytes take 0, 1 and 2048 take 1, and 2049 takes 2.
TEST_F(ImgTest, AddFileUsesWholeSectorsAfterTheOldEnd) {
    const struct {
        std::size_t bytes;
        std::uint32_t sectors;
    } cases[] = {{0, 0}, {1, 1}, {2048, 1}, {2049, 2}};
    for (const auto& c : cases) {
        // An image of 10 sectors, as 10 one-sector files.
        std::vector<ImgFile> files;
        for (int i = 0; i < 10; ++i)
            files.push_back({"s" + std::to_string(i), std::string(2048, 's')});
        Make(files);
        const std::string oldDir = DirText(), oldImg = ImgText();
        std::string data(c.bytes, '\0');
        // A varying pattern, so misplaced or shifted bytes show up.
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 + 1);
        {
            auto a = Open();
            ASSERT_TRUE(a);
            ASSERT_TRUE(a->AddFile("new.dff", AsBytes(data)).ok());
            ASSERT_EQ(a->Entries().size(), 11u);
            const TDirEntry& e = a->Entries().back();
            EXPECT_EQ(e.Offset, 10u);
            EXPECT_EQ(e.Size, c.sectors);
            EXPECT_EQ(e.Index, 10);
        }
        const std::string dir = DirText(), img = ImgText();
        // Exactly one 32-byte record is appended, and the old records are untouched.
        EXPECT_EQ(dir.size(), oldDir.size() + 32);
        EXPECT_EQ(dir.substr(0, oldDir.size()), oldDir);
        ASSERT_EQ(img.size(), (10 + c.sectors) * 2048u) << c.bytes;
        EXPECT_EQ(img.substr(0, oldImg.size()), oldImg);
        EXPECT_EQ(img.substr(oldImg.size(), c.bytes), data);
        // The last sector is padded with zero bytes.
        EXPECT_EQ(img.substr(oldImg.size() + c.bytes),
                  std::string(img.size() - oldImg.size() - c.bytes, '\0'));
    }
}

// A record is 8 bytes of offset and size, then a 24-byte name. A 30-character name keeps its first
// 24 with no terminator, and any query sharing those 24 finds it.
TEST_F(ImgTest, LongNameIsStoredAsTwentyFourBytesWithoutTerminator) {
    Make({});
    const std::string name = "abcdefghijklmnopqrstuvwxyz0123"; // 30 characters
    {
        auto a = Open();
        ASSERT_TRUE(a->AddFile(name, AsBytes(std::string("x"))).ok());
    }
    const std::string dir = DirText();
    ASSERT_EQ(dir.size(), 32u);
    EXPECT_EQ(dir.substr(8, 24), name.substr(0, 24));
    auto a = Open();
    EXPECT_EQ(a->IndexOf(name), 0);
    EXPECT_EQ(a->IndexOf(name.substr(0, 24) + "!"), 0);
}

// MarkDeleted alone changes nothing on disk. RewriteDirectory then writes 9 records (288 bytes):
// records 0 to 2 as before, then old records 4 to 9 from byte 128 with their offsets and sizes
// kept. Entry 3's data stays in the image.
TEST_F(ImgTest, DeleteMovesLaterEntriesUpAndKeepsTheImage) {
    Make(Numbered(10));
    const std::string oldDir = DirText(), oldImg = ImgText();
    {
        auto a = Open();
        ASSERT_TRUE(a->MarkDeleted(3).ok());
        ASSERT_TRUE(a->RewriteDirectory().ok());
        ASSERT_EQ(a->Entries().size(), 9u);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(a->Entries()[i].Index, i);
    }
    const std::string dir = DirText();
    ASSERT_EQ(dir.size(), 288u);
    EXPECT_EQ(dir.substr(0, 96), oldDir.substr(0, 96));
    EXPECT_EQ(dir.substr(96), oldDir.substr(128)); // entries 4..9, Offset and Size unchanged
    EXPECT_EQ(ImgText(), oldImg);
}

// IndexOf finds the later duplicate at index 2. Once that one is gone, the same query finds the
// earlier one at 0.
TEST_F(ImgTest, DeleteOfADuplicateNameRemovesOnlyTheLaterOne) {
    Make({{"x.dff", "first"}, {"y.dff", "y"}, {"X.DFF", "second"}});
    {
        auto a = Open();
        const int i = a->IndexOf("x.dff");
        ASSERT_EQ(i, 2);
        ASSERT_TRUE(a->MarkDeleted(i).ok());
        ASSERT_TRUE(a->RewriteDirectory().ok());
    }
    auto a = Open();
    ASSERT_EQ(a->Entries().size(), 2u);
    EXPECT_EQ(a->IndexOf("x.dff"), 0);
    EXPECT_EQ(a->Entries()[0].NameText(), "x.dff");
}

// Deleting and then adding leaves b.txd first and the new car.dff appended after the old image's
// end, whose bytes stay in place.
TEST_F(ImgTest, OverwriteLeavesOneEntryAtTheEndAndTheOldData) {
    Make({{"car.dff", std::string(3000, 'o')}, {"b.txd", "b"}});
    const std::string oldImg = ImgText();
    {
        auto a = Open();
        const int i = a->IndexOf("CAR.DFF");
        ASSERT_TRUE(a->MarkDeleted(i).ok());
        ASSERT_TRUE(a->RewriteDirectory().ok());
        ASSERT_TRUE(a->AddFile("car.dff", AsBytes(std::string(10, 'n'))).ok());
    }
    auto a = Open();
    ASSERT_EQ(a->Entries().size(), 2u);
    EXPECT_EQ(a->Entries()[0].NameText(), "b.txd");
    EXPECT_EQ(a->Entries()[1].NameText(), "car.dff");
    EXPECT_EQ(a->Entries()[1].Offset, oldImg.size() / 2048);
    EXPECT_EQ(ImgText().substr(0, oldImg.size()), oldImg);
}

// Marks stay in memory until RewriteDirectory. Index 3 of three entries and index -1 are both
// refused.
TEST_F(ImgTest, MarkWithoutRewriteWritesNothing) {
    Make(Numbered(3));
    const std::string oldDir = DirText();
    {
        auto a = Open();
        ASSERT_TRUE(a->MarkDeleted(1).ok());
        EXPECT_FALSE(a->MarkDeleted(3).ok());
        EXPECT_FALSE(a->MarkDeleted(-1).ok());
    }
    EXPECT_EQ(DirText(), oldDir);
}

// The error message must name the missing a.dir.
TEST_F(ImgTest, MissingDirectoryFileFailsToOpen) {
    Make(Numbered(1));
    std::filesystem::remove(dir_.path() / "a.dir");
    auto a = TGTA3Archive::Create(*fs_, Img(), false);
    ASSERT_FALSE(a.ok());
    EXPECT_NE(a.error().message.find("a.dir"), std::string::npos) << a.error().message;
}

// Passing true empties both files even when they held entries.
TEST_F(ImgTest, CreateNewEmptiesBothFiles) {
    Make(Numbered(2));
    auto a = TGTA3Archive::Create(*fs_, Img(), true);
    ASSERT_TRUE(a.ok());
    EXPECT_TRUE((*a)->Entries().empty());
    EXPECT_EQ(DirText(), "");
    EXPECT_EQ(ImgText(), "");
}

// Whatever step of an addition fails, the archive is left as it was and no entry is listed.
TEST_F(ImgTest, FailedAddLeavesTheArchiveAsItWas) {
    // FaultyFileSystem fails the k-th file operation. Raising k walks the fault through every step
    // of opening and AddFile until AddFile succeeds, and ASSERT_LT bounds the loop at 100.
    for (int k = 1;; ++k) {
        // The archive is rebuilt each round, so every k starts from the same two files.
        Make(Numbered(2));
        const std::string oldDir = DirText(), oldImg = ImgText();
        testing::FaultyFileSystem armed(*fs_, k);
        auto c = TGTA3Archive::Create(armed, Img(), false);
        if (!c.ok())
            continue; // the fault hit the opening, which changes nothing
        const Status s = (*c)->AddFile("n.dff", AsBytes(std::string(5000, 'n')));
        if (s.ok()) {
            EXPECT_EQ((*c)->Entries().size(), 3u);
            break; // k has passed the last step
        }
        // Entries in memory must also stay at two, not only the files on disk.
        EXPECT_EQ((*c)->Entries().size(), 2u) << armed.failedOperation();
        EXPECT_EQ(DirText(), oldDir) << armed.failedOperation();
        EXPECT_EQ(ImgText(), oldImg) << armed.failedOperation();
        ASSERT_LT(k, 100);
    }
}

} // namespace
} // namespace pellix
