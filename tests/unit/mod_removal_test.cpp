// Taking installed mods out again, in any order: what they replaced or deleted comes back, what
// later mods changed again stays, and the last one out leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>

#include <sys/stat.h>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"
#include "installer/core/ModRecord.h"

namespace pellix {
namespace {

using testing::AddArchive;
using testing::Difference;
using testing::ArchiveContents;
using testing::ImgFile;
using testing::Line;
using testing::MakeTree;
using testing::Snapshot;
using testing::TempDir;
using testing::TestPackage;
using testing::Tree;
using testing::WithoutStore;
using testing::ReadFileText;
using testing::WriteFileText;

namespace fs = std::filesystem;

const char kSep = '\x08';

Tree Original() {
    Tree t = {{"gta-vc.exe", "MZ"},
              {"data/default.ide", "one\ntwo\nthree\nfour\nfive"}, // LF, no final break
              {"data/x.dat", "original x"},
              {"data/keep.txt", "the player's"}};
    AddArchive(t, "models/gta3",
               {{"a.dff", "AAAA"}, {"b.dff", "BBBB"}, {"c.dff", std::string(3000, 'c')},
                {"d.dff", "DDDD"}, {"e.dff", "EEEE"}, {"f.dff", "FFFF"}});
    return t;
}

// Replaces an entry and deletes another, inserts and deletes lines, replaces a file, adds one
// and makes a directory.
struct ModA {
    TestPackage package{{{"b.dff", "A's b"}, {"x.dat", "A's x"}, {"new.dat", "A's new"}},
                        {Line("011", {"models\\gta3.img", "0"}),
                         Line("11", {"models\\gta3.img", "d.dff"}),
                         Line("23", {"data\\default.ide", "A line", "three"}),
                         Line("31", {"data\\default.ide", "two"}),
                         Line("001", {"data\\", "1"}), Line("001", {"data\\", "2"}),
                         Line("4", {"data\\amod"}), Line("001", {"data\\amod\\", "2"})}};
    ModA() {
        package.state.ModName = "Mod A";
        package.state.AuthorName = "Ann";
    }
};

// Replaces another entry and the entry and file the first mod replaced, inserts lines at the
// top and the end, and deletes the line the first mod inserted.
struct ModB {
    TestPackage package{{{"e.dff", std::string(5000, 'e')}, {"x.dat", "B's x"}, {"b.dff", "B's b"}},
                        {Line("011", {"models\\gta3.img", "0"}),
                         Line("011", {"models\\gta3.img", "2"}),
                         Line("21", {"data\\default.ide", "B top", ""}),
                         Line("22", {"data\\default.ide", "B end", ""}),
                         Line("31", {"data\\default.ide", "A line"}),
                         Line("001", {"data\\", "1"})}};
    ModB() {
        package.state.ModName = "Mod B";
        package.state.AuthorName = "Bob";
    }
};

void Install(const PackageState& Package, const TempDir& Game) {
    auto fs = MakePosixFileSystem();
    const ExecResult r = RunCommands(Package, Game.GameDir(), *fs);
    ASSERT_TRUE(r.Ok) << r.LineNumber << ": " << r.Reason << " " << r.UndoProblems;
}

ExecResult Remove(const std::string& Name, const TempDir& Game) {
    auto fs = MakePosixFileSystem();
    return RemoveMod(Name, Game.GameDir(), *fs);
}

// The game as a player sees it: files byte for byte, archives by their entries' names and data.
Tree AsPlayed(Tree t) {
    t = WithoutStore(std::move(t));
    const auto entries = ArchiveContents(t["models/gta3.dir"], t["models/gta3.img"]);
    t.erase("models/gta3.img");
    t["models/gta3.dir"].clear();
    for (const auto& [name, data] : entries)
        t["models/gta3.dir"] += name + "=" + data + "\n";
    return t;
}

// The game with only Install applied to the original.
template <typename Mod> Tree OnlyInstalled() {
    TempDir game;
    MakeTree(game.path(), Original());
    Mod mod;
    Install(mod.package.state, game);
    return AsPlayed(Snapshot(game.path()));
}

TEST(ModRemoval, TwoModsComeOutInEitherOrderAndTheLastLeavesTheOriginal) {
    for (const bool firstOut : {true, false}) {
        SCOPED_TRACE(firstOut ? "A out first" : "B out first");
        TempDir game;
        MakeTree(game.path(), Original());
        const Tree original = Snapshot(game.path());
        ModA a;
        ModB b;
        Install(a.package.state, game);
        Install(b.package.state, game);
        ASSERT_EQ(Snapshot(game.path())["data/default.ide"],
                  "B top\r\none\r\nthree\r\nfour\r\nfive\r\nB end\r\n");

        const std::string out = firstOut ? "mod a" : "MOD B"; // names match in any case
        const ExecResult first = Remove(out, game);
        ASSERT_TRUE(first.Ok) << first.Reason << " " << first.UndoProblems;
        if (firstOut) {
            EXPECT_EQ(Difference(AsPlayed(Snapshot(game.path())), OnlyInstalled<ModB>()), "");
            // The second mod replaced the same file and entry and took out A's line: said so.
            EXPECT_EQ(first.Notes.size(), 3u);
        } else {
            EXPECT_EQ(Difference(AsPlayed(Snapshot(game.path())), OnlyInstalled<ModA>()), "");
            EXPECT_TRUE(first.Notes.empty());
        }
        const ExecResult second = Remove(firstOut ? "Mod B" : "Mod A", game);
        ASSERT_TRUE(second.Ok) << second.Reason << " " << second.UndoProblems;
        EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
    }
}

// The first entry replaced and the one after it deleted, in directories nested two deep; a later
// mod replaces the entry that followed them. Taken out first, the earlier mod leaves its
// directories to nobody and the later mod's entry still knows what stands before it.
struct ModC {
    TestPackage package{{{"a.dff", std::string(5000, 'a')}, {"readme.txt", "C's"}},
                        {Line("4", {"mods\\"}), Line("4", {"mods\\c\\"}),
                         Line("001", {"mods\\c\\", "1"}), Line("011", {"models\\gta3.img", "0"}),
                         Line("11", {"models\\gta3.img", "b.dff"})}};
    ModC() { package.state.ModName = "Mod C"; }
};
struct ModD {
    TestPackage package{{{"c.dff", "D's c"}}, {Line("011", {"models\\gta3.img", "0"})}};
    ModD() { package.state.ModName = "Mod D"; }
};

TEST(ModRemoval, FirstEntriesAndNestedDirectoriesComeBackInEitherOrder) {
    for (const bool firstOut : {true, false}) {
        SCOPED_TRACE(firstOut ? "C out first" : "D out first");
        TempDir game;
        MakeTree(game.path(), Original());
        const Tree original = Snapshot(game.path());
        ModC c;
        ModD d;
        Install(c.package.state, game);
        Install(d.package.state, game);
        ASSERT_TRUE(Remove(firstOut ? "Mod C" : "Mod D", game).Ok);
        EXPECT_EQ(Difference(AsPlayed(Snapshot(game.path())),
                             firstOut ? OnlyInstalled<ModD>() : OnlyInstalled<ModC>()),
                  "");
        ASSERT_TRUE(Remove(firstOut ? "Mod D" : "Mod C", game).Ok);
        EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
    }
}

// Two mods drawn at random over the same archive, text file and directory: replacing and
// deleting entries and files, adding new ones, deleting lines and inserting them (some blank,
// some repeating a keyword of the file) at the top and the end. Whichever goes first, the last one out leaves the original. When each changes only
// what the other leaves alone, the game after the first removal is as if only the other had
// been installed, entries in their order and lines in theirs.
struct RandomMod {
    std::vector<ImgFile> files;
    std::vector<std::string> lines;
    std::unique_ptr<TestPackage> package;
};

Tree RandomOriginal() {
    Tree t = {{"gta-vc.exe", "MZ"}};
    // Game data files are full of lines that repeat: blank lines, keywords closing a block.
    std::string text;
    for (int i = 0; i < 8; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
        if (i < 7)
            text += i % 2 == 0 ? "\r\n" : "end\r\n";
        t["data/f" + std::to_string(i) + ".txt"] = "file " + std::to_string(i);
    }
    t["data/default.ide"] = text;
    std::vector<ImgFile> entries;
    for (int i = 0; i < 8; ++i)
        entries.push_back(
            {"e" + std::to_string(i) + ".dff", std::string(100 + 900 * i, char('0' + i))});
    AddArchive(t, "models/gta3", entries);
    return t;
}

// Owners: for each original entry, line and file, which mod may change it (1: X, 2: Y, 3: both).
struct Owners {
    int entries[8], lines[8], files[8];
};

RandomMod MakeRandomMod(int Me, std::mt19937& Rng, const Owners& O) {
    RandomMod m;
    const std::string tag = Me == 1 ? "X" : "Y";
    const auto coin = [&] { return Rng() % 2 == 0; };
    const auto file = [&](const std::string& Name, std::size_t Size) {
        m.files.push_back({Name, std::string(Size, tag[0])});
        return std::to_string(m.files.size() - 1);
    };
    for (int i = 0; i < 8; ++i) {
        const std::string e = "e" + std::to_string(i) + ".dff", f = "f" + std::to_string(i) + ".txt";
        if (O.entries[i] & Me)
            m.lines.push_back(coin() ? Line("011", {"models\\gta3.img", file(e, 50 + Rng() % 4000)})
                                     : Line("11", {"models\\gta3.img", e}));
        if (O.lines[i] & Me)
            m.lines.push_back(Line("31", {"data\\default.ide", "line " + std::to_string(i)}));
        if (O.files[i] & Me)
            m.lines.push_back(coin() ? Line("001", {"data\\", file(f, 10)})
                                     : Line("10", {"data\\", f}));
    }
    if (coin())
        m.lines.push_back(Line("011", {"models\\gta3.img", file(tag + ".dff", 3000)}));
    for (unsigned n = Rng() % 4; n > 0; --n)
        m.lines.push_back(Line("21", {"data\\default.ide", coin() ? tag + " top" : "", ""}));
    for (unsigned n = Rng() % 3; n > 0; --n)
        m.lines.push_back(Line("22", {"data\\default.ide", coin() ? tag + " end" : "end", ""}));
    if (coin())
        m.lines.push_back(Line("001", {"data\\", file(tag + ".txt", 20)}));
    std::shuffle(m.lines.begin(), m.lines.end(), Rng);
    m.package = std::make_unique<TestPackage>(m.files, m.lines);
    m.package->state.ModName = "Mod " + tag;
    return m;
}

TEST(ModRemoval, RandomPairsOfModsComeOutInEitherOrder) {
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        // The first half: each thing is changed by one mod at most; the second: by both too.
        const bool apart = seed <= 60;
        Owners o{};
        for (int* v : {o.entries, o.lines, o.files})
            for (int i = 0; i < 8; ++i)
                v[i] = static_cast<int>(rng() % (apart ? 3 : 4));
        const RandomMod x = MakeRandomMod(1, rng, o), y = MakeRandomMod(2, rng, o);
        for (const bool xFirst : {true, false}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (xFirst ? ", X out first" : ", Y out first"));
            TempDir game;
            MakeTree(game.path(), RandomOriginal());
            const Tree original = Snapshot(game.path());
            Install(x.package->state, game);
            Install(y.package->state, game);
            ASSERT_TRUE(Remove(xFirst ? "Mod X" : "Mod Y", game).Ok);
            if (apart) {
                TempDir alone;
                MakeTree(alone.path(), RandomOriginal());
                Install((xFirst ? y : x).package->state, alone);
                EXPECT_EQ(Difference(AsPlayed(Snapshot(game.path())), AsPlayed(Snapshot(alone.path()))), "");
            }
            ASSERT_TRUE(Remove(xFirst ? "Mod Y" : "Mod X", game).Ok);
            EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// One mod puts a whole text file of its own, another edits the same file by lines: in every order
// of installing and taking out, the last one out leaves the original bytes.
TEST(ModRemoval, WholeFilesAndLineEditsOfTheSameFile) {
    const auto whole = [] {
        auto p = std::make_unique<TestPackage>(std::vector<ImgFile>{{"default.ide", "W1\r\nW2\r\n"}},
                                               std::vector<std::string>{Line("001", {"data\\", "0"})});
        p->state.ModName = "Whole";
        return p;
    };
    const auto lines = [] {
        auto p = std::make_unique<TestPackage>(
            std::vector<ImgFile>{},
            std::vector<std::string>{Line("22", {"data\\default.ide", "L end", ""}),
                                     Line("31", {"data\\default.ide", "W1"}),
                                     Line("31", {"data\\default.ide", "two"})});
        p->state.ModName = "Lines";
        return p;
    };
    for (const bool wholeFirst : {true, false}) {
        for (const bool wholeOutFirst : {true, false}) {
            SCOPED_TRACE(std::string(wholeFirst ? "whole installed first" : "lines installed first") +
                         (wholeOutFirst ? ", whole out first" : ", lines out first"));
            TempDir game;
            MakeTree(game.path(), Original());
            const Tree original = Snapshot(game.path());
            const auto w = whole();
            const auto l = lines();
            Install((wholeFirst ? w : l)->state, game);
            Install((wholeFirst ? l : w)->state, game);
            const ExecResult first = Remove(wholeOutFirst ? "Whole" : "Lines", game);
            ASSERT_TRUE(first.Ok) << first.Reason;
            const ExecResult second = Remove(wholeOutFirst ? "Lines" : "Whole", game);
            ASSERT_TRUE(second.Ok) << second.Reason;
            EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
        }
    }
}

TEST(ModRemoval, InstallingAgainReplacesTheModInOneStep) {
    TempDir game;
    MakeTree(game.path(), Original());
    const Tree original = Snapshot(game.path());
    ModA a;
    Install(a.package.state, game);
    const Tree once = AsPlayed(Snapshot(game.path()));
    Install(a.package.state, game);
    EXPECT_EQ(Difference(AsPlayed(Snapshot(game.path())), once), "");
    auto fs = MakePosixFileSystem();
    auto records = ReadModRecords(*fs, game.GameDir());
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].Name, "Mod A");
    EXPECT_EQ((*records)[0].Author, "Ann");

