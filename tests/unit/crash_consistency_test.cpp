// Crash consistency of an installation: the installing process is ended at many points of a long
// script that uses all six commands on directories and on two archives, by the exit hook after
// the k-th file-system operation and by SIGKILL at random moments. After each kill every file of
// the game directory is as it was before the run or as after one of its commands, and each
// archive's directory lists a set of entries whose data is all there. The next run finds the
// journal, puts everything back, and then installs as if nothing had happened.
//
// The same script runs three ways: the executor in a forked child, pellixc install, and the real
// installer under Wine (CrashWine, run by the `wine` label with PELLIX_CRASH_WINE=1).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "InstallerFixtures.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "common/pe/Pe.h"
#include "installer/core/Executor.h"
#include "installer/core/ExitAfter.h"
#include "installer/core/Journal.h"
#include "installer/core/ModRecord.h"

namespace pellix {
namespace {

using namespace pellix::testing;

Tree Before() {
    Tree t = {{"gta-vc.exe", "MZ game"},
              {"data/", ""},
              {"data/default.ide", "objs\r\n100, car, car, 1, 50\r\nend\r\ncars\r\nend\r\n"},
              {"data/handling.cfg", "; handling\r\nCAR 1500.0 4.0\r\nOLDCAR 1200.0 3.0\r\n"},
              {"data/model.dff", "old model"},
              {"data/gone.txt", "to be deleted"},
              {"data/readme.txt", "kept as it is"},
              {"mods/", ""},
              {"mods/old/", ""},
              {"mods/full/", ""},
              {"mods/full/keep.txt", "not empty"},
              {"anim/", ""}};
    AddArchive(t, "models/gta3",
               {{"car.dff", std::string(3000, 'c')},
                {"old.dff", "old"},
                {"b.txd", "b"},
                {"wheel.dff", std::string(5000, 'w')}});
    AddArchive(t, "anim/cuts", {{"intro.cut", "intro"}, {"outro.cut", std::string(2049, 'o')}});
    return t;
}

std::vector<ImgFile> Packaged() {
    return {{"model.dff", "new model"}, {"extra.txd", std::string(2500, 'x')},
            {"car.dff", "new car"},     {"big.dff", std::string(300000, 'B')},
            {"intro.cut", "new intro"}, {"readme.txt", "the mod's readme"}};
}

std::vector<std::string> Script() {
    return {
        Line("4", {"mods\\new\\"}),                  // createDir
        Line("4", {"mods\\new\\sub\\"}),             // createDir inside the new one
        Line("001", {"data\\", "0"}),                // addFile dir rep over an existing file
        Line("000", {"data\\", "1"}),                // addFile dir nrep, a new file
        Line("000", {"data\\", "5"}),                // addFile dir nrep, already there: skipped
        Line("001", {"mods\\new\\", "3"}),           // a big new file
        Line("011", {"models\\gta3.img", "2"}),      // addFile img rep over an entry
        Line("010", {"models\\gta3.img", "1"}),      // addFile img nrep, new entry
        Line("011", {"models\\gta3.img", "3"}),      // a big entry
        Line("11", {"models\\gta3.img", "old.dff"}), // delFile img
        Line("011", {"anim\\cuts.img", "4"}),        // the second archive
        Line("11", {"anim\\cuts.img", "outro.cut"}),
        Line("10", {"data\\", "gone.txt"}),                     // delFile dir
        Line("22", {"data\\default.ide", "IDE DATA\\NEW.IDE"}), // addText end
        Line("21", {"data\\default.ide", "# new mod"}),         // addText top
        Line("24", {"data\\default.ide", "101, big, big, 1, 50", "100, car, car, 1, 50"}),
        Line("23", {"data\\default.ide", "# before cars", "cars"}),
        Line("20", {"data\\handling.cfg", "BIG 1700.0 4.0", "1"}), // addText index
        Line("31", {"data\\handling.cfg", "OLDCAR 1200.0 3.0"}),   // delText find
        Line("30", {"data\\default.ide", "0"}),                    // delText index
        Line("31", {"data\\default.ide", "*\\*NEW.IDE"}),
        Line("5", {"mods\\old\\"}),  // deleteDir, empty
        Line("5", {"mods\\full\\"}), // deleteDir, not empty: skipped
        Line("001", {"mods\\new\\sub\\", "0"}),
        Line("10", {"mods\\new\\sub\\", "model.dff"}),
        Line("5", {"mods\\new\\sub\\"}),
    };
}

Tree WithoutOurs(Tree T) {
    std::erase_if(T, [](const auto& e) { return IsOurs(e.first); });
    return T;
}

// Game as a finished run leaves it: the game's files of State, and the mod's record and the
// originals it keeps (as they are in Game: the record holds the time of the installation).
Tree Finished(Tree State, const TempDir& Game) {
    for (const auto& [p, v] : Snapshot(Game.path()))
        if (p.rfind("pellix-mods/", 0) == 0)
            State[p] = v;
    return State;
}

// Where two trees differ, in a line (the trees hold whole archives: too big to print).
const std::vector<std::string> kArchives = {"models/gta3", "anim/cuts"};

// The game directory before the run and after each command of an uninterrupted run.
struct States {
    std::vector<Tree> trees;
    Tree twice; // after a second run over the finished one

