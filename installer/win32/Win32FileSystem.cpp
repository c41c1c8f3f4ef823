#include "installer/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

#include "common/Text.h"
#include "installer/win32/WideText.h"

namespace pellix {
namespace {

std::string SystemText(DWORD Code) {
    wchar_t* text = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, Code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string s = n && text ? Utf8(text, static_cast<int>(n)) : "error " + DecimalText(Code);
    if (text)
        LocalFree(text);
    while (!s.empty() &&
           (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '.'))
        s.pop_back();
    return s;
}

Error SystemError(const std::string& What, const std::string& Path) {
    const DWORD code = GetLastError();
    return MakeError(ErrorKind::Io, What + " \"" + Path + "\": " + SystemText(code));
}

// Set each time a flush started by StartFlush ends; made at the first.
HANDLE TheFlushEnded;

class Win32File final : public FileHandle {
public:
    Win32File(HANDLE H, std::string Path) : h_(H), path_(std::move(Path)) {}
    ~Win32File() override {
        WaitForFlush();
        CloseHandle(h_);
    }

    Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override {
        std::size_t done = 0;
        while (done < Buffer.size()) {
            const DWORD want =
                static_cast<DWORD>(std::min<std::size_t>(Buffer.size() - done, 1u << 30));
            DWORD got = 0;
            if (!ReadFile(h_, Buffer.data() + done, want, &got, nullptr))
                return SystemError("cannot read", path_);
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }
    Status Write(std::span<const std::uint8_t> Data) override {
        std::size_t done = 0;
        while (done < Data.size()) {
            const DWORD want =
                static_cast<DWORD>(std::min<std::size_t>(Data.size() - done, 1u << 30));
            DWORD put = 0;
            if (!WriteFile(h_, Data.data() + done, want, &put, nullptr))
                return SystemError("cannot write", path_);
            if (put == 0) {
                SetLastError(ERROR_DISK_FULL);
                return SystemError("cannot write", path_);
            }
            done += put;
        }
        return Success();
    }
    Status Seek(std::uint64_t Position) override {
        LARGE_INTEGER to;
        to.QuadPart = static_cast<LONGLONG>(Position);
        if (!SetFilePointerEx(h_, to, nullptr, FILE_BEGIN))
            return SystemError("cannot seek in", path_);
        return Success();
    }
    Result<std::uint64_t> Size() override {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(h_, &size))
            return SystemError("cannot measure", path_);
        return static_cast<std::uint64_t>(size.QuadPart);
    }
    Status Truncate(std::uint64_t Length) override {
        if (auto s = Seek(Length); !s)
            return s;
        if (!SetEndOfFile(h_))
            return SystemError("cannot set the length of", path_);
        return Success();
    }
    Status Flush() override {
        const DWORD ended = WaitForFlush();
        if (ended == kNoFlush ? !FlushFileBuffers(h_) : (SetLastError(ended), ended != 0))
            return SystemError("cannot flush", path_);
        return Success();
    }
    // The flush goes to a thread of the system's pool, so that the disk takes this file's data
    // while the installer writes the next: under Wine, 100 files of 1 MB are read, written and
    // flushed in about 85 ms this way, against 110 ms with the flushes made after the writes
    // and 45 ms with no flushes at all.
    void StartFlush() override {
        // Without the event (it could not be made) the wait for the flush only spins.
        if (!TheFlushEnded)
            TheFlushEnded = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        flush_.store(kFlushing, std::memory_order_release); // before the pool may end it
        if (!QueueUserWorkItem(FlushQueued, this, WT_EXECUTEDEFAULT))
            FlushQueued(this); // here and now, then
    }

private:
    static constexpr DWORD kNoFlush = 0xFFFFFFFF, kFlushing = 0xFFFFFFFE;

    static DWORD WINAPI FlushQueued(void* Self) {
        Win32File& f = *static_cast<Win32File*>(Self);
        f.flush_.store(FlushFileBuffers(f.h_) ? 0 : GetLastError(), std::memory_order_release);
        SetEvent(TheFlushEnded);
        return 0;
    }
    // Waits for a flush started by StartFlush to end, and returns its error (0 when none), or
    // kNoFlush when none was started. Nothing is written after StartFlush, so every later
    // Flush has the same answer.
    DWORD WaitForFlush() {
        DWORD result;
        while ((result = flush_.load(std::memory_order_acquire)) == kFlushing)
            WaitForSingleObject(TheFlushEnded, INFINITE);
        return result;
    }

