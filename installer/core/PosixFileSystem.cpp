// The host's file system for pellixc and the tests.
#ifndef _WIN32
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Text.h"
#include "installer/core/FileSystem.h"

namespace pellix {

std::string ResolveIgnoringCase(const std::string& Path) {
    std::string in = Path;
    std::replace(in.begin(), in.end(), '\\', '/');
    std::string out;
    if (!in.empty() && in[0] == '/')
        out = "/";
    bool missing = false; // once a directory is missing, nothing below it can be found
    std::size_t begin = 0;
    while (begin < in.size()) {
        std::size_t end = in.find('/', begin);
        if (end == std::string::npos)
            end = in.size();
        const std::string name = in.substr(begin, end - begin);
        begin = end + 1;
        if (name.empty())
            continue;
        const std::string prefix = out.empty() || out.back() == '/' ? out : out + "/";
        std::string chosen = name;
        struct stat st {};
        if (!missing && name != "." && name != ".." && ::lstat((prefix + name).c_str(), &st) != 0) {
            // Windows finds a name whatever its case. Of several names that differ only in
            // case, the exact one wins above; otherwise the first in byte order, so the choice
            // never depends on the order the directory lists them in.
            const std::string key = UpperName(name);
            bool found = false;
            if (DIR* d = ::opendir(prefix.empty() ? "." : prefix.c_str())) {
                while (dirent* e = ::readdir(d)) {
                    if (UpperName(e->d_name) == key &&
                        (!found || std::strcmp(e->d_name, chosen.c_str()) < 0)) {
                        chosen = e->d_name;
                        found = true;
                    }
                }
                ::closedir(d);
            }
            missing = !found;
        }
        out = prefix + chosen;
    }
    if (in.size() > 1 && in.back() == '/' && !out.empty() && out.back() != '/')
        out += '/';
    return out;
}

namespace {

std::string HostPath(const std::string& Path) {
    return ResolveIgnoringCase(Path);
}

Error SystemError(const std::string& What, const std::string& Path, int Code) {
    return MakeError(ErrorKind::Io, What + " \"" + Path + "\": " + std::strerror(Code));
}

class PosixFile final : public FileHandle {
public:
    PosixFile(int Fd, std::string Path) : fd_(Fd), path_(std::move(Path)) {}
    ~PosixFile() override { ::close(fd_); }

    Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override {
        for (;;) {
            ssize_t n = ::read(fd_, Buffer.data(), Buffer.size());
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                return SystemError("cannot read", path_, errno);
        }
    }
    Status Write(std::span<const std::uint8_t> Data) override {
        std::size_t done = 0;
        while (done < Data.size()) {
            ssize_t n = ::write(fd_, Data.data() + done, Data.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return SystemError("cannot write", path_, errno);
            }
            done += static_cast<std::size_t>(n);
        }
        return Success();
    }
    Status Seek(std::uint64_t Position) override {
        if (::lseek(fd_, static_cast<off_t>(Position), SEEK_SET) < 0)
            return SystemError("cannot seek in", path_, errno);
        return Success();
    }
    Result<std::uint64_t> Size() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            return SystemError("cannot measure", path_, errno);
        return static_cast<std::uint64_t>(st.st_size);
    }
    Status Truncate(std::uint64_t Length) override {
        if (::ftruncate(fd_, static_cast<off_t>(Length)) != 0)
            return SystemError("cannot set the length of", path_, errno);
        return Success();
    }
    Status Flush() override {
        if (::fdatasync(fd_) != 0)
            return SystemError("cannot flush", path_, errno);
        return Success();
    }

private:
    int fd_;
    std::string path_;
};

class PosixLock final : public DirectoryLock {
public:
    PosixLock(int Fd, std::string Path) : fd_(Fd), path_(std::move(Path)) {}
    ~PosixLock() override {
        // The name goes while the lock is held: whoever opened the file meanwhile finds, once
        // it has the lock, that the name leads elsewhere, and tries again.
        struct stat mine {}, named {};
        if (::fstat(fd_, &mine) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            ::unlink(path_.c_str());
        ::close(fd_); // closing releases the lock
    }

private:
    int fd_;
    std::string path_;
};

class PosixFileSystem final : public FileSystem {
public:
    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        const std::string p = HostPath(Path);
        int flags = O_CLOEXEC;
        switch (Mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadWriteExisting:
            flags |= O_RDWR;
            break;
        case OpenMode::CreateAlways:
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            break;
        case OpenMode::CreateNew:
            // O_EXCL also fails on a link of any kind, dangling or not.
            flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
            break;
        case OpenMode::OpenOwn:
            flags |= O_RDWR | O_NOFOLLOW;
            break;
        }
        // Not blocking, so that a named pipe put where a file should be is refused below rather
        // than waited on for good.
        int fd = ::open(p.c_str(), flags | O_NONBLOCK, 0666);
        if (fd < 0) {
            if (errno == ELOOP && Mode == OpenMode::OpenOwn)
                return MakeError(ErrorKind::Refused, "\"" + Path + "\" is a symbolic link");
            const int code = errno;
            return SystemError(Mode == OpenMode::CreateAlways || Mode == OpenMode::CreateNew
                                   ? "cannot create"
                                   : "cannot open",
                               Path, code);
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return SystemError("cannot open", Path, EISDIR);
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return MakeError(ErrorKind::Refused, "\"" + Path + "\" is not a plain file");
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (Mode == OpenMode::OpenOwn && (!S_ISREG(st.st_mode) || st.st_nlink != 1)) {
            ::close(fd);
            return MakeError(ErrorKind::Refused,
                             "\"" + Path +
                                 "\" has another name as well (a hard link): it is not ours");
        }
        return std::unique_ptr<FileHandle>(new PosixFile(fd, Path));
    }
    bool IsFile(const std::string& Path) override {
        struct stat st {};
        return ::stat(HostPath(Path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    }
    bool IsDirectory(const std::string& Path) override {
        struct stat st {};
        return ::stat(HostPath(Path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool IsLink(const std::string& Path) override {
        struct stat st {};
        return ::lstat(HostPath(Path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    bool IsEmptyDirectory(const std::string& Path) override {
        DIR* d = ::opendir(HostPath(Path).c_str());
        if (!d)
            return false;
        bool empty = true;
        while (dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                empty = false;
                break;
            }
        }
        ::closedir(d);
        return empty;
    }
    Status Unlink(const std::string& Path) override {
        if (::unlink(HostPath(Path).c_str()) != 0)
            return SystemError("cannot delete", Path, errno);
        return Success();
    }
    Status MakeDir(const std::string& Path) override {
        if (::mkdir(HostPath(Path).c_str(), 0777) != 0)
            return SystemError("cannot create the directory", Path, errno);
        return Success();
    }
    Status RemoveDir(const std::string& Path) override {
        if (::rmdir(HostPath(Path).c_str()) != 0)
            return SystemError("cannot remove the directory", Path, errno);
        return Success();
    }
    Status Rename(const std::string& From, const std::string& To) override {
        if (::rename(HostPath(From).c_str(), HostPath(To).c_str()) != 0)
            return SystemError("cannot rename \"" + From + "\" to", To, errno);
        return Success();
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        // linkat without AT_SYMLINK_FOLLOW names the link itself, so a symbolic link is kept
        // as a link.
        if (::linkat(AT_FDCWD, HostPath(Existing).c_str(), AT_FDCWD, HostPath(NewName).c_str(),
                     0) != 0)
            return SystemError("cannot link \"" + Existing + "\" as", NewName, errno);
        return Success();
    }
    Status CopyMode(const std::string& From, const std::string& To) override {
        struct stat st {};
        if (::stat(HostPath(From).c_str(), &st) != 0)
            return SystemError("cannot read the permissions of", From, errno);
        if (::chmod(HostPath(To).c_str(), st.st_mode & 07777) != 0)
            return SystemError("cannot set the permissions of", To, errno);
        return Success();
    }
    bool IsReadOnly(const std::string& Path) override {
        // By the permission bits, not by access(): root may write anything, but a file its
        // owner made read-only is one the game's owner wants left alone, as on Windows.
        struct stat st {};
        return ::stat(HostPath(Path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
               (st.st_mode & 0222) == 0;
    }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) override {
        // One file locked by every Pellix program: natively by a record lock on its first byte,
        // under Wine by LockFileEx on the same byte, which Wine turns into a record lock on the
        // same file. Wine prefixes, pellixc and the installers all see each other's. An open file
        // description lock, so that a second lock in this process is refused as well, and
        // closing another descriptor of the file releases nothing.
        std::string path = Dir;
        if (!path.empty() && path.back() != '\\' && path.back() != '/')
            path += '\\';
        path += kLockFileName;
        const std::string host = HostPath(path);
        for (int attempt = 0;; ++attempt) {
            if (attempt > 30)
                return MakeError(ErrorKind::Busy, kAnotherInstallation);
            const int fd =
                ::open(host.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            struct stat st {};
            if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                const int code = errno;
                if (fd >= 0)
                    ::close(fd);
                // Our name on something else (a directory, a link, a pipe): nothing any
                // installation locks, so it is cleared away rather than waited for.
                struct stat there {};
                if (::lstat(host.c_str(), &there) != 0 || S_ISREG(there.st_mode))
                    return SystemError("cannot create", path, code);
                if (S_ISDIR(there.st_mode) ? ::rmdir(host.c_str()) != 0
                                           : ::unlink(host.c_str()) != 0)
                    return MakeError(ErrorKind::Refused, LockInTheWay(path));
                continue;
            }
            struct flock first {};
            first.l_type = F_WRLCK;
            first.l_whence = SEEK_SET;
            first.l_start = 0;
            first.l_len = 1;
            if (::fcntl(fd, F_OFD_SETLK, &first) == 0) {
                struct stat named {};
                if (::lstat(host.c_str(), &named) == 0 && named.st_dev == st.st_dev &&
                    named.st_ino == st.st_ino)
                    return std::unique_ptr<DirectoryLock>(new PosixLock(fd, host));
                ::close(fd); // its holder removed the name as we locked it: a new file now
                continue;
            }
            const int code = errno;
            ::close(fd);
            if (code != EAGAIN && code != EACCES && code != EINTR)
                return SystemError("cannot lock", path, code);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        DIR* d = ::opendir(HostPath(Dir).c_str());
        if (!d)
            return SystemError("cannot list the directory", Dir, errno);
        std::vector<std::string> names;
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(d);
        return names;
    }
    std::uint64_t Now() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
    }
};

} // namespace

std::unique_ptr<FileSystem> MakePosixFileSystem() {
    return std::make_unique<PosixFileSystem>();
}

} // namespace pellix
#endif
