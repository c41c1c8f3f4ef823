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

TEST(Journal, AnyBytesUnderItsNameAreDroppedAndTheRunGoesOn) {
    for (const std::string& junk :
         {std::string(), std::string("PELLIX JOURNAL 1\r\n"),
          std::string("PELLIX JOURNAL 1\r\nE\x43garbage"), std::string(5000, '\xff')}) {
        TempDir game;
        MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"data/", ""}, {"data/a.txt", "a\r\n"}});
        WriteFileText(game.path() / std::string(kJournalFileName), junk);
        TestPackage package({}, {Line("22", {"data\\a.txt", "b"})});
        auto fs = MakePosixFileSystem();
        const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
        EXPECT_TRUE(r.Ok) << r.Reason;
        EXPECT_TRUE(r.RecoveredInterruptedRun);
        EXPECT_EQ(Snapshot(game.path()),
                  (Tree{{"gta-vc.exe", "MZ"}, {"data/", "<dir>"}, {"data/a.txt", "a\r\nb\r\n"}}));
    }
}

TEST(Journal, EntriesOutsideTheGameDirectoryAreNeverActedOn) {
    TempDir root;
    const std::string gameDir = (root.path() / "game").string() + "\\";
    MakeTree(root.path(), {{"game/", ""},
                           {"outside.txt", "keep me"},
                           {"game/inside.txt", "new"},
                           {"game/inside.txt.pellix-old", "old"}});
    auto fs = MakePosixFileSystem();
    {
        TJournal journal(*fs, gameDir);
        // Undone in reverse: the inside entry is undone only if reading stops at the bad one.
        ASSERT_TRUE(journal
                        .Add({JournalKind::Replaced,
                              gameDir + "inside.txt",
                              gameDir + "inside.txt.pellix-old",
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
