// A package's text in its own code page: file names reach the file system in UTF-8, the game's
// own bytes (text lines, archive entry names) stay bytes; journals and records written by the
// previous version, with their paths in the system's code page, are still finished and undone.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "common/Encoding.h"
#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/Journal.h"
#include "installer/core/ModRecord.h"
#include "installer/core/RecordCodec.h"

namespace pellix {
namespace {

using testing::AddArchive;
using testing::ArchiveContents;
using testing::Line;
using testing::MakeTree;
using testing::ReadFileText;
using testing::Snapshot;
using testing::TempDir;
using testing::TestPackage;
using testing::Tree;
using testing::WithoutStore;
using testing::WriteFileText;

// In Windows-1251: "Грузовик", "машина.txt", "Новая строка".
const std::string kTruck1251 = "\xC3\xF0\xF3\xE7\xEE\xE2\xE8\xEA";
const std::string kCar1251 = "\xEC\xE0\xF8\xE8\xED\xE0.txt";
const std::string kLine1251 = "\xCD\xEE\xE2\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0";
const std::string kTruck = "Грузовик";
const std::string kCar = "машина.txt";

// The POSIX file system, as a Windows system whose code page is Windows-1252 reads the paths an
// earlier version kept.
class Western final : public FileSystem {
public:
    Result<std::unique_ptr<FileHandle>> Open(const std::string& P, OpenMode M) override { return fs_->Open(P, M); }
    bool IsFile(const std::string& P) override { return fs_->IsFile(P); }
    bool IsDirectory(const std::string& P) override { return fs_->IsDirectory(P); }
    bool IsLink(const std::string& P) override { return fs_->IsLink(P); }
    bool IsEmptyDirectory(const std::string& P) override { return fs_->IsEmptyDirectory(P); }
    Status Unlink(const std::string& P) override { return fs_->Unlink(P); }
    Status MakeDir(const std::string& P) override { return fs_->MakeDir(P); }
    Status RemoveDir(const std::string& P) override { return fs_->RemoveDir(P); }
    Status Rename(const std::string& F, const std::string& T) override { return fs_->Rename(F, T); }
    Status Link(const std::string& E, const std::string& N) override { return fs_->Link(E, N); }
    Status CopyMode(const std::string& F, const std::string& T) override { return fs_->CopyMode(F, T); }
    bool IsReadOnly(const std::string& P) override { return fs_->IsReadOnly(P); }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& D) override {
        return fs_->LockDirectory(D);
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& D) override { return fs_->ListDirectory(D); }
    std::uint64_t Now() override { return fs_->Now(); }
    std::string FromSystemCodePage(const std::string& P) override { return Windows1252ToUtf8(P); }

private:
    std::unique_ptr<FileSystem> fs_ = MakePosixFileSystem();
};

Tree Game() {
    Tree t = {{"gta-vc.exe", "MZ"}, {"data/", "<dir>"}, {"data/default.dat", "IDE A\r\n"}};
    AddArchive(t, "models/gta3", {{"a.dff", "AAAA"}});
    return t;
}

// A Cyrillic mod: its directory and file names, a line and an archive entry, all in 1251.
struct CyrillicMod {
    TestPackage package{{{kCar1251, "car"}, {"\xEC.dff", "model"}},
                        {Line("4", {"data\\" + kTruck1251}), Line("001", {"data\\" + kTruck1251 + "\\", "0"}),
                         Line("22", {"data\\default.dat", kLine1251}),
                         Line("011", {"models\\gta3.img", "1"})}};
    CyrillicMod() {
        package.state.CodePage = 1251;
        package.state.ModName = kTruck1251;
    }
};

TEST(CodePagePaths, NamesAreConvertedAndTheGamesBytesKept) {
    TempDir game;
    MakeTree(game.path(), Game());
    const Tree before = Snapshot(game.path());
    CyrillicMod mod;
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(mod.package.state, game.GameDir(), *fs);
    ASSERT_TRUE(r.Ok) << r.Reason;

    Tree after = WithoutStore(Snapshot(game.path()));
    EXPECT_EQ(after["data/" + kTruck + "/"], "<dir>");
    EXPECT_EQ(after["data/" + kTruck + "/" + kCar], "car");
    EXPECT_EQ(after["data/default.dat"], "IDE A\r\n" + kLine1251 + "\r\n");
    const auto entries = ArchiveContents(after["models/gta3.dir"], after["models/gta3.img"]);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].first, "\xEC.dff");

    // The record keeps the names as the file system has them, and takes the mod out again.
    auto records = ReadModRecords(*fs, game.GameDir());
    ASSERT_TRUE(records && records->size() == 1);
    EXPECT_EQ((*records)[0].Changes[0].Path, "data\\" + kTruck);
    const ExecResult out = RemoveMod(kTruck, game.GameDir(), *fs);
    ASSERT_TRUE(out.Ok) << out.Reason;
    EXPECT_EQ(testing::Difference(WithoutStore(Snapshot(game.path())), WithoutStore(before)), "");
}

