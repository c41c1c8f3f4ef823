/*
 * Wraps another file system and passes each call straight to it, except that every file it opens
 * is wrapped in a Handle. Each successful Write on any such handle adds its length to one running
 * total held by the file system and reports that total to the WriteProgress. Handles keep a
 * reference to the file system that opened them, so they must be closed before it is destroyed.
 */
#include "installer/core/ProgressFileSystem.h"

namespace pellix {
namespace {

class ProgressFileSystem final : public FileSystem {
public:
    ProgressFileSystem(std::unique_ptr<FileSystem> Inner, WriteProgress& Progress)
        : FInner(std::move(Inner)), FProgress(Progress) {}

    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        auto file = FInner->Open(Path, Mode);
        if (!file)
            return file.error();
        // Only a successful open is wrapped; an error from the inner file system is returned
        // unchanged.
        return std::unique_ptr<FileHandle>(new Handle(*this, std::move(*file)));
    }
    bool IsFile(const std::string& Path) override { return FInner->IsFile(Path); }
    bool IsDirectory(const std::string& Path) override { return FInner->IsDirectory(Path); }
    bool IsEmptyDirectory(const std::string& Path) override { return FInner->IsEmptyDirectory(Path); }
    bool IsLink(const std::string& Path) override { return FInner->IsLink(Path); }
    Status Unlink(const std::string& Path) override { return FInner->Unlink(Path); }
    Status MakeDir(const std::string& Path) override { return FInner->MakeDir(Path); }
    Status RemoveDir(const std::string& Path) override { return FInner->RemoveDir(Path); }
    Status Rename(const std::string& From, const std::string& To) override {
        return FInner->Rename(From, To);
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        return FInner->Link(Existing, NewName);
    }
    Status CopyMode(const std::string& From, const std::string& To) override {
        return FInner->CopyMode(From, To);
    }
    bool IsReadOnly(const std::string& Path) override { return FInner->IsReadOnly(Path); }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) override {
        return FInner->LockDirectory(Dir);
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        return FInner->ListDirectory(Dir);
    }
    std::uint64_t Now() override { return FInner->Now(); }
    std::string FromSystemCodePage(const std::string& Path) override {
        return FInner->FromSystemCodePage(Path);
    }

private:
    class Handle final : public FileHandle {
    public:
        Handle(ProgressFileSystem& Owner, std::unique_ptr<FileHandle> Inner)
            : FOwner(Owner), FInner(std::move(Inner)) {}
        Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override { return FInner->Read(Buffer); }
        Status Write(std::span<const std::uint8_t> Data) override {
            Status s = FInner->Write(Data);
            // A failed write adds nothing to the total, so the count reports only writes the inner
            // handle accepted.
            if (s) {
                // The total is shared by every open handle. For example, writing 100 bytes to one
                // file and then 50 to another reports 100 and then 150.
                FOwner.FWritten += Data.size();
                FOwner.FProgress.Written(FOwner.FWritten);
            }
            return s;
        }
        Status Seek(std::uint64_t Position) override { return FInner->Seek(Position); }
        Result<std::uint64_t> Size() override { return FInner->Size(); }
        Status Truncate(std::uint64_t Length) override { return FInner->Truncate(Length); }
        Status Flush() override { return FInner->Flush(); }
        void StartFlush() override { FInner->StartFlush(); }

    private:
        // This is a reference, not ownership: counting reaches back into the owner, so the owner
        // must outlive this handle.
        ProgressFileSystem& FOwner;
        std::unique_ptr<FileHandle> FInner;
    };

    std::unique_ptr<FileSystem> FInner;
    WriteProgress& FProgress;
    // Counts up from zero when the file system is wrapped and never goes down. Seek and Truncate
    // leave it as it is, so bytes written twice are counted twice.
    std::uint64_t FWritten = 0;
};

} // namespace

std::unique_ptr<FileSystem> WrapProgress(std::unique_ptr<FileSystem> Inner, WriteProgress& Progress) {
    return std::unique_ptr<FileSystem>(new ProgressFileSystem(std::move(Inner), Progress));
}

} // namespace pellix
