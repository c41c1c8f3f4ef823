// What a shared or full game directory does to an installation: another installation at the
// same time, read-only files, links where our own names go, a disk that fills up at the wrong
// moment, archives at the end of their addressable size, and files edited many times.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"
#include "installer/core/IMG.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/Journal.h"

namespace pellix {
namespace {

using namespace pellix::testing;

mode_t ModeOf(const fs::path& P) {
    struct stat st {};
    EXPECT_EQ(::lstat(P.c_str(), &st), 0) << P;
    return st.st_mode;
}

TEST(InstallSafety, ASecondInstallationWaitsThenStopsAndChangesNothing) {
    TempDir game;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"a.txt", "a\r\n"}});
    auto fs = MakePosixFileSystem();
    // The first installation, half-way: it holds the lock and has a live journal.
    auto first = fs->LockDirectory(game.GameDir());
    ASSERT_TRUE(first.ok());
    TJournal live(*fs, game.GameDir());
    ASSERT_TRUE(live.Add({JournalKind::CreatedDir, game.GameDir() + "newdir", {}, {}, 0}).ok());
    ASSERT_TRUE(fs->MakeDir(game.GameDir() + "newdir").ok());
    const Tree during = Snapshot(game.path());

    TestPackage package({}, {Line("22", {"a.txt", "b"})});
    const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.LineNumber, 0);
    EXPECT_EQ(r.Reason, kAnotherInstallation);
    EXPECT_EQ(Snapshot(game.path()), during) << "the first one's journal and changes stay";
}

// Under the lock's name, what no installation holds: left by a power cut, or put there. Nothing
// blocks for good: a stale lock file is used, a link, pipe or empty directory is cleared away
// (the file a link leads to is left alone), and a directory with something in it stops the run
// at once, naming it.
TEST(InstallSafety, WhatIsFoundUnderTheLocksNameNeverBlocksForGood) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> planted = {
        {"stale file", [](const fs::path& P) { WriteFileText(P, "left by a power cut"); }},
        {"link", [](const fs::path& P) { fs::create_symlink("a.txt", P); }},
        {"pipe", [](const fs::path& P) { ASSERT_EQ(::mkfifo(P.c_str(), 0666), 0); }},
        {"empty directory", [](const fs::path& P) { fs::create_directory(P); }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        TempDir game;
        MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"a.txt", "a\r\n"}});
        plant(game.path() / kLockFileName);
        auto files = MakePosixFileSystem();
        TestPackage package({}, {Line("22", {"b.txt", "b"})});
        const ExecResult r = RunCommands(package.state, game.GameDir(), *files);
        EXPECT_TRUE(r.Ok) << r.Reason;
        EXPECT_FALSE(fs::exists(fs::symlink_status(game.path() / kLockFileName)));
        EXPECT_EQ(ReadFileText(game.path() / "a.txt"), "a\r\n");
    }
    TempDir game;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"pellix-install.lock/inside", "x"}});
    auto files = MakePosixFileSystem();
    TestPackage package({}, {});
    const auto start = std::chrono::steady_clock::now();
    const ExecResult r = RunCommands(package.state, game.GameDir(), *files);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find("is in the way of the installation's lock"), std::string::npos) << r.Reason;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Kept as on Windows: a read-only file is neither replaced, edited nor deleted, the run is
// undone; files that are rewritten keep their permissions, and an undo puts back a symbolic
// link as a link.
TEST(InstallSafety, TheRightsCheckTriesAFileOfOursAndLeavesNone) {
    TempDir game;
    // A name of ours already taken, as a crash between the check's two steps would leave it.
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {NameBeside("check", "rights"), "left"}});
    const Tree before = Snapshot(game.path());
    auto fs = MakePosixFileSystem();
    EXPECT_TRUE(CanChangeGameDir(game.GameDir(), *fs));
    EXPECT_EQ(Snapshot(game.path()), before);
    // Refused the file or its removal: the folder is not ours to change.
    for (int failAt : {1, 2}) {
        FaultyFileSystem faulty(*fs, failAt);
        EXPECT_FALSE(CanChangeGameDir(game.GameDir(), faulty)) << failAt;
    }
}

