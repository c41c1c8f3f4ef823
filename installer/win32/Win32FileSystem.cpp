#include "installer/win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>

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

DWORD Attributes(const std::string& Path) {
    return GetFileAttributesW(SystemPath(Path).c_str());
}

// GetFinalPathNameByHandleW, which Windows XP lacks: looked up when first wanted.
using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);
FinalPathFunction TheFinalPathFunction;
bool FinalPathLookedUp;

// The path of what H is open on, as the system names it with every link on the way followed,
// in capitals (names compare without regard to case); empty when the system cannot say.
WideText FinalPath(HANDLE H) {
    if (!FinalPathLookedUp) {
        TheFinalPathFunction = reinterpret_cast<FinalPathFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
        FinalPathLookedUp = true;
    }
    if (!TheFinalPathFunction)
        return WideText(0);
    const DWORD wanted = TheFinalPathFunction(H, nullptr, 0, 0);
    if (wanted == 0)
        return WideText(0);
    WideText path(wanted);
    const DWORD got = TheFinalPathFunction(H, path.data(), wanted, 0);
    if (got == 0 || got >= wanted)
        return WideText(0);
    path.Cut(got);
    CharUpperBuffW(path.data(), got);
    return path;
}

HANDLE OpenAsItself(const std::string& Path) {
    return CreateFileW(SystemPath(Path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

bool IsSeparator(char C) {
    return C == '\\' || C == '/';
}

// Whether H, opened through the name Path, is open on that very entry of Path's directory
// rather than on whatever a link under that name leads to. Windows opens a link itself when
// asked to (FILE_FLAG_OPEN_REPARSE_POINT), but Wine follows a Unix symbolic link whatever the
// flags and gives it no reparse attribute: only the final path shows where the handle went. It
// must be the final path of Path's directory followed by Path's last name. Where the system
// cannot name final paths (Windows XP, which has no Wine underneath), links are known by their
// attribute.
bool OpenedAsItself(const std::string& Path, HANDLE H) {
    const WideText mine = FinalPath(H);
    if (mine.size() == 0) {
        BY_HANDLE_FILE_INFORMATION info;
        return GetFileInformationByHandle(H, &info) &&
               !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    }
    std::size_t end = Path.size();
    while (end > 0 && IsSeparator(Path[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !IsSeparator(Path[start - 1]))
        --start;
    std::string dir = Path.substr(0, start);
    if (dir.empty())
        dir = ".";
    else if (dir.size() > 1 && dir[dir.size() - 2] != ':' && dir[dir.size() - 2] != '\\')
        dir.pop_back(); // "C:\" and "\\?\" keep their backslash
    HANDLE d = OpenAsItself(dir);
    if (d == INVALID_HANDLE_VALUE)
        return false;
    const WideText parent = FinalPath(d);
    CloseHandle(d);
    WideText name = Wide(std::string_view(Path).substr(start, end - start));
    CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    const auto same = [](const wchar_t* A, const wchar_t* B, std::size_t Length) {
        return std::memcmp(A, B, Length * sizeof(wchar_t)) == 0;
    };
    std::size_t n = parent.size();
    if (n == 0 || mine.size() <= n || !same(mine.c_str(), parent.c_str(), n))
        return false;
    if (parent.c_str()[n - 1] != L'\\' && mine.c_str()[n++] != L'\\')
        return false;
    return mine.size() - n == name.size() && same(mine.c_str() + n, name.c_str(), name.size());
}

enum class NameIs {
    Absent,
    Itself, // a file or directory of its own (or, on Windows, a link opened as itself)
    Elsewhere, // a link that leads away from this name, or a name that leads nowhere
};

NameIs WhatNameIs(const std::string& Path) {
    HANDLE h = OpenAsItself(Path);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD why = GetLastError();
        if (why != ERROR_FILE_NOT_FOUND && why != ERROR_PATH_NOT_FOUND)
            return NameIs::Elsewhere;
        // Wine can neither open nor list a dangling link, but a new file cannot take its name.
        // The probe goes again when closed.
        h = CreateFileW(SystemPath(Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return NameIs::Absent;
        }
        const DWORD taken = GetLastError();
        return taken == ERROR_FILE_EXISTS || taken == ERROR_ALREADY_EXISTS ? NameIs::Elsewhere
                                                                           : NameIs::Absent;
    }
    const bool itself = OpenedAsItself(Path, h);
    CloseHandle(h);
    return itself ? NameIs::Itself : NameIs::Elsewhere;
}

// Everything Pellix keeps in a game directory has a name starting with "pellix".
bool IsOurName(std::string_view Name) {
    static constexpr char kOurs[] = "pellix";
    if (Name.size() < sizeof kOurs - 1)
        return false;
    for (std::size_t i = 0; i + 1 < sizeof kOurs; ++i)
        if ((Name[i] | 0x20) != kOurs[i])
            return false;
    return true;
}

// Refuses a path that passes through one of our names which is not itself: deleting, renaming
// or writing through it would happen to whatever the link leads to, outside the game. With
// Parents, only the folders on the way are checked: for a name that is made new (which fails on
// any name that exists, a link included) or renamed onto (which replaces a link, not what it
// leads to).
Status ThroughOurNamesOnly(const std::string& Path, bool Parents = false) {
    std::size_t start = 0;
    while (start < Path.size()) {
        std::size_t end = start;
        while (end < Path.size() && !IsSeparator(Path[end]))
            ++end;
        if (Parents && end == Path.size())
            break;
        if (IsOurName(std::string_view(Path).substr(start, end - start))) {
            const std::string upTo = Path.substr(0, end);
            if (WhatNameIs(upTo) == NameIs::Elsewhere)
                return MakeError(ErrorKind::Refused, "\"" + upTo +
                                                         "\" is a link: it is not ours, and was "
                                                         "left as it is");
        }
        start = end + 1;
    }
    return Success();
}

// The name a released lock file moves to before it goes (see ~Win32Lock).
std::string GoneLockName(const std::string& Path) {
    const std::size_t dir = Path.size() - std::string_view(kLockFileName).size();
    return Path.substr(0, dir) + "pellix-install.gone";
}

// The file Path names now is the one Info describes, reached through no link.
bool NamesFile(const std::string& Path, const BY_HANDLE_FILE_INFORMATION& Info) {
    HANDLE h = OpenAsItself(Path);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION now;
    const bool same = GetFileInformationByHandle(h, &now) &&
                      now.dwVolumeSerialNumber == Info.dwVolumeSerialNumber &&
                      now.nFileIndexHigh == Info.nFileIndexHigh &&
                      now.nFileIndexLow == Info.nFileIndexLow && OpenedAsItself(Path, h);
    CloseHandle(h);
    return same;
}

// A plain file left under the gone name by a killed release; anything else there is not ours.
bool IsLeftGoneFile(const std::string& Gone) {
    const DWORD a = Attributes(Gone);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY) &&
           WhatNameIs(Gone) == NameIs::Itself;
}

class Win32Lock final : public DirectoryLock {
public:
    Win32Lock(HANDLE H, std::string Path, const BY_HANDLE_FILE_INFORMATION& Info)
        : h_(H), path_(std::move(Path)), info_(Info) {}
    ~Win32Lock() override {
        // The name goes while the lock is held: deleting an open file only marks it, and Wine
        // releases the lock before it removes the file, so the name is moved away first.
        // Whoever locks the file after that finds its name leads elsewhere and tries again.
        // With something else under the gone name (a folder, a link) the file is deleted
        // where it is instead: for the moment between the release and the removal, a second
        // installation that locked it would find the name gone and try again.
        if (NamesFile(path_, info_)) {
            const std::string gone = GoneLockName(path_);
            const bool goneFree = WhatNameIs(gone) == NameIs::Absent || IsLeftGoneFile(gone);
            if (goneFree && MoveFileExW(SystemPath(path_).c_str(), SystemPath(gone).c_str(),
                                        MOVEFILE_REPLACE_EXISTING))
                DeleteFileW(SystemPath(gone).c_str());
            else
                DeleteFileW(SystemPath(path_).c_str());
        }
        CloseHandle(h_);
    }

private:
    HANDLE h_;
    std::string path_;
    BY_HANDLE_FILE_INFORMATION info_;
};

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
        if (Mode != OpenMode::Read)
            if (auto s = ThroughOurNamesOnly(Path, Mode == OpenMode::CreateNew); !s)
                return s.error();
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
             (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
             !OpenedAsItself(Path, h)))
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
        return (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT)) ||
               WhatNameIs(Path) == NameIs::Elsewhere;
    }
    bool IsEmptyDirectory(const std::string& Path) override {
        auto names = ListDirectory(Path);
        return names && names->empty();
    }
    Status Unlink(const std::string& Path) override {
        if (auto s = ThroughOurNamesOnly(Path); !s)
            return s;
        if (!DeleteFileW(SystemPath(Path).c_str()))
            return SystemError("cannot delete", Path);
        return Success();
    }
    Status MakeDir(const std::string& Path) override {
        if (auto s = ThroughOurNamesOnly(Path, true); !s)
            return s;
        if (!CreateDirectoryW(SystemPath(Path).c_str(), nullptr))
            return SystemError("cannot create the directory", Path);
        return Success();
    }
    Status RemoveDir(const std::string& Path) override {
        if (auto s = ThroughOurNamesOnly(Path); !s)
            return s;
        if (!RemoveDirectoryW(SystemPath(Path).c_str()))
            return SystemError("cannot remove the directory", Path);
        return Success();
    }
    Status Rename(const std::string& From, const std::string& To) override {
        if (auto s = ThroughOurNamesOnly(From); !s)
            return s;
        if (auto s = ThroughOurNamesOnly(To, true); !s)
            return s;
        if (!MoveFileExW(SystemPath(From).c_str(), SystemPath(To).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return SystemError("cannot rename \"" + From + "\" to", To);
        return Success();
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        if (auto s = ThroughOurNamesOnly(NewName, true); !s)
            return s;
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
        if (!path.empty() && !IsSeparator(path.back()))
            path += '\\';
        path += kLockFileName;
        const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        for (int attempt = 0;; ++attempt) {
            if (attempt > 30)
                return MakeError(ErrorKind::Busy, kAnotherInstallation);
            // Made new where the name is free, which never follows a link (not even one that
            // leads nowhere, which Wine would otherwise create a file for); else opened.
            HANDLE h = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                   nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h == INVALID_HANDLE_VALUE)
                h = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION) {
                Sleep(100); // held without sharing by an older installer: waited for
                continue;
            }
            BY_HANDLE_FILE_INFORMATION info;
            if (h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK &&
                GetFileInformationByHandle(h, &info) &&
                !(info.dwFileAttributes &
                  (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
                OpenedAsItself(path, h)) {
                OVERLAPPED first = {};
                if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                               &first)) {
                    if (NamesFile(path, info)) {
                        // Left by a killed release.
                        const std::string gone = GoneLockName(path);
                        if (IsLeftGoneFile(gone))
                            DeleteFileW(SystemPath(gone).c_str());
                        return std::unique_ptr<DirectoryLock>(new Win32Lock(h, path, info));
                    }
                    CloseHandle(h); // its holder moved the name away as we locked it
                    continue;
                }
                CloseHandle(h);
                Sleep(100);
                continue;
            }
            if (h != INVALID_HANDLE_VALUE)
                CloseHandle(h);
            // Our name on something no installation locks (a directory, a link, a pipe): it is
            // cleared away rather than waited for, where that touches only the name itself. A
            // link is left alone: under Wine, deleting it would delete what it leads to, and
            // Wine can remove no pipe.
            const NameIs what = WhatNameIs(path);
            if (what == NameIs::Absent) // its holder removed it as we looked
                continue;
            const DWORD a = Attributes(path);
            if (what == NameIs::Elsewhere ||
                ((a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
                     ? !RemoveDirectoryW(SystemPath(path).c_str())
                     : !DeleteFileW(SystemPath(path).c_str())))
                return MakeError(ErrorKind::Refused, LockInTheWay(path));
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
