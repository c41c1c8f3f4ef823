// When the journal reaches the disk, seen through a file system that knows which of the
// journal's bytes were flushed: a power cut keeps only those, so every change it could keep
// must find the entry that undoes it flushed before it (docs/journal.md).
#include <gtest/gtest.h>

#include <set>

#include "InstallerFixtures.h"
#include "installer/core/Executor.h"
#include "installer/core/Journal.h"

namespace pellix {
namespace {

using namespace pellix::testing;

bool Named(const std::string& Path, std::string_view Name) {
    const std::size_t cut = Path.find_last_of("\\/");
    return Path.compare(cut == std::string::npos ? 0 : cut + 1, Name.size(), Name) == 0;
}

// Passes everything to the POSIX file system; notes each change made while the journal holds
// entries not yet flushed (only a new file's temporary may be written then) and each file
// renamed to its name before its data was flushed, and counts flushes.
class FlushWatch final : public FileSystem {
public:
    int journalFlushes = 0, otherFlushes = 0;
    std::vector<std::string> early; // changes made before their entries were on the disk

    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        if (Mode == OpenMode::CreateNew && !Named(Path, kJournalFileName) &&
            !Named(Path, "pellix-new"))
            Change("create " + Path);
        auto h = inner_->Open(Path, Mode);
        if (!h)
            return h.error();
        return std::unique_ptr<FileHandle>(
            new Handle(*this, std::move(*h), Named(Path, kJournalFileName), Path));
    }
    bool IsFile(const std::string& P) override { return inner_->IsFile(P); }
    bool IsDirectory(const std::string& P) override { return inner_->IsDirectory(P); }
    bool IsEmptyDirectory(const std::string& P) override { return inner_->IsEmptyDirectory(P); }
    bool IsLink(const std::string& P) override { return inner_->IsLink(P); }
    Status Unlink(const std::string& P) override {
        // Our journal goes when the run has ended; a temporary when its entry says so.
        if (!Named(P, kJournalFileName))
            Change("unlink " + P);
        return inner_->Unlink(P);
    }
    Status MakeDir(const std::string& P) override { return Change("mkdir " + P), inner_->MakeDir(P); }
    Status RemoveDir(const std::string& P) override {
        return Change("rmdir " + P), inner_->RemoveDir(P);
    }
    Status Rename(const std::string& From, const std::string& To) override {
        if (unflushedData_.count(From))
            early.push_back("rename before its data was flushed " + To);
        return Change("rename " + To), inner_->Rename(From, To);
    }
    Status Link(const std::string& E, const std::string& N) override {
        return Change("link " + N), inner_->Link(E, N);
    }
    Status CopyMode(const std::string& F, const std::string& T) override {
        return inner_->CopyMode(F, T);
    }
    bool IsReadOnly(const std::string& P) override { return inner_->IsReadOnly(P); }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& D) override {
        return inner_->LockDirectory(D);
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& D) override {
        return inner_->ListDirectory(D);
    }
    std::uint64_t Now() override { return inner_->Now(); }

private:
    void Change(const std::string& What) {
        if (unflushed_)
            early.push_back(What);
    }

    class Handle final : public FileHandle {
    public:
        Handle(FlushWatch& Owner, std::unique_ptr<FileHandle> Inner, bool Journal,
               std::string Path)
            : owner_(Owner), inner_(std::move(Inner)), journal_(Journal), path_(std::move(Path)) {}
        Result<std::size_t> Read(std::span<std::uint8_t> B) override { return inner_->Read(B); }
        Status Write(std::span<const std::uint8_t> D) override {
            if (journal_) {
                owner_.unflushed_ = true;
            } else {
                owner_.Change("write");
                owner_.unflushedData_.insert(path_);
            }
            return inner_->Write(D);
        }
        Status Seek(std::uint64_t P) override { return inner_->Seek(P); }
        Result<std::uint64_t> Size() override { return inner_->Size(); }
        Status Truncate(std::uint64_t L) override { return inner_->Truncate(L); }
        Status Flush() override {
            if (journal_) {
                owner_.unflushed_ = false;
                ++owner_.journalFlushes;
            } else {
                ++owner_.otherFlushes;
                owner_.unflushedData_.erase(path_);
            }
            return inner_->Flush();
        }