    // Every file as before the run or as after one of its commands; an image file may carry
    // data past its end that no entry names yet (it is cut off by the undo).
    void ExpectConsistent(const Tree& RawNow, const std::string& Where) const {
        const Tree now = WithoutOurs(RawNow);
        std::set<std::string> paths;
        for (const auto& t : trees)
            for (const auto& [p, v] : t)
                paths.insert(p);
        for (const auto& [p, v] : now)
            paths.insert(p);
        for (const auto& p : paths) {
            if (p.size() > 4 && p.compare(p.size() - 4, 4, ".img") == 0)
                continue;
            const auto it = now.find(p);
            bool ok = false;
            for (const auto& t : trees) {
                const auto at = t.find(p);
                if ((it == now.end()) == (at == t.end()) &&
                    (it == now.end() || it->second == at->second))
                    ok = true;
            }
            EXPECT_TRUE(ok) << Where << ": " << p << " is in none of the states of the run";
        }
        for (const auto& base : kArchives) {
            const std::string& dir = now.at(base + ".dir");
            const std::string& img = now.at(base + ".img");
            EXPECT_EQ(dir.size() % kDirEntrySize, 0u) << Where << ": " << base;
            bool ok = false;
            for (const auto& t : trees) {
                const std::string& old = t.at(base + ".img");
                if (t.at(base + ".dir") == dir && img.compare(0, old.size(), old) == 0)
                    ok = true;
            }
            EXPECT_TRUE(ok) << Where << ": " << base
                            << " lists entries whose data is not all there";
        }
    }
};

States RecordStates(const TestPackage& Package) {
    States s;
    auto fs = MakePosixFileSystem();
    // Each state from a run of the script's first commands: a run renames the new files it
    // writes in batches, so between two commands it may show an earlier command's state.
    for (std::size_t k = 0; k < Package.state.CommandList.size(); ++k) {
        TempDir part;
        MakeTree(part.path(), Before());
        PackageState first = Package.state;
        first.CommandList.resize(k);
        const ExecResult r = RunCommands(first, part.GameDir(), *fs);
        EXPECT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason;
        // The store of mods' records is made as the whole run finishes.
        Tree tree = WithoutOurs(Snapshot(part.path()));
        tree.erase(std::string(kModStore) + "/");
        s.trees.push_back(std::move(tree));
    }
    TempDir game;
    MakeTree(game.path(), Before());
    const ExecResult r = RunCommands(Package.state, game.GameDir(), *fs);
    EXPECT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason;
    s.trees.push_back(WithoutOurs(Snapshot(game.path())));
    EXPECT_EQ(Difference(Snapshot(game.path()), Finished(s.trees.back(), game)), "")
        << "a finished run leaves nothing behind but the mod's record";
    // Installed again: the same mod takes the place of the first (the images keep the first
    // one's data, now unused, before the second one's).
    EXPECT_TRUE(RunCommands(Package.state, game.GameDir(), *fs).Ok);
    s.twice = WithoutOurs(Snapshot(game.path()));
    return s;
}

// Runs Body in a child process and returns its exit code (-signal when it was killed).
template <typename F> int InChild(F Body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        Body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void ExitNow(int Code) {
    _exit(Code);
}

int ChildRun(const TestPackage& Package, const std::string& GameDir, std::uint64_t ExitAfter) {
    return InChild([&] {
        auto fs = WrapExitAfter(MakePosixFileSystem(), ExitAfter, ExitNow);
        const ExecResult r = RunCommands(Package.state, GameDir, *fs);
        _exit(r.Ok ? 0 : 3);
    });
}

// What the next run does first: under the game directory's lock (whose file a killed run
// leaves behind, to be taken over and removed), the journal's recovery.
TJournal::Recovery RecoverUnderLock(FileSystem& Fs, const std::string& GameDir) {
    auto lock = Fs.LockDirectory(GameDir);
    EXPECT_TRUE(lock.ok());
    return TJournal::Recover(Fs, GameDir);
}

// After a kill: consistent now; the next run's recovery restores the state before the run
// exactly, nothing of ours left; a full run then gives the final state.
void CheckKilledRun(const States& S, const TempDir& Game, const std::string& Where, bool RunAgain,
                    const TestPackage& Package) {
    S.ExpectConsistent(Snapshot(Game.path()), Where);
    auto fs = MakePosixFileSystem();
    const TJournal::Recovery rec = RecoverUnderLock(*fs, Game.GameDir());
    EXPECT_EQ(rec.Problems, "") << Where;
    // Undone when the run had not finished; when it had (the kill came during its clean-up),
    // only tidied, and running it again installs the mod a second time.
    // Without a journal the run was killed before its first change or after its last.
    const bool finished =
        rec.Found ? !rec.Undone : WithoutOurs(Snapshot(Game.path())) == S.trees.back();
    EXPECT_EQ(Difference(Snapshot(Game.path()),
                         finished ? Finished(S.trees.back(), Game) : S.trees.front()),
              "")
        << Where << ", recovery";
    if (RunAgain) {
        const ExecResult r = RunCommands(Package.state, Game.GameDir(), *fs);
        EXPECT_TRUE(r.Ok) << Where << ": " << r.Reason;
        EXPECT_EQ(Difference(Snapshot(Game.path()),
                             Finished(finished ? S.twice : S.trees.back(), Game)),
                  "")
            << Where << ", run again";
    }
}

// The mod's name as the installer made of it (MakeInstaller) has it: installed again, it replaces
// itself.
struct CrashPackage : TestPackage {
    CrashPackage() : TestPackage(Packaged(), Script()) { state.ModName = "Crash Test"; }
};

class Crash : public ::testing::Test {
protected:
    CrashPackage package;
    States states = RecordStates(package);
};

TEST_F(Crash, ExitAfterEveryFileSystemOperation) {
    ASSERT_EQ(states.trees.size(), Script().size() + 1);
    int points = 0;
    for (std::uint64_t k = 1;; ++k) {
        TempDir game;
        MakeTree(game.path(), Before());
        const int code = ChildRun(package, game.GameDir(), k);
        if (code == 0) {
            EXPECT_EQ(Difference(Snapshot(game.path()), Finished(states.trees.back(), game)), "");
            break;
        }
        ASSERT_EQ(code, kExitAfterCode) << "operation " << k;
        ++points;
        CheckKilledRun(states, game, "killed after operation " + std::to_string(k), k % 16 == 0,
                       package);
        if (HasFatalFailure() || HasFailure())
            break;
    }
    EXPECT_GE(points, 50);
    std::printf("[ info ] %d kill points\n", points);
}

TEST_F(Crash, InterruptedRecoveryIsFinishedByTheNextRun) {
    // Runs killed in an archive command and in a text command; the recovery killed at every
    // other operation of its own.
    for (std::uint64_t k : {150u, 260u}) {
        for (std::uint64_t j = 1;; j += 2) {
            TempDir game;
            MakeTree(game.path(), Before());
            if (ChildRun(package, game.GameDir(), k) == 0)
                break;
            const int code = InChild([&] {
                auto fs = WrapExitAfter(MakePosixFileSystem(), j, ExitNow);
                (void)TJournal::Recover(*fs, game.GameDir());
            });
            CheckKilledRun(states, game,
                           "run killed at " + std::to_string(k) + ", recovery at " +
                               std::to_string(j),
                           false, package);
            if (code == 0 || HasFailure())
                break;
        }
    }
}

TEST_F(Crash, SigkillAtRandomMoments) {
    std::mt19937 rng(20261213);
    // How long an uninterrupted run takes here.
    TempDir probe;
    MakeTree(probe.path(), Before());
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(ChildRun(package, probe.GameDir(), 0), 0);
    const auto full = std::chrono::steady_clock::now() - t0;
    for (int i = 0; i < 12; ++i) {
        TempDir game;
        MakeTree(game.path(), Before());
        const auto delay = full * std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            auto fs = MakePosixFileSystem();
            (void)RunCommands(package.state, game.GameDir(), *fs);
            _exit(0);
        }
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        CheckKilledRun(states, game, "SIGKILL " + std::to_string(i), true, package);
    }
}

// Taking the mod out again, ended after each of its file-system operations: the next run puts
// the game back exactly as it was installed (records and kept originals included), or, when
// the removal had finished, leaves it exactly as before the installation; a removal then runs
// to its end.
TEST_F(Crash, RemovalKilledAfterEveryFileSystemOperation) {
    const CrashPackage& named = package;
    TempDir source;
    MakeTree(source.path(), Before());
    const Tree original = Snapshot(source.path());
    {
        auto fs = MakePosixFileSystem();
        ASSERT_TRUE(RunCommands(named.state, source.GameDir(), *fs).Ok);
    }
    const Tree installed = Snapshot(source.path());
    int points = 0;
    for (std::uint64_t k = 1;; ++k) {
        const std::string where = "removal killed after operation " + std::to_string(k);
        TempDir game;
        MakeTree(game.path(), installed);
        const int code = InChild([&] {
            auto fs = WrapExitAfter(MakePosixFileSystem(), k, ExitNow);
            _exit(RemoveMod("Crash Test", game.GameDir(), *fs).Ok ? 0 : 3);
        });
        if (code == 0) {
            EXPECT_EQ(Difference(Snapshot(game.path()), original), "") << where;
            break;
        }
        ASSERT_EQ(code, kExitAfterCode) << where;
        ++points;
        auto fs = MakePosixFileSystem();
        const TJournal::Recovery rec = RecoverUnderLock(*fs, game.GameDir());
        EXPECT_EQ(rec.Problems, "") << where;
        const bool finished = rec.Found ? !rec.Undone : Snapshot(game.path()) == original;
        EXPECT_EQ(Difference(Snapshot(game.path()), finished ? original : installed), "")
            << where << ", recovery";
        if (!finished) {
            const ExecResult r = RemoveMod("Crash Test", game.GameDir(), *fs);
            EXPECT_TRUE(r.Ok) << where << ": " << r.Reason;
            EXPECT_EQ(Difference(Snapshot(game.path()), original), "") << where << ", removed";
        }
        if (HasFailure())
            break;
    }
    EXPECT_GE(points, 50);
    std::printf("[ info ] %d kill points\n", points);
}

// The package as an installer file: the runtime with DATA01 to DATA05.
Bytes MakeInstaller(const TestPackage& Package) {
    const auto runtime = EmbeddedRuntime();
    auto u = pe::ResourceUpdate::Begin(Bytes(runtime.begin(), runtime.end()));
    EXPECT_TRUE(u.ok());
    if (!u.ok())
        return {};
    std::string sizes, names;
    for (const auto& r : Package.state.FileTable) {
        std::string digits = std::to_string(r.FileSize);
        sizes += std::string(kSizeDigits - digits.size(), '0') + digits;
        names += r.FileName + "\r\n";
    }
    const std::string parts[5] = {
        MakeTextResource(Package.state.CommandList, PackageKey),
        MakeTextResourceFromText(sizes + "\r\n", PackageKey), Package.contents,
        MakeTextResourceFromText("A test mod.\r\nCrash Test\r\nPellix\r\n", PackageKey),
        MakeTextResourceFromText(names, PackageKey)};
    const std::string_view ids[5] = {kResScript, kResSizes, kResContents, kResModInfo, kResNames};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(u->Update(kRtRcData, pe::ResName(ids[i]), 0, AsBytes(parts[i])).ok());
    auto out = u->End();
    EXPECT_TRUE(out.ok());
    return out.ok() ? *out : Bytes{};
}

// Runs Argv with the exit hook set to ExitAfter (0: off), and returns its exit code.
int RunProgram(const std::vector<std::string>& Argv, std::uint64_t ExitAfter) {
    return InChild([&] {
        if (ExitAfter)
            setenv(std::string(kExitAfterVariable).c_str(), std::to_string(ExitAfter).c_str(), 1);
        else
            unsetenv(std::string(kExitAfterVariable).c_str());
        std::vector<char*> args;
        for (const auto& a : Argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Quiet: the children's messages are not what the test looks at.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execvp(args[0], args.data());
        _exit(127);
    });
}

// The operations at which to kill a program: Points of them spread over its whole run. Run(k)
// runs it on a fresh game with the exit hook at k and gives its exit code.
void SpreadKillPoints(const std::function<int(std::uint64_t)>& Run, int Points,
                      std::vector<std::uint64_t>& Out) {
    // The number of operations of a whole run: the smallest k that lets it finish, less one.
    std::uint64_t lo = 1, hi = 1;
    for (;; hi *= 2) {
        const int code = Run(hi);
        if (code == 0)
            break;
        ASSERT_EQ(code, kExitAfterCode) << "exit hook at " << hi;
        lo = hi + 1;
    }
    while (lo < hi) {
        const std::uint64_t mid = (lo + hi) / 2;
        if (Run(mid) == 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::uint64_t total = lo - 1;
    ASSERT_GE(total, std::uint64_t(Points));
    std::printf("[ info ] %llu file-system operations; killing at %d of them\n",
                static_cast<unsigned long long>(total), Points);
    for (int i = 0; i < Points; ++i)
        Out.push_back(1 + (total - 1) * std::uint64_t(i) / std::uint64_t(Points - 1));
}

// Kills an installing program at Points operations spread over its whole run.
void KillProgramAtManyPoints(const States& S, int Points,
                             const std::function<std::vector<std::string>(const TempDir&)>& Argv) {
    std::vector<std::uint64_t> points;
    ASSERT_NO_FATAL_FAILURE(SpreadKillPoints(
        [&](std::uint64_t ExitAfter) {
            TempDir game;
            MakeTree(game.path(), Before());
            return RunProgram(Argv(game), ExitAfter);
        },
        Points, points));
    for (const std::uint64_t k : points) {
        TempDir game;
        MakeTree(game.path(), Before());
        ASSERT_EQ(RunProgram(Argv(game), k), kExitAfterCode) << "operation " << k;
        S.ExpectConsistent(Snapshot(game.path()), "killed after operation " + std::to_string(k));
        // The next run of the program itself undoes the interrupted one and installs (a second
        // time, when the kill came after the run had finished, during its clean-up).
        ASSERT_EQ(RunProgram(Argv(game), 0), 0) << "operation " << k;
        const Tree now = WithoutOurs(Snapshot(game.path()));
        EXPECT_TRUE(Difference(now, S.trees.back()).empty() || Difference(now, S.twice).empty())
            << "operation " << k << ": " << Difference(now, S.trees.back());
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST_F(Crash, PellixcInstallKilledAtManyPoints) {
    if (EmbeddedRuntime().empty())
        GTEST_SKIP() << "built without the installer runtime";
    TempDir work;
    const std::string installer = (work.path() / "setup.exe").string();
    const Bytes bytes = MakeInstaller(package);
    WriteFileText(installer, std::string(bytes.begin(), bytes.end()));
    const std::string pellixc = PELLIX_BINARY_DIR "/cli/pellixc";
    const auto argv = [&](const TempDir& game) {
        return std::vector<std::string>{pellixc, "install", installer, game.str()};
    };
    KillProgramAtManyPoints(states, 60, argv);

    // And a real SIGKILL at random moments of the run.
    std::mt19937 rng(1213);
    TempDir probe;
    MakeTree(probe.path(), Before());
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(RunProgram(argv(probe), 0), 0);
    const auto full = std::chrono::steady_clock::now() - t0;
    for (int i = 0; i < 8; ++i) {
        TempDir game;
        MakeTree(game.path(), Before());
        const auto args = argv(game);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> raw;
            for (const auto& a : args)
                raw.push_back(const_cast<char*>(a.c_str()));
            raw.push_back(nullptr);
            if (!freopen("/dev/null", "w", stdout))
                _exit(127);
            execv(raw[0], raw.data());
            _exit(127);
        }
        std::this_thread::sleep_for(full * std::uniform_real_distribution<double>(0.0, 1.0)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        states.ExpectConsistent(Snapshot(game.path()), "SIGKILL " + std::to_string(i));
        ASSERT_EQ(RunProgram(argv(game), 0), 0);
        const Tree now = WithoutOurs(Snapshot(game.path()));
        EXPECT_TRUE(Difference(now, states.trees.back()).empty() ||
                    Difference(now, states.twice).empty())
            << "SIGKILL " << i << ": " << Difference(now, states.trees.back());
    }
}

// Kills a removing program at Points operations spread over its whole run, each time in a copy
// of the installed game; the program run again then leaves the game exactly as before the
// installation (it finds the mod gone, exit 4, when the kill came after the removal had
// finished, during its clean-up).
void KillRemovalAtManyPoints(const TestPackage& Package, int Points,
                             const std::function<std::vector<std::string>(const TempDir&)>& Argv) {
    TempDir source;
    MakeTree(source.path(), Before());
    const Tree original = Snapshot(source.path());
    auto fs = MakePosixFileSystem();
    ASSERT_TRUE(RunCommands(Package.state, source.GameDir(), *fs).Ok);
    const Tree installed = Snapshot(source.path());
    std::vector<std::uint64_t> points;
    ASSERT_NO_FATAL_FAILURE(SpreadKillPoints(
        [&](std::uint64_t ExitAfter) {
            TempDir game;
            MakeTree(game.path(), installed);
            return RunProgram(Argv(game), ExitAfter);
        },
        Points, points));
    for (const std::uint64_t k : points) {
        TempDir game;
        MakeTree(game.path(), installed);
        ASSERT_EQ(RunProgram(Argv(game), k), kExitAfterCode) << "operation " << k;
        const int again = RunProgram(Argv(game), 0);
        EXPECT_TRUE(again == 0 || again == 4) << "operation " << k << ": exit " << again;
        EXPECT_EQ(Difference(Snapshot(game.path()), original), "") << "operation " << k;
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST_F(Crash, PellixcUninstallKilledAtManyPoints) {
    const std::string pellixc = PELLIX_BINARY_DIR "/cli/pellixc";
    KillRemovalAtManyPoints(package, 60, [&](const TempDir& game) {
        return std::vector<std::string>{pellixc, "uninstall", game.str(), "Crash Test"};
    });
}

// The tests of the real installer under Wine: the package as an installer file in Work, and the
// command line that runs it silently on a game directory, with Extra before "/D=".
class CrashWine : public Crash {
protected:
    void SetUp() override {
        if (!std::getenv("PELLIX_CRASH_WINE"))
            GTEST_SKIP() << "runs under the wine label";
        if (EmbeddedRuntime().empty())
            GTEST_SKIP() << "built without the installer runtime";
        const Bytes bytes = MakeInstaller(package);
        WriteFileText(installer, std::string(bytes.begin(), bytes.end()));
    }
    std::function<std::vector<std::string>(const TempDir&)> Silent(std::vector<std::string> Extra) {
        return [this, Extra](const TempDir& game) {
            std::string dir = "Z:" + game.str();
            for (char& c : dir)
                if (c == '/')
                    c = '\\';
            std::vector<std::string> argv = {"wine", installer, "/S"};
            argv.insert(argv.end(), Extra.begin(), Extra.end());
            argv.push_back("/D=" + dir);
            return argv;
        };
    }
    TempDir work;
    const std::string installer = (work.path() / "setup.exe").string();
};

TEST_F(CrashWine, InstallerKilledAtManyPoints) {
    KillProgramAtManyPoints(states, 100, Silent({}));
}

TEST_F(CrashWine, RemovalKilledAtManyPoints) {
    KillRemovalAtManyPoints(package, 100, Silent({"/uninstall"}));
}

// A Wine program holding the game directory's lock through the Win32 file system, as the
// installer takes it, until Release.
class WineLockHolder {
public:
    explicit WineLockHolder(const TempDir& Game) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            const std::string check = PELLIX_BINARY_DIR "/tests/e2e/executor/win32_executor_check.exe";
            execlp("wine", "wine", check.c_str(), "--hold", WinePath(Game).c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        FILE* said = fdopen(out[0], "r");
        char line[256] = {};
        if (said && fgets(line, sizeof line, said))
            said_ = line;
        std::erase(said_, '\r'); // the console's line ends
        if (said)
            fclose(said);
    }
    ~WineLockHolder() { Release(); }
    const std::string& Said() const { return said_; }
    int Release() {
        if (pid_ <= 0)
            return -1;
        close(input_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string WinePath(const TempDir& Game) {
        std::string dir = "Z:" + Game.str();
        std::replace(dir.begin(), dir.end(), '/', '\\');
        return dir;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    std::string said_;
};

// One lock for every Pellix program on a game directory: natively a record lock, under Wine
// LockFileEx on the same file, which Wine turns into the same record lock. Each side, held,
// stops the other (and an installer of another Wine prefix) with exit 3 and changes nothing;
// released, the other runs.
TEST_F(CrashWine, OneLockNativelyAndUnderWine) {
    const auto ours = [](Tree T) {
        T.erase(kLockFileName);
        return T;
    };
    TempDir game;
    MakeTree(game.path(), Before());
    const Tree before = Snapshot(game.path());
    auto fs = MakePosixFileSystem();
    {
        auto held = fs->LockDirectory(game.GameDir());
        ASSERT_TRUE(held.ok());
        EXPECT_EQ(RunProgram(Silent({})(game), 0), 3) << "the installer under Wine waits, then stops";
        EXPECT_EQ(ours(Snapshot(game.path())), before);
    }
    {
        WineLockHolder wine(game);
        ASSERT_EQ(wine.Said(), "locked\n");
        const ExecResult r = RunCommands(package.state, game.GameDir(), *fs);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Reason, kAnotherInstallation);
        // Another prefix has its own Wine server; the lock is still the same file's.
        TempDir prefix;
        std::vector<std::string> other = {"env", "WINEPREFIX=" + prefix.str(),
                                          "WINEDLLOVERRIDES=mscoree,mshtml="};
        const auto silent = Silent({})(game);
        other.insert(other.end(), silent.begin(), silent.end());
        EXPECT_EQ(RunProgram(other, 0), 3) << "an installer of another Wine prefix";
        EXPECT_EQ(ours(Snapshot(game.path())), before);
        EXPECT_EQ(wine.Release(), 0);
    }
    EXPECT_EQ(Snapshot(game.path()), before) << "the lock's file goes with the lock";
    EXPECT_TRUE(RunCommands(package.state, game.GameDir(), *fs).Ok);
    EXPECT_EQ(RunProgram(Silent({"/uninstall"})(game), 0), 0);
    EXPECT_EQ(Difference(Snapshot(game.path()), before), "");
}

// Under the lock's name, things no installation holds: an empty directory is cleared away, a
// directory with something in it stops the installer at once with a message rather than
// blocking it for good.
TEST_F(CrashWine, LockNameTakenByADirectory) {
    TempDir game;
    MakeTree(game.path(), Before());
    const Tree before = Snapshot(game.path());
    fs::create_directory(game.path() / kLockFileName);
    EXPECT_EQ(RunProgram(Silent({})(game), 0), 0);
    EXPECT_FALSE(fs::exists(game.path() / kLockFileName));
    EXPECT_EQ(RunProgram(Silent({"/uninstall"})(game), 0), 0);
    EXPECT_EQ(Difference(Snapshot(game.path()), before), "");
    fs::create_directories(game.path() / kLockFileName / "inside");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(RunProgram(Silent({})(game), 0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
} // namespace pellix