    // A new version that fails half-way leaves the old one installed, record and all.
    const Tree before = Snapshot(game.path());
    ModA broken;
    broken.package.state.CommandList.push_back(Line("001", {"data\\", "7"}));
    const ExecResult r = RunCommands(broken.package.state, game.GameDir(), *fs);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(Difference(Snapshot(game.path()), before), "");

    ASSERT_TRUE(Remove("Mod A", game).Ok);
    EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
}

TEST(ModRemoval, UnknownNamesFailedStepsAndDamagedRecordsChangeNothing) {
    TempDir game;
    MakeTree(game.path(), Original());
    ModA a;
    Install(a.package.state, game);
    const Tree before = Snapshot(game.path());
    const ExecResult missing = Remove("Mod C", game);
    EXPECT_FALSE(missing.Ok);
    EXPECT_TRUE(missing.NotInstalled);
    EXPECT_EQ(Difference(Snapshot(game.path()), before), "");

    // A step that cannot be carried out undoes the whole removal and is named.
    ::chmod((game.path() / "data/x.dat").c_str(), 0444);
    const Tree readOnly = Snapshot(game.path());
    const ExecResult blocked = Remove("Mod A", game);
    EXPECT_FALSE(blocked.Ok);
    EXPECT_EQ(blocked.UndoProblems, "");
    EXPECT_EQ(blocked.Reason.rfind("giving back \"data\\x.dat\": ", 0), 0u) << blocked.Reason;
    EXPECT_EQ(Difference(Snapshot(game.path()), readOnly), "");
    ::chmod((game.path() / "data/x.dat").c_str(), 0644);

    const auto record = game.path() / "pellix-mods" / ModRecordName(1);
    std::string bytes = testing::ReadFileText(record);
    bytes[bytes.size() / 2] ^= 1;
    testing::WriteFileText(record, bytes);
    const ExecResult damaged = Remove("Mod A", game);
    EXPECT_FALSE(damaged.Ok);
    EXPECT_FALSE(damaged.NotInstalled);
    EXPECT_NE(damaged.Reason.find("pellix-mod-1.record"), std::string::npos) << damaged.Reason;
}

TEST(ModRemoval, RecordsLeadNowhereOutsideTheGameDirectory) {
    ModRecord r;
    r.Name = "x";
    ModChange c;
    c.Kind = ModChangeKind::File;
    for (const auto& [path, saved] : std::vector<std::pair<std::string, std::string>>{
             {"..\\outside", ""}, {"C:\\x", ""}, {"data\\x", "..\\..\\y"}, {"data\\x", "other"},
             // Nothing of ours: another mod's record, the journal, the store.
             {"pellix-mods\\pellix-mod-2.record", ""}, {"pellix-install.journal", ""},
             {"PELLIX-MODS", ""}, {"data\\x", "pellix-mod-2.record"},
             {"data\\x", "pellix-saved.pellix-mod-2.record"}, {"data\\x", "pellix-savedx"}}) {
        c.Path = path;
        c.Saved = saved;
        r.Changes = {c};
        EXPECT_FALSE(DecodeModRecord(EncodeModRecord(r))) << path << " " << saved;
    }
    c.Path = "data\\x";
    for (const std::string saved : {"pellix-saved.x", "pellix-saved12.x"}) {
        c.Saved = saved;
        r.Changes = {c};
        auto back = DecodeModRecord(EncodeModRecord(r));
        ASSERT_TRUE(back) << saved;
        EXPECT_EQ(back->Changes[0].Saved, saved);
    }
}

// The game directory as players and others leave it between an installation and a removal.
struct Installed {
    TempDir game;
    Tree original;
    Installed(const Tree& Game, const TestPackage& Mod) {
        MakeTree(game.path(), Game);
        original = Snapshot(game.path());
        Install(Mod.state, game);
    }
};

// A directory one mod deleted and another made again was there before both: it stays, in
// either order of removal.
TEST(ModRemoval, ADirectoryDeletedAndMadeAgainComesBackInEitherOrder) {
    for (const bool olderFirst : {true, false}) {
        TestPackage a({}, {Line("5", {"data\\empty\\"})}), b({}, {Line("4", {"data\\empty\\"})});
        a.state.ModName = "Deletes";
        b.state.ModName = "Makes";
        Installed g({{"gta-vc.exe", "MZ"}, {"data/empty/", ""}}, a);
        Install(b.state, g.game);
        ASSERT_TRUE(Remove(olderFirst ? "Deletes" : "Makes", g.game).Ok);
        ASSERT_TRUE(Remove(olderFirst ? "Makes" : "Deletes", g.game).Ok);
        EXPECT_EQ(Difference(Snapshot(g.game.path()), g.original), "") << olderFirst;
    }
}

// What the player changed after the installation is the player's: a file the mod added (alone,
// or in a directory the mod made) and then edited stays, and the removal says so.
TEST(ModRemoval, FilesThePlayerEditedStayAndAreNamed) {
    TestPackage mod({{"new.txt", "the mod's"}, {"cfg.txt", "the mod's cfg"}},
                    {Line("001", {"data\\", "0"}), Line("4", {"data\\made\\"}),
                     Line("001", {"data\\made\\", "1"}), Line("001", {"data\\", "1"})});
    mod.state.ModName = "Adds";
    Installed g({{"gta-vc.exe", "MZ"}, {"data/", ""}}, mod);
    WriteFileText(g.game.path() / "data/new.txt", "the player's own");
    WriteFileText(g.game.path() / "data/made/cfg.txt", "the mod's cfg, tuned");
    const ExecResult r = Remove("Adds", g.game);
    ASSERT_TRUE(r.Ok) << r.Reason;
    const Tree now = Snapshot(g.game.path());
    EXPECT_EQ(now.at("data/new.txt"), "the player's own");
    EXPECT_EQ(now.at("data/made/cfg.txt"), "the mod's cfg, tuned");
    EXPECT_FALSE(now.count("data/cfg.txt")) << "unchanged, it goes";
    EXPECT_FALSE(now.count("pellix-mods/"));
    const std::vector<std::string> said = {
        "\"data\\made\\cfg.txt\" was changed since; it was left as it is.",
        "\"data\\new.txt\" was changed since; it was left as it is."};
    EXPECT_EQ(r.Notes, said);
}

// Originals the player deleted from the store: the rest of the mod goes, the missing one is
// named, and the mod installs again (as a new version would).
TEST(ModRemoval, AMissingOriginalIsNamedAndDoesNotBlockTheRest) {
    for (const bool reinstall : {false, true}) {
        ModA a;
        Installed g(Original(), a.package);
        fs::remove(g.game.path() / "pellix-mods/pellix-saved.x.dat");
        const ExecResult r = reinstall ? RunCommands(a.package.state, g.game.GameDir(), *MakePosixFileSystem())
                                       : Remove("Mod A", g.game);
        ASSERT_TRUE(r.Ok) << r.Reason;
        EXPECT_NE(std::find(r.Notes.begin(), r.Notes.end(),
                            "The original of \"data\\x.dat\" is missing from \"pellix-mods\"; it "
                            "could not be given back."),
                  r.Notes.end());
        if (!reinstall) {
            Tree expected = g.original;
            expected["data/x.dat"] = "A's x"; // the mod's version stays: there is nothing else
            EXPECT_EQ(Difference(Snapshot(g.game.path()), expected), "");
        }
    }
}

// A relative link two directories deep that a mod replaced comes back as the same link.
TEST(ModRemoval, ReplacedLinksComeBackAsLinks) {
    TestPackage mod({{"link.txt", "the mod's"}}, {Line("001", {"data\\deep\\", "0"})});
    mod.state.ModName = "Links";
    TempDir game;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"real.txt", "real"}, {"data/deep/", ""}});
    fs::create_symlink("../../real.txt", game.path() / "data/deep/link.txt");
    const Tree original = Snapshot(game.path());
    Install(mod.state, game);
    EXPECT_FALSE(fs::is_symlink(game.path() / "data/deep/link.txt"));
    ASSERT_TRUE(Remove("Links", game).Ok);
    EXPECT_TRUE(fs::is_symlink(game.path() / "data/deep/link.txt"));
    EXPECT_EQ(fs::read_symlink(game.path() / "data/deep/link.txt"), "../../real.txt");
    EXPECT_EQ(Difference(Snapshot(game.path()), original), "");
}