TEST(CodePagePaths, FailuresNameTheFileAndTheLineInUtf8) {
    TempDir game;
    MakeTree(game.path(), Game());
    // A read-only file under the Cyrillic name cannot be replaced.
    WriteFileText(game.path() / "data" / kCar, "mine");
    std::filesystem::permissions(game.path() / "data" / kCar, std::filesystem::perms::owner_read);
    TestPackage package{{{kCar1251, "car"}}, {Line("001", {"data\\", "0"})}};
    package.state.CodePage = 1251;
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
    ASSERT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find("data\\" + kCar), std::string::npos) << r.Reason;
    EXPECT_EQ(r.CompiledLine, Line("001", {"data\\", "0"}));
}

// What the previous version wrote: the header's version digit, and the paths in Windows-1252.
std::string AsEarlierRecord(const std::string& Record, std::string Path1252) {
    auto rec = DecodeModRecord(Record);
    EXPECT_TRUE(rec);
    for (ModChange& c : rec->Changes)
        c.Path = Path1252;
    std::string bytes = EncodeModRecord(*rec);
    bytes = bytes.substr(0, bytes.size() - 4);
    bytes[11] = '1'; // "PELLIX MOD 1"
    PutNumber(bytes, Crc32(bytes), 4);
    return bytes;
}

TEST(CodePagePaths, RecordsOfTheEarlierVersionAreReadInTheSystemsCodePage) {
    TempDir game;
    MakeTree(game.path(), Game());
    const Tree before = Snapshot(game.path());
    // A Western mod that made "data\Café" and put a file in it.
    TestPackage package{{{"x.txt", "x"}}, {Line("4", {"data\\Caf\xE9"})}};
    package.state.ModName = "Caf\xE9";
    Western fs;
    ASSERT_TRUE(RunCommands(package.state, game.GameDir(), fs).Ok);
    ASSERT_TRUE(std::filesystem::is_directory(game.path() / "data" / "Café"));
    const auto record = game.path() / "pellix-mods" / "pellix-mod-1.record";
    WriteFileText(record, AsEarlierRecord(ReadFileText(record), "data\\Caf\xE9"));

    auto records = ReadModRecords(fs, game.GameDir());
    ASSERT_TRUE(records && records->size() == 1);
    EXPECT_EQ((*records)[0].Changes[0].Path, "data\\Café");
    const ExecResult out = RemoveMod("Café", game.GameDir(), fs);
    ASSERT_TRUE(out.Ok) << out.Reason;
    EXPECT_EQ(testing::Difference(WithoutStore(Snapshot(game.path())), WithoutStore(before)), "");
}

// A run of the previous version killed after it made "data\Café": its journal (version 2, the
// path in Windows-1252) is undone by the next run.
TEST(CodePagePaths, JournalsOfTheEarlierVersionAreUndone) {
    TempDir game;
    MakeTree(game.path(), Game());
    const Tree before = Snapshot(game.path());
    std::filesystem::create_directory(game.path() / "data" / "Café");
    std::string entry = "E-D";
    PutNumber(entry, 0, 8);
    PutText(entry, "data\\Caf\xE9");
    PutText(entry, "");
    PutText(entry, "");
    PutNumber(entry, Crc32(entry), 4);
    WriteFileText(game.path() / std::string(kJournalFileName), "PELLIX JOURNAL 2\r\nR" + entry);

    Western fs;
    const TJournal::Recovery r = TJournal::Recover(fs, game.GameDir());
    EXPECT_TRUE(r.Found && r.Undone) << r.Problems;
    EXPECT_EQ(r.Problems, "");
    EXPECT_EQ(testing::Difference(Snapshot(game.path()), before), "");
}