TEST(InstallSafety, ReadOnlyFilesModesAndLinksSurviveEditsAndUndos) {
    for (const std::string& line : {Line("22", {"data\\ro.txt", "x"}), Line("001", {"data\\", "0"}),
                                    Line("10", {"data\\", "ro.txt"})}) {
        SCOPED_TRACE(line);
        TempDir game;
        MakeTree(game.path(), {{"data/ro.txt", "keep\r\n"}, {"data/real.txt", "real\r\n"}});
        ::chmod((game.path() / "data/ro.txt").c_str(), 0444);
        fs::create_symlink("real.txt", game.path() / "data/link.txt");
        const Tree before = Snapshot(game.path());
        TestPackage package({{"ro.txt", "new"}},
                            {Line("22", {"data\\link.txt", "through the link"}), line});
        auto fs = MakePosixFileSystem();
        const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.LineNumber, 2);
        EXPECT_NE(r.Reason.find("read-only"), std::string::npos) << r.Reason;
        EXPECT_EQ(r.UndoProblems, "");
        EXPECT_EQ(Snapshot(game.path()), before);
        EXPECT_TRUE(fs::is_symlink(game.path() / "data/link.txt"));
        EXPECT_EQ(ModeOf(game.path() / "data/ro.txt") & 07777, 0444u);
    }

    TempDir game;
    MakeTree(game.path(), {{"data/t.txt", "a\r\n"}, {"data/tool.exe", "old"}});
    ::chmod((game.path() / "data/t.txt").c_str(), 0640);
    ::chmod((game.path() / "data/tool.exe").c_str(), 0751);
    TestPackage package({{"tool.exe", "new"}},
                        {Line("22", {"data\\t.txt", "b"}), Line("001", {"data\\", "0"})});
    auto fs = MakePosixFileSystem();
    ASSERT_TRUE(RunCommands(package.state, game.GameDir(), *fs).Ok);
    EXPECT_EQ(ReadFileText(game.path() / "data/t.txt"), "a\r\nb\r\n");
    EXPECT_EQ(ModeOf(game.path() / "data/t.txt") & 07777, 0640u);
    EXPECT_EQ(ModeOf(game.path() / "data/tool.exe") & 07777, 0751u);
}

// A link put where the installer writes a temporary or keeps an original never leads a write
// outside the game directory.
TEST(InstallSafety, LinksUnderOurNamesAreNeverWrittenThrough) {
    for (bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        TempDir root;
        MakeTree(root.path(), {{"game/data/t.txt", "a\r\n"}, {"game/data/m.dff", "old"}});
        const fs::path outside = root.path() / "outside.txt";
        if (!dangling)
            WriteFileText(outside, "precious");
        for (const char* name : {"pellix-new.t.txt", "pellix-old.t.txt", "pellix-new.m.dff",
                                 "pellix-old.m.dff", "pellix-copy.m.dff"})
            fs::create_symlink(outside, root.path() / "game/data" / name);
        TestPackage package({{"m.dff", "new"}},
                            {Line("22", {"data\\t.txt", "b"}), Line("001", {"data\\", "0"})});
        auto fs = MakePosixFileSystem();
        const ExecResult r =
            RunCommands(package.state, (root.path() / "game").string() + "\\", *fs);
        if (dangling) {
            EXPECT_FALSE(fs::exists(outside));
        } else {
            EXPECT_TRUE(r.Ok) << r.Reason;
            EXPECT_EQ(ReadFileText(outside), "precious");
        }
        if (r.Ok) {
            EXPECT_EQ(ReadFileText(root.path() / "game/data/t.txt"), "a\r\nb\r\n");
            EXPECT_EQ(ReadFileText(root.path() / "game/data/m.dff"), "new");
        }
    }
}

// Fifty edits of a 10 MB file keep it once, by a second name: the journal stays small.
TEST(InstallSafety, AFileIsKeptOnceHoweverOftenItIsEdited) {
    TempDir game;
    std::string big;
    for (int i = 0; big.size() < 10u << 20; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    MakeTree(game.path(), {{"data/big.txt", big}});
    std::vector<std::string> lines;
    for (int i = 0; i < 50; ++i)
        lines.push_back(Line("22", {"data\\big.txt", "added " + std::to_string(i)}));
    TestPackage package({}, lines);
    auto fs = MakePosixFileSystem();
    std::uintmax_t largestJournal = 0;
    const fs::path journal = game.path() / std::string(kJournalFileName);
    const ExecResult r =
        RunCommands(package.state, game.GameDir(), *fs, [&](std::size_t, std::size_t) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(journal, ec);
            if (!ec)
                largestJournal = std::max(largestJournal, size);
        });
    ASSERT_TRUE(r.Ok) << r.Reason;
    EXPECT_LT(largestJournal, 64u * 1024);
    EXPECT_EQ(ReadFileText(game.path() / "data/big.txt").size(),
              big.size() + 50 * std::string("added 00\r\n").size() - 10);
}