    private:
        FlushWatch& owner_;
        std::unique_ptr<FileHandle> inner_;
        bool journal_;
        std::string path_;
    };

    std::unique_ptr<FileSystem> inner_ = MakePosixFileSystem();
    bool unflushed_ = false;
    std::set<std::string> unflushedData_; // files written to since their last flush
};

// Writes to a temporary are allowed early: the temporary's name is the only change that can
// outlive a power cut, and the directory's NewFilesIn entry, flushed first, sweeps it away.
// The watch counts them as changes, so they are told apart by what was written.
std::vector<std::string> Early(const FlushWatch& Fs) {
    std::vector<std::string> e;
    for (const auto& w : Fs.early)
        if (w != "write")
            e.push_back(w);
    return e;
}

struct Counts {
    int journal, other;
};

// N new files in two directories (the last, N odd, in models), then one replaced file, a directory made and a text edit.
Counts Install(int N) {
    TempDir game;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"},
                           {"data/", ""},
                           {"data/a.txt", "a\r\n"},
                           {"data/old.dff", "old"},
                           {"models/", ""}});
    std::vector<ImgFile> files = {{"old.dff", "new"}};
    std::vector<std::string> script;
    for (int i = 0; i < N; ++i) {
        files.push_back({"f" + std::to_string(i) + ".dff", std::string(100 + i, 'x')});
        script.push_back(Line("000", {i % 2 ? "data\\" : "models\\", std::to_string(i + 1)}));
    }
    script.push_back(Line("001", {"data\\", "0"}));
    script.push_back(Line("4", {"mods\\"}));
    script.push_back(Line("22", {"data\\a.txt", "b"}));
    TestPackage package(files, script);
    FlushWatch fs;
    const ExecResult r = RunCommands(package.state, game.GameDir(), fs);
    EXPECT_TRUE(r.Ok) << r.Reason;
    EXPECT_EQ(Early(fs), std::vector<std::string>()) << "changes before their entries were flushed";
    EXPECT_EQ(ReadFileText(game.path() / "models" / ("f" + std::to_string(N - 1) + ".dff")),
              std::string(100 + N - 1, 'x'));
    return {fs.journalFlushes, fs.otherFlushes};
}

TEST(FlushProtocol, JournalFlushesGrowOnlyWithBatchesAndPrecedeEveryChange) {
    // 71 new files: more than a batch holds (64), so they go out in two.
    const Counts few = Install(3), many = Install(71);
    EXPECT_EQ(many.journal, few.journal + 1);
    // Each new file's own data is flushed once, before its name can name it.
    EXPECT_EQ(many.other - few.other, 68);
}

// A power cut after a new file's temporary reached the disk but before its entry did: the
// entry is lost, the NewFilesIn entry before it is not, and the next run clears the temporary.
TEST(FlushProtocol, ATemporaryWhoseEntryWasLostIsClearedByTheNextRun) {
    TempDir game;
    MakeTree(game.path(), {{"gta-vc.exe", "MZ"}, {"data/", ""}, {"data/a.txt", "a"}});
    auto fs = MakePosixFileSystem();
    {
        TJournal journal(*fs, game.GameDir());
        ASSERT_TRUE(journal.Add({JournalKind::NewFilesIn, game.GameDir() + "data\\", {}, {}, 0}));
    } // left behind, as by a run that lost the power
    WriteFileText(game.path() / "data" / "pellix-new.b.dff", "half");
    WriteFileText(game.path() / "data" / "pellix-new2.c.dff", "");
    const TJournal::Recovery r = TJournal::Recover(*fs, game.GameDir());
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Problems, "");
    EXPECT_EQ(Snapshot(game.path()),
              (Tree{{"gta-vc.exe", "MZ"}, {"data/", "<dir>"}, {"data/a.txt", "a"}}));
}

} // namespace
} // namespace pellix
