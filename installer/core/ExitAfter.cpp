/*
 * Wraps a FileSystem so that file system operations, and the reads, writes, seeks, size queries,
 * truncations and flushes of the handles it opens, all count down one shared number, FLeft. When
 * the count reaches zero, the supplied exit function is called with kExitAfterCode. Failed
 * operations count the same as successful ones. Now, FromSystemCodePage and StartFlush pass
 * through without counting. Handles hold a reference to the wrapper, so the wrapper must outlive
 * every handle it returns.
 */
#include "installer/core/ExitAfter.h"

namespace pellix {
namespace {

class ExitAfterFileSystem final : public FileSystem {
public:
    ExitAfterFileSystem(std::unique_ptr<FileSystem> Inner, std::uint64_t N, void (*Exit)(int))
        : FInner(std::move(Inner)), FLeft(N), FExit(Exit) {}

    // Counts one finished operation, and ends the process when it was the last one allowed.
    void Count() {
        // FLeft starts at N, which is at least 1 because WrapExitAfter never builds this class for
        // 0. With N = 3, the third counted operation brings it to 0 and ends the process.
        if (--FLeft == 0)
            FExit(kExitAfterCode);
    }
    // The inner call has already run by the time its result reaches here. So the N-th operation
    // fully takes effect on disk before the process ends, as if it had been killed just after it.
    template <typename T> T Counted(T Value) {
        Count();
        return Value;
    }

    // An Open that fails is counted as well. A successful one is wrapped in Handle, so the I/O on
    // the file counts against the same FLeft.
    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        auto file = FInner->Open(Path, Mode);
        if (!file)
            return Counted(Result<std::unique_ptr<FileHandle>>(file.error()));
        return Counted(Result<std::unique_ptr<FileHandle>>(
            std::unique_ptr<FileHandle>(new Handle(*this, std::move(*file)))));
    }
    bool IsFile(const std::string& Path) override { return Counted(FInner->IsFile(Path)); }
    bool IsDirectory(const std::string& Path) override {
        return Counted(FInner->IsDirectory(Path));
    }
    bool IsEmptyDirectory(const std::string& Path) override {
        return Counted(FInner->IsEmptyDirectory(Path));
    }
    bool IsLink(const std::string& Path) override { return Counted(FInner->IsLink(Path)); }
    Status Unlink(const std::string& Path) override { return Counted(FInner->Unlink(Path)); }
    Status MakeDir(const std::string& Path) override { return Counted(FInner->MakeDir(Path)); }
    Status RemoveDir(const std::string& Path) override { return Counted(FInner->RemoveDir(Path)); }
    Status Rename(const std::string& From, const std::string& To) override {
        return Counted(FInner->Rename(From, To));
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        return Counted(FInner->Link(Existing, NewName));
    }
    Status CopyMode(const std::string& From, const std::string& To) override {
        return Counted(FInner->CopyMode(From, To));
    }
    bool IsReadOnly(const std::string& Path) override { return Counted(FInner->IsReadOnly(Path)); }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) override {
        return Counted(FInner->LockDirectory(Dir));
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        return Counted(FInner->ListDirectory(Dir));
    }
    // These two calls, like StartFlush, are not counted, so they can never be the operation that
    // ends the process.
    std::uint64_t Now() override { return FInner->Now(); }
    std::string FromSystemCodePage(const std::string& Path) override {
        return FInner->FromSystemCodePage(Path);
    }

private:
    class Handle final : public FileHandle {
    public:
        Handle(ExitAfterFileSystem& Owner, std::unique_ptr<FileHandle> Inner)
            : FOwner(Owner), FInner(std::move(Inner)) {}
        Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override {
            return FOwner.Counted(FInner->Read(Buffer));
        }
        Status Write(std::span<const std::uint8_t> Data) override {
            return FOwner.Counted(FInner->Write(Data));
        }
        Status Seek(std::uint64_t Position) override {
            return FOwner.Counted(FInner->Seek(Position));
        }
        Result<std::uint64_t> Size() override { return FOwner.Counted(FInner->Size()); }
        Status Truncate(std::uint64_t Length) override {
            return FOwner.Counted(FInner->Truncate(Length));
        }
        Status Flush() override { return FOwner.Counted(FInner->Flush()); }
        // Not an operation of its own: the flush it begins is counted when Flush waits for it.
        void StartFlush() override { FInner->StartFlush(); }

    private:
        // A reference to the wrapper, not ownership: using a handle after its wrapper is destroyed
        // is undefined.
        ExitAfterFileSystem& FOwner;
        std::unique_ptr<FileHandle> FInner;
    };

    std::unique_ptr<FileSystem> FInner;
    std::uint64_t FLeft;
    void (*FExit)(int);
};

} // namespace

// More than 18 digits is rejected, so the loop cannot overflow: 18 digits stay below 10^18, well
// under the 64-bit limit. "250" gives 250, while "", "12a" and "-5" give 0. "0" also gives 0,
// which turns the hook off.
std::uint64_t ParseExitAfter(std::string_view Text) {
    if (Text.empty() || Text.size() > 18)
        return 0;
    std::uint64_t n = 0;
    for (char c : Text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + std::uint64_t(c - '0');
    }
    return n;
}

// When N is 0, Inner itself is returned with no wrapper, so nothing is counted.
std::unique_ptr<FileSystem> WrapExitAfter(std::unique_ptr<FileSystem> Inner, std::uint64_t N,
                                          void (*Exit)(int Code)) {
    if (N == 0)
        return Inner;
    return std::make_unique<ExitAfterFileSystem>(std::move(Inner), N, Exit);
}

} // namespace pellix
