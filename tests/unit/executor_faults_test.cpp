// Fault injection: a script using all six commands on a directory and an archive, run once per
// file-system operation with that operation failing. Every run must either report the failure
// and leave the game directory exactly as it was, or (when the fault hits the clean-up after a
// successful run) succeed with the full result.
#include <gtest/gtest.h>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"

namespace pellix {
namespace {

using namespace pellix::testing;

Tree Before() {
    Tree t = {{"data/", ""},
              {"data/model.dff", "old model"},
              {"data/gone.txt", "to be deleted"},
              {"data/default.ide", "objs\r\n1, a\r\nend\r\ncars\r\nend\r\n"},
              {"emptydir/", ""}};
    AddArchive(t, "models/gta3",
               {{"car.dff", std::string(3000, 'c')}, {"old.dff", "old"}, {"b.txd", "b"}});
    return t;
}

std::vector<ImgFile> Packaged() {
    return {
        {"model.dff", "new model"}, {"extra.txd", std::string(2500, 'x')}, {"car.dff", "new car"}};
}

std::vector<std::string> Script() {
    return {
        Line("001", {"data\\", "0"}),                // replaces a file in a directory
        Line("000", {"data\\", "1"}),                // adds a new one
        Line("011", {"models\\gta3.img", "2"}),      // replaces an archive entry
        Line("010", {"models\\gta3.img", "1"}),      // adds an archive entry
        Line("11", {"models\\gta3.img", "old.dff"}), // deletes an archive entry
        Line("10", {"data\\", "gone.txt"}),          // deletes a file
        Line("24", {"data\\default.ide", "2, b", "1, A"}),
        Line("20", {"data\\default.ide", "first", "0"}),
        Line("31", {"data\\default.ide", "*\\*b"}),
        Line("30", {"data\\default.ide", "0"}),
        Line("4", {"newdir\\"}),
        Line("5", {"emptydir\\"}),
    };
}

// Files kept for the undo, and the journal: what the clean-up after a finished run removes.
bool IsLeftover(const std::string& Path) {
    return IsOurs(Path) && Path.rfind("pellix-mods/", 0) != 0;
}

TEST(ExecutorFaults, EveryFailingOperationIsReportedAndUndone) {
    auto posix = MakePosixFileSystem();
    TestPackage package(Packaged(), Script());

    // A clean run gives the expected result and the number of operations to fail.
    Tree expected;
    int operations = 0;
    {
        TempDir game;
        MakeTree(game.path(), Before());
        FaultyFileSystem counting(*posix);
        const ExecResult r = RunCommands(package.state, game.GameDir(), counting);
        ASSERT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason;
        expected = WithoutStore(Snapshot(game.path()));
        operations = counting.count();
        // Every command did something.
        EXPECT_TRUE(expected.count("data/extra.txd"));
        EXPECT_FALSE(expected.count("data/gone.txt"));
        EXPECT_TRUE(expected.count("newdir/"));
        EXPECT_FALSE(expected.count("emptydir/"));
        EXPECT_EQ(expected["data/default.ide"], "1, a\r\nend\r\ncars\r\nend\r\n");
        for (const auto& [path, data] : expected)
            EXPECT_FALSE(IsLeftover(path)) << path;
    }
    ASSERT_GT(operations, 30);

    int failures = 0;
    for (int k = 1; k <= operations; ++k) {
        SCOPED_TRACE("operation " + std::to_string(k));
        TempDir game;
        MakeTree(game.path(), Before());
        const Tree before = Snapshot(game.path());
        FaultyFileSystem faulty(*posix, k);
        const ExecResult r = RunCommands(package.state, game.GameDir(), faulty);
        ASSERT_FALSE(faulty.failedOperation().empty());
        Tree now = Snapshot(game.path());
        const std::string& op = faulty.failedOperation();
        if (r.Ok) {
            // The mod's record is kept: the run finished.
            EXPECT_TRUE(now.count("pellix-mods/pellix-mod-1.record")) << op;
            now = WithoutStore(std::move(now));
            // A second name for a kept file is only the cheap way: without it the file is
            // copied, and the result is the same.
            if (op.rfind("Link ", 0) == 0) {
                EXPECT_EQ(now, expected);
                continue;
            }
            // Only the clean-up after the last command (the removal of the kept files and of
            // the journal) may fail without failing the run.
            EXPECT_TRUE(op.rfind("Unlink ", 0) == 0) << op;
            EXPECT_TRUE(IsLeftover(op)) << op;
            std::erase_if(now, [](const auto& e) { return IsLeftover(e.first); });
            EXPECT_EQ(now, expected);
            continue;
        }
        ++failures;
        EXPECT_NE(r.Reason.find("injected fault"), std::string::npos) << r.Reason;
        EXPECT_EQ(r.UndoProblems, "");
        EXPECT_EQ(now, before) << op;
        // Before the first command (the lock) and after the last (the mark that the run is
        // finished) no command is to blame.
        if (r.LineNumber == 0) {
            EXPECT_TRUE(op.rfind("LockDirectory ", 0) == 0 ||
                        r.Reason.rfind("cannot finish the installation", 0) == 0)
                << op << ": " << r.Reason;
            continue;
        }
        EXPECT_LE(r.LineNumber, static_cast<int>(Script().size()));
        EXPECT_EQ(r.CompiledLine, Script()[static_cast<std::size_t>(r.LineNumber - 1)]);
    }
    EXPECT_GT(failures, operations / 2);
}

} // namespace
} // namespace pellix