// Records are read only from plain files of a record's size, and the store only where it is:
// a pipe under a record's name, a huge sparse one and a store that is a link elsewhere stop
// the run at once with a message, and nothing is written outside the game.
TEST(ModRemoval, PipesHugeRecordsAndLinkedStoresAreRefused) {
    auto files = MakePosixFileSystem();
    for (const std::string what : {"pipe", "sparse"}) {
        TempDir game;
        MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"pellix-mods/", ""}});
        const auto record = game.path() / "pellix-mods" / ModRecordName(1);
        if (what == "pipe") {
            ASSERT_EQ(::mkfifo(record.c_str(), 0666), 0);
        } else {
            WriteFileText(record, "");
            fs::resize_file(record, std::uintmax_t(1) << 40);
        }
        auto records = ReadModRecords(*files, game.GameDir());
        ASSERT_FALSE(records) << what;
        EXPECT_NE(records.error().message.find("pellix-mod-1.record"), std::string::npos);
        EXPECT_FALSE(Remove("x", game).Ok) << what;
    }
    TempDir game, elsewhere;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"data/x.dat", "x"}});
    fs::create_directory_symlink(elsewhere.path(), game.path() / "pellix-mods");
    TestPackage mod({{"x.dat", "new"}}, {Line("001", {"data\\", "0"})});
    const ExecResult r = RunCommands(mod.state, game.GameDir(), *files);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find("\"pellix-mods\" in the game directory is a link"), std::string::npos) << r.Reason;
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_EQ(ReadFileText(game.path() / "data/x.dat"), "x");
}

} // namespace
} // namespace pellix