// Sector offsets are 32-bit: an image that already reaches the last addressable sector takes no
// more, instead of wrapping round to sector 0 over the first entry.
TEST(InstallSafety, AnArchiveAtItsLastSectorRefusesMore) {
    TempDir game;
    Tree t;
    AddArchive(t, "models/gta3", {{"first.dff", "first"}});
    MakeTree(game.path(), t);
    const fs::path image = game.path() / "models/gta3.img";
    std::error_code ec;
    fs::resize_file(image, std::uintmax_t(0xFFFFFFFFu) * kImgSectorSize, ec);
    if (ec)
        GTEST_SKIP() << "this file system holds no sparse file of 8 TB: " << ec.message();
    const Tree before = Snapshot(game.path(), {"models/gta3.img"});
    TestPackage package({{"car.dff", "car"}}, {Line("010", {"models\\gta3.img", "0"})});
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find("is full"), std::string::npos) << r.Reason;
    EXPECT_EQ(r.UndoProblems, "");
    EXPECT_EQ(Snapshot(game.path(), {"models/gta3.img"}), before);
    EXPECT_EQ(fs::file_size(image), std::uintmax_t(0xFFFFFFFFu) * kImgSectorSize);
}

// A game on a small file system, filled to leave less and less free space: every run leaves
// the game as before, as after, or with a journal that the next run (once space is freed)
// uses to put it back exactly.
class SmallDisk {
public:
    SmallDisk() {
        if (::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=2m") == 0)
            mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const fs::path& path() const { return dir_.path(); }
    std::uint64_t Free() const {
        struct statvfs s {};
        ::statvfs(dir_.path().c_str(), &s);
        return std::uint64_t(s.f_bavail) * s.f_frsize;
    }

private:
    TempDir dir_;
    bool mounted_ = false;
};

Tree GameBefore() {
    Tree t = {{"gta-vc.exe", "MZ"}, {"data/", ""}, {"data/model.dff", std::string(30000, 'm')}};
    std::string text;
    for (int i = 0; text.size() < 100000; ++i)
        text += std::to_string(i) + ", object, object, 1, 50\r\n";
    t["data/default.ide"] = text;
    // A directory as big as the game's own: 6,000 entries.
    std::vector<ImgFile> entries;
    for (int i = 0; i < 6000; ++i)
        entries.push_back({"e" + std::to_string(i) + ".dff", i % 1000 == 0 ? "data" : ""});
    AddArchive(t, "models/gta3", entries);
    return t;
}

TEST(InstallSafety, AFullDiskNeverLeavesAHalfInstalledMod) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    TestPackage package({{"e1000.dff", std::string(70000, 'n')},
                         {"extra.dat", std::string(20000, 'x')},
                         {"model.dff", std::string(30000, 'M')}},
                        {Line("011", {"models\\gta3.img", "0"}),
                         Line("22", {"data\\default.ide", "new"}), Line("000", {"data\\", "1"}),
                         Line("11", {"models\\gta3.img", "e2.dff"}), Line("001", {"data\\", "2"}),
                         Line("31", {"data\\default.ide", "1, object, object, 1, 50"})});
    const fs::path game = disk.path() / "game";
    const std::string gameDir = game.string() + "\\";
    auto posix = MakePosixFileSystem();

    MakeTree(game, GameBefore());
    const Tree before = Snapshot(game);
    // The mod's record holds the second the installation ran in: compared by its size alone.
    const std::vector<std::string> timed = {"pellix-mods/pellix-mod-1.record"};
    ASSERT_TRUE(RunCommands(package.state, gameDir, *posix).Ok);
    const Tree after = Snapshot(game, timed);
    ASSERT_TRUE(after.count(timed[0])) << Difference(before, after);
    fs::remove_all(game);

    int failed = 0, resumed = 0, steps = 0;
    const std::uint64_t empty = disk.Free();
    for (std::uint64_t room = 600 * 1024; room > 0; room -= 4096, ++steps) {
        SCOPED_TRACE("free space " + std::to_string(room));
        MakeTree(game, GameBefore());
        const std::uint64_t used = empty - disk.Free();
        const fs::path filler = disk.path() / "filler";
        if (empty > used + room)
            WriteFileText(filler, std::string(empty - used - room, 'f'));
        const ExecResult r = RunCommands(package.state, gameDir, *posix);
        const Tree now = Snapshot(game, r.Ok ? timed : std::vector<std::string>{});
        if (r.Ok) {
            EXPECT_EQ(now, after) << Difference(now, after);
        } else if (now != before) {
            // The undo ran out of room: the journal is there for the next run.
            ++resumed;
            ASSERT_TRUE(fs::exists(game / std::string(kJournalFileName)));
            fs::remove(filler);
            const TJournal::Recovery rec = TJournal::Recover(*posix, gameDir);
            EXPECT_EQ(rec.Problems, "");
            EXPECT_EQ(Snapshot(game), before);
        }
        failed += r.Ok ? 0 : 1;
        fs::remove_all(game);
        fs::remove(filler);
        if (HasFailure())
            break;
    }
    EXPECT_GT(failed, 10) << "the sweep must reach the free space the run needs";
    std::printf("[ info ] %d free-space steps, %d runs failed, %d undos finished by the next run\n",
                steps, failed, resumed);
}

} // namespace
} // namespace pellix