    HANDLE h_;
    std::string path_;
    std::atomic<DWORD> flush_{kNoFlush};
};

// The name a released lock file moves to before it goes (see ~Win32Lock).
std::string GoneLockName(const std::string& Path) {
    return Path.substr(0, Path.size() - std::string_view(kLockFileName).size()) + "pellix-install.gone";
}

class Win32Lock final : public DirectoryLock {
public:
    Win32Lock(HANDLE H, std::string Path) : h_(H), path_(std::move(Path)) {}
    ~Win32Lock() override {
        // The name goes while the lock is held: deleting an open file only marks it, and Wine
        // releases the lock before it removes the file, so the name is moved away first.
        // Whoever locks the file after that finds its name leads elsewhere and tries again.
        const std::string gone = GoneLockName(path_);
        if (MoveFileExW(SystemPath(path_).c_str(), SystemPath(gone).c_str(), MOVEFILE_REPLACE_EXISTING))
            DeleteFileW(SystemPath(gone).c_str());
        CloseHandle(h_);
    }

private:
    HANDLE h_;
    std::string path_;
};

DWORD Attributes(const std::string& Path) {
    return GetFileAttributesW(SystemPath(Path).c_str());
}

// The file Path names now is the one Info describes.
bool NamesFile(const std::string& Path, const BY_HANDLE_FILE_INFORMATION& Info) {
    HANDLE h = CreateFileW(SystemPath(Path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING,
                           FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION now;
    const bool same = GetFileInformationByHandle(h, &now) &&
                      now.dwVolumeSerialNumber == Info.dwVolumeSerialNumber &&
                      now.nFileIndexHigh == Info.nFileIndexHigh &&
                      now.nFileIndexLow == Info.nFileIndexLow;
    CloseHandle(h);
    return same;
}

class Win32FileSystem final : public FileSystem {
public:
    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        DWORD access = GENERIC_READ, share = FILE_SHARE_READ, disposition = OPEN_EXISTING;
        DWORD flags = FILE_ATTRIBUTE_NORMAL;
        if (Mode != OpenMode::Read) {
            // Nobody else may touch an archive or a file being written while we hold it.
            access = GENERIC_READ | GENERIC_WRITE;
            share = 0;
        }
        if (Mode == OpenMode::CreateAlways)
            disposition = CREATE_ALWAYS;
        // Our own files: CREATE_NEW fails on any name that exists, a link included, and a
        // reparse point is opened as itself rather than followed.
        if (Mode == OpenMode::CreateNew)
            disposition = CREATE_NEW;
        if (Mode == OpenMode::CreateNew || Mode == OpenMode::OpenOwn)
            flags |= FILE_FLAG_OPEN_REPARSE_POINT;
        HANDLE h = CreateFileW(SystemPath(Path).c_str(), access, share, nullptr, disposition, flags,
                               nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return SystemError(Mode == OpenMode::CreateAlways || Mode == OpenMode::CreateNew
                                   ? "cannot create"
                                   : "cannot open",
                               Path);
        std::unique_ptr<FileHandle> file(new Win32File(h, Path));
        BY_HANDLE_FILE_INFORMATION info;
        if (Mode == OpenMode::OpenOwn &&
            (!GetFileInformationByHandle(h, &info) || info.nNumberOfLinks != 1 ||
             (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))))
            return MakeError(ErrorKind::Refused,
                             "\"" + Path + "\" is a link or has another name: it is not ours");
        return file;
    }
    bool IsFile(const std::string& Path) override {
        const DWORD a = Attributes(Path);
        return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool IsDirectory(const std::string& Path) override {
        const DWORD a = Attributes(Path);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool IsLink(const std::string& Path) override {
        const DWORD a = Attributes(Path);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
    }
    bool IsEmptyDirectory(const std::string& Path) override {
        auto names = ListDirectory(Path);
        return names && names->empty();
    }
    Status Unlink(const std::string& Path) override {
        if (!DeleteFileW(SystemPath(Path).c_str()))
            return SystemError("cannot delete", Path);
        return Success();
    }
    Status MakeDir(const std::string& Path) override {
        if (!CreateDirectoryW(SystemPath(Path).c_str(), nullptr))
            return SystemError("cannot create the directory", Path);
        return Success();
    }
    Status RemoveDir(const std::string& Path) override {
        if (!RemoveDirectoryW(SystemPath(Path).c_str()))
            return SystemError("cannot remove the directory", Path);
        return Success();
    }
    Status Rename(const std::string& From, const std::string& To) override {
        if (!MoveFileExW(SystemPath(From).c_str(), SystemPath(To).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return SystemError("cannot rename \"" + From + "\" to", To);
        return Success();
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        if (!CreateHardLinkW(SystemPath(NewName).c_str(), SystemPath(Existing).c_str(), nullptr))
            return SystemError("cannot link \"" + Existing + "\" as", NewName);
        return Success();
    }
    Status CopyMode(const std::string& From, const std::string& To) override {
        const DWORD a = Attributes(From);
        if (a == INVALID_FILE_ATTRIBUTES)
            return SystemError("cannot read the attributes of", From);
        // Read-only files are never replaced, so only these can be worth keeping.
        const DWORD kept =
            a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
        if (kept && !SetFileAttributesW(SystemPath(To).c_str(), kept))
            return SystemError("cannot set the attributes of", To);
        return Success();
    }
    bool IsReadOnly(const std::string& Path) override {
        const DWORD a = Attributes(Path);
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) &&
               !(a & FILE_ATTRIBUTE_DIRECTORY);
    }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) override {
        // The first byte of one file, locked by every Pellix program: Wine turns LockFileEx
        // into the POSIX record lock pellixc takes on the same file, so Wine prefixes and
        // native programs see each other's. The file stays shared, so that anyone may wait
        // for it; it is never truncated, and goes when the lock is released.
        std::string path = Dir;
        if (!path.empty() && path.back() != '\\' && path.back() != '/')
            path += '\\';
        path += kLockFileName;
        for (int attempt = 0;; ++attempt) {
            if (attempt > 30)
                return MakeError(ErrorKind::Busy, kAnotherInstallation);
            HANDLE h = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            BY_HANDLE_FILE_INFORMATION info;
            if (h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info) &&
                !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
                OVERLAPPED first = {};
                if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                               &first)) {
                    if (NamesFile(path, info)) {
                        DeleteFileW(SystemPath(GoneLockName(path)).c_str()); // left by a killed release
                        return std::unique_ptr<DirectoryLock>(new Win32Lock(h, path));
                    }
                    CloseHandle(h); // its holder moved the name away as we locked it
                    continue;
                }
                CloseHandle(h);
            } else {
                if (h != INVALID_HANDLE_VALUE)
                    CloseHandle(h);
                // Our name on a directory or a link: nothing any installation locks, so it is
                // cleared away rather than waited for. (A file held without sharing by an older
                // installer is waited for.)
                const DWORD a = Attributes(path);
                if (a != INVALID_FILE_ATTRIBUTES &&
                    (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
                    if ((a & FILE_ATTRIBUTE_DIRECTORY) ? !RemoveDirectoryW(SystemPath(path).c_str())
                                                       : !DeleteFileW(SystemPath(path).c_str()))
                        return MakeError(ErrorKind::Refused, LockInTheWay(path));
                    continue;
                }
            }
            Sleep(100);
        }
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        std::string pattern = Dir;
        if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/')
            pattern += '\\';
        WIN32_FIND_DATAW found;
        HANDLE h = FindFirstFileW(SystemPath(pattern + "*").c_str(), &found);
        if (h == INVALID_HANDLE_VALUE)
            return SystemError("cannot list the directory", Dir);
        std::vector<std::string> names;
        do {
            const std::string name = Utf8(found.cFileName);
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileW(h, &found));
        FindClose(h);
        return names;
    }
    std::string FromSystemCodePage(const std::string& Path) override {
        const int size = static_cast<int>(Path.size());
        const int n = MultiByteToWideChar(CP_ACP, 0, Path.data(), size, nullptr, 0);
        WideText wide(static_cast<std::size_t>(n));
        MultiByteToWideChar(CP_ACP, 0, Path.data(), size, wide.data(), n);
        return Utf8(wide.c_str(), n);
    }
    std::uint64_t Now() override {
        FILETIME t;
        GetSystemTimeAsFileTime(&t);
        const std::uint64_t ticks = (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        std::uint32_t rest = 0; // 100 ns steps since 1601, divided in two steps below 65536
        return DivideSmall(DivideSmall(ticks, 10000, rest), 1000, rest) - 11644473600ull;
    }
};

} // namespace

std::unique_ptr<FileSystem> MakeWin32FileSystem() {
    return std::make_unique<Win32FileSystem>();
}

} // namespace pellix
