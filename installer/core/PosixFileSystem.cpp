// The host's file system for pellixc and the tests.
#ifndef _WIN32
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "installer/core/FileSystem.h"

namespace pellix {
namespace {

std::string HostPath(const std::string& Path) {
    std::string p = Path;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return p;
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
        if (::fdatasync(fd_) != 0) return SystemError("cannot flush", path_, errno);
        return Success();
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
        }
        int fd = ::open(p.c_str(), flags, 0666);
        if (fd < 0)
            return SystemError(Mode == OpenMode::CreateAlways ? "cannot create" : "cannot open",
                               Path, errno);
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return SystemError("cannot open", Path, EISDIR);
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
};

} // namespace

std::unique_ptr<FileSystem> MakePosixFileSystem() {
    return std::make_unique<PosixFileSystem>();
}

} // namespace pellix
#endif