// A mod's name is read in its own package's code page: the same byte is another letter in another
// code page, and letters that Windows-1252 would upper-case alike stay apart.
TEST(CodePagePaths, ModNamesAreMatchedInTheirOwnCodePage) {
    struct Case {
        std::string Bytes;
        int Page;
        std::string Typed;
        bool Same;
    };
    const Case cases[] = {
        {"\xFF", 1251, "я", true},      {"\xFF", 1251, "Я", true},   {"\xFF", 1251, "џ", false},
        {"\x9F", 1251, "Џ", true},      {"\xFF", 1252, "Ÿ", true},   {"\xFF", 1252, "я", false},
        {"Caf\xE9", 1252, "CAFÉ", true}, {"\xE1", 1253, "Ά", false}, {"\xE1", 1253, "Α", true},
    };
    for (const Case& c : cases) {
        ModRecord record;
        record.Name = c.Bytes;
        record.CodePage = c.Page;
        EXPECT_EQ(IsModNamed(record, c.Typed), c.Same) << c.Typed << " in " << c.Page;
    }

    // Installed one after the other, "я" and "џ" (FF and 9F in Windows-1251) are two mods; the
    // first one's record says its code page, and it is taken out by its name typed in UTF-8.
    TempDir game;
    MakeTree(game.path(), Game());
    auto fs = MakePosixFileSystem();
    for (const auto& [name, dir] : {std::pair{"\xFF", "data\\ya"}, std::pair{"\x9F", "data\\dzhe"}}) {
        TestPackage package{{}, {Line("4", {dir})}};
        package.state.CodePage = 1251;
        package.state.ModName = name;
        const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
        ASSERT_TRUE(r.Ok) << r.Reason;
    }
    auto records = ReadModRecords(*fs, game.GameDir());
    ASSERT_TRUE(records && records->size() == 2);
    EXPECT_EQ(ModNameText((*records)[0]), "я");
    EXPECT_EQ(ModNameText((*records)[1]), "џ");
    EXPECT_EQ((*records)[1].CodePage, 1251);
    EXPECT_EQ(ReadFileText(game.path() / "pellix-mods" / "pellix-mod-1.record").substr(0, 14), "PELLIX MOD 3\r\n");

    const ExecResult out = RemoveMod("Я", game.GameDir(), *fs);
    ASSERT_TRUE(out.Ok) << out.Reason;
    EXPECT_FALSE(std::filesystem::exists(game.path() / "data" / "ya"));
    EXPECT_TRUE(std::filesystem::is_directory(game.path() / "data" / "dzhe"));
    EXPECT_EQ(RemoveMod("я", game.GameDir(), *fs).Reason, "\"я\" is not installed in this game directory.");
}

// A Windows-1252 mod's record is written as before; one that names a code page the installer
// does not know is damaged.
TEST(CodePagePaths, RecordsSayTheirCodePageOnlyWhenItIsNotWindows1252) {
    ModRecord record;
    record.Sequence = 1;
    record.Name = "Caf\xE9";
    const std::string western = EncodeModRecord(record);
    EXPECT_EQ(western.substr(0, 14), "PELLIX MOD 2\r\n");
    EXPECT_EQ(western.substr(14, 8), std::string("\x01\0\0\0\0\0\0\0", 8)); // the sequence, as before
    record.CodePage = 1251;
    std::string cyrillic = EncodeModRecord(record);
    auto back = DecodeModRecord(cyrillic);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CodePage, 1251);
    EXPECT_EQ(back->Name, "Caf\xE9");

    cyrillic = cyrillic.substr(0, cyrillic.size() - 4);
    cyrillic[14] = '\x01'; // code page 1025
    PutNumber(cyrillic, Crc32(cyrillic), 4);
    EXPECT_FALSE(DecodeModRecord(cyrillic));
}

TEST(CodePagePaths, UpperNameComparesNamesAsWindowsDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {"data\\café.txt", "DATA\\CAFÉ.TXT"},
        {"грузовик ёж", "ГРУЗОВИК ЁЖ"},
        {"ελληνικά", "ΕΛΛΗΝΙΚΆ"},
        {"łódź ÿ", "ŁÓDŹ Ÿ"},
        {"游戏 x", "游戏 X"},               // no case: kept
        {"caf\xE9", "CAF\xC9"},            // not UTF-8: Windows-1252 upper-casing
        {"\xD0\x9A", "\xD0\x9A"},          // К stays К, never Њ
    };
    for (const auto& [name, upper] : cases)
        EXPECT_EQ(UpperName(name), upper) << name;
    EXPECT_NE(UpperName("к"), UpperName("њ"));
}

} // namespace
} // namespace pellix
