// The journal a killed run leaves behind, as the next run finds it. The crash consistency test
// kills real runs; these are the journals no run of ours writes.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/Journal.h"

namespace pellix {
namespace {

using namespace pellix::testing;

TEST(Journal, OneOfOursWithNothingToUndoIsDroppedAndTheRunGoesOn) {
    // Empty or the start of a header: a run killed as it created the journal. A header with a
    // torn record: a run killed before its first change.
    for (const std::string& ours :
         {std::string(), std::string("PELLIX JOUR"), std::string("PELLIX JOURNAL 2\r\nR"),
          std::string("PELLIX JOURNAL 2\r\nRE-P\x01"), std::string("PELLIX JOURNAL 1\r\n"),
          std::string("PELLIX JOURNAL 1\r\nE\x43garbage")}) {
        SCOPED_TRACE(ours);
        TempDir game;
        MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"data/", ""}, {"data/a.txt", "a\r\n"}});
        WriteFileText(game.path() / std::string(kJournalFileName), ours);
        TestPackage package({}, {Line("22", {"data\\a.txt", "b"})});
        auto fs = MakePosixFileSystem();
        const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
        EXPECT_TRUE(r.Ok) << r.Reason;
        EXPECT_TRUE(r.RecoveredInterruptedRun);
        EXPECT_EQ(WithoutStore(Snapshot(game.path())),
                  (Tree{{"gta-vc.exe", "MZ"}, {"data/", "<dir>"}, {"data/a.txt", "a\r\nb\r\n"}}));
    }
}

// Whoever can write a shared game directory must not be able to make an installation empty or
// delete a file of the player's by putting it, or a link to it, under the journal's name.
TEST(Journal, AFileUnderItsNameThatIsNotOursIsNeverTouched) {
    const std::string valid = "PELLIX JOURNAL 2\r\nR";
    struct Case {
        const char* name;
        std::string bytes;
        int link; // 0 none, 1 symbolic, 2 hard
    };
    for (const Case& c : {Case{"other bytes", "hello", 0}, Case{"binary", std::string(300, '\xff'), 0},
                          Case{"symbolic link", "precious", 1}, Case{"hard link", valid, 2},
                          Case{"symbolic link to a journal", valid, 1}}) {
        SCOPED_TRACE(c.name);
        TempDir root;
        MakeTree(root.path(), {{"game/", ""}, {"game/gta-vc.exe", "MZ"}, {"game/a.txt", "a\r\n"}});
        const fs::path journal = root.path() / "game" / std::string(kJournalFileName);
        const fs::path outside = root.path() / "outside.txt";
        if (c.link == 0) {
            WriteFileText(journal, c.bytes);
        } else {
            WriteFileText(outside, c.bytes);
            if (c.link == 1)
                fs::create_symlink(outside, journal);
            else
                fs::create_hard_link(outside, journal);
        }
        const Tree before = Snapshot(root.path());
        TestPackage package({}, {Line("22", {"a.txt", "b"})});
        auto posix = MakePosixFileSystem();
        const ExecResult r = RunCommands(package.state, (root.path() / "game").string() + "\\", *posix);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.LineNumber, 0);
        EXPECT_EQ(r.UndoProblems, "");
        EXPECT_NE(r.Reason.find("is not a journal of an installation"), std::string::npos) << r.Reason;
        EXPECT_EQ(Snapshot(root.path()), before);
        EXPECT_EQ(fs::is_symlink(journal), c.link == 1);
    }
}

TEST(Journal, EntriesOutsideTheGameDirectoryAreNeverActedOn) {
    TempDir root;
    const std::string gameDir = (root.path() / "game").string() + "\\";
    MakeTree(root.path(), {{"game/", ""},
                           {"outside.txt", "keep me"},
                           {"game/inside.txt", "new"},
                           {"game/pellix-old.inside.txt", "old"}});
    auto fs = MakePosixFileSystem();
    {
        TJournal journal(*fs, gameDir);
        // Undone in reverse: the inside entry is undone only if reading stops at the bad one.
        ASSERT_TRUE(journal
                        .Add({JournalKind::Replaced,
                              gameDir + "inside.txt",
                              gameDir + "pellix-old.inside.txt",
                              {},
                              0})
                        .ok());
        ASSERT_TRUE(
            journal
                .Add({JournalKind::CreatedFile, (root.path() / "outside.txt").string(), {}, {}, 0})
                .ok());
        ASSERT_TRUE(
            journal.Add({JournalKind::CreatedFile, gameDir + "..\\outside.txt", {}, {}, 0}).ok());
    } // left on disk, as by a killed run
    const TJournal::Recovery rec = TJournal::Recover(*fs, gameDir);
    EXPECT_TRUE(rec.Found);
    EXPECT_TRUE(rec.Undone);
    EXPECT_EQ(rec.Problems, "");
    EXPECT_EQ(Snapshot(root.path()),
              (Tree{{"game/", "<dir>"}, {"outside.txt", "keep me"}, {"game/inside.txt", "old"}}));
}

} // namespace
} // namespace pellix

namespace pellix {
namespace {

TEST(Journal, AnUndoThatFailsBeforeTheFirstCommandIsReportedAsSuch) {
    ExecResult r;
    r.Ok = false;
    r.LineNumber = 0;
    r.Reason = "an earlier installation was interrupted and could not be undone";
    r.UndoProblems = "cannot rename \"a\": Permission denied";
    EXPECT_EQ(InstallFailureMessage(r),
              "Installation failed. Some changes could not be undone.\r\n\r\n"
              "an earlier installation was interrupted and could not be undone\r\n\r\n"
              "cannot rename \"a\": Permission denied");
}

} // namespace
} // namespace pellix
