/*
 * Keeps each file as a shared byte vector keyed by its full path and each directory as a bare path
 * string, and answers the installer's FileSystem calls from those two containers alone. Open hands
 * out a Handle holding the same vector as the map, so bytes written through a handle are what
 * Files holds and what later opens read; Link and Rename move or share that pointer instead of
 * copying bytes. Directory queries match by prefix on the backslash-joined keys. PutOutside seeds
 * a sentinel before a run and AbortIfOutsideChanged checks it afterwards.
 */
#pragma once
// A file system held in memory for the fuzz targets: no disk traffic, so a run does tens of
// thousands of executions a second, and nothing a fuzzed package does can reach the real disk.
// Paths are plain keys; a directory is a key in FDirs. Files are capped so a fuzzed size cannot
// exhaust memory.
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "installer/core/FileSystem.h"

namespace pellix::fuzz {

class MemoryFileSystem final : public FileSystem {
public:
    // 64 MiB. Write, Seek and Truncate refuse any position or length past it, so a fuzzed offset
    // fails with an Io error instead of growing a vector to gigabytes.
    static constexpr std::uint64_t kMaxFileSize = 64u << 20;

    // A file needs no entry for its parent in Dirs. A value may be shared by several names (Link)
    // and by open Handles, so a change through one shows under all of them.
    std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>> Files;
    // Paths stored without trailing backslashes, so "G:\\" and "G:" are one directory; a directory
    // has no entry in Files.
    std::set<std::string> Dirs;

    void Put(const std::string& Path, std::string_view Bytes) {
        // Replaces the pointer rather than the bytes: a Handle opened before keeps the old vector
        // and no longer sees the map's file.
        Files[Path] = std::make_shared<std::vector<std::uint8_t>>(Bytes.begin(), Bytes.end());
    }

    // CreateNew fails on any existing file or directory. Both create modes clear an existing
    // vector in place, emptying it for every handle and linked name sharing it; other modes need
    // the file to exist.
    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        auto it = Files.find(Path);
        if (Mode == OpenMode::CreateNew && (it != Files.end() || Dirs.count(Path)))
            return MakeError(ErrorKind::Io, "exists");
        if (Mode == OpenMode::CreateAlways || Mode == OpenMode::CreateNew) {
            if (Dirs.count(Path))
                return MakeError(ErrorKind::Io, "is a directory");
            if (it == Files.end())
                it = Files.emplace(Path, std::make_shared<std::vector<std::uint8_t>>()).first;
            it->second->clear();
        } else if (it == Files.end()) {
            return MakeError(ErrorKind::Io, "no such file");
        }
        return std::unique_ptr<FileHandle>(new Handle(it->second));
    }
    bool IsFile(const std::string& Path) override { return Files.count(Path) != 0; }
    bool IsDirectory(const std::string& Path) override {
        std::string p = Path;
        // Stops at one character, so a lone "\\" is kept rather than becoming an empty key.
        while (p.size() > 1 && p.back() == '\\')
            p.pop_back();
        return Dirs.count(p) != 0;
    }
    bool IsLink(const std::string&) override { return false; }
    bool IsEmptyDirectory(const std::string& Path) override {
        if (!IsDirectory(Path))
            return false;
        // Any file or directory at any depth below counts: for "G:", a key "G:\\sub\\x" makes it
        // non-empty, while "G:" itself is no longer than the prefix and is skipped.
        std::string prefix = Path;
        if (prefix.empty() || prefix.back() != '\\')
            prefix += '\\';
        for (const auto& [k, v] : Files)
            if (k.compare(0, prefix.size(), prefix) == 0)
                return false;
        for (const auto& d : Dirs)
            if (d.size() > prefix.size() && d.compare(0, prefix.size(), prefix) == 0)
                return false;
        return true;
    }
    Status Unlink(const std::string& Path) override {
        if (!Files.erase(Path))
            return MakeError(ErrorKind::Io, "no such file");
        return Success();
    }
    Status MakeDir(const std::string& Path) override {
        std::string p = Path;
        while (p.size() > 1 && p.back() == '\\')
            p.pop_back();
        if (Dirs.count(p) || Files.count(p))
            return MakeError(ErrorKind::Io, "exists");
        Dirs.insert(p);
        return Success();
    }
    Status RemoveDir(const std::string& Path) override {
        if (!IsEmptyDirectory(Path))
            return MakeError(ErrorKind::Io, "not an empty directory");
        std::string p = Path;
        while (p.size() > 1 && p.back() == '\\')
            p.pop_back();
        Dirs.erase(p);
        return Success();
    }
    // Files only: a directory gives "no such file", and an existing To is overwritten without
    // error.
    Status Rename(const std::string& From, const std::string& To) override {
        auto it = Files.find(From);
        if (it == Files.end())
            return MakeError(ErrorKind::Io, "no such file");
        auto data = it->second;
        Files.erase(it);
        Files[To] = data;
        return Success();
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        auto it = Files.find(Existing);
        if (it == Files.end() || Files.count(NewName))
            return MakeError(ErrorKind::Io, "cannot link");
        Files[NewName] = it->second;
        return Success();
    }
    Status CopyMode(const std::string&, const std::string&) override { return Success(); }
    bool IsReadOnly(const std::string&) override { return false; }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string&) override {
        return std::make_unique<DirectoryLock>();
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        std::string prefix = Dir;
        while (!prefix.empty() && prefix.back() == '\\')
            prefix.pop_back();
        prefix += '\\';
        std::vector<std::string> names;
        const auto add = [&](const std::string& Key) {
            // Only direct children: for Dir "G:", "G:\\a.img" yields "a.img" but "G:\\sub\\b"
            // yields nothing. A directory that was never made gives an empty list, not an error.
            if (Key.size() > prefix.size() && Key.compare(0, prefix.size(), prefix) == 0 &&
                Key.find('\\', prefix.size()) == std::string::npos)
                names.push_back(Key.substr(prefix.size()));
        };
        for (const auto& f : Files)
            add(f.first);
        for (const auto& d : Dirs)
            add(d);
        return names;
    }
    std::uint64_t Now() override { return 0; }

private:
    class Handle final : public FileHandle {
    public:
        explicit Handle(std::shared_ptr<std::vector<std::uint8_t>> Data) : FData(std::move(Data)) {}
        Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override {
            // Seek may leave FPos past the end; such reads return 0 bytes rather than failing.
            if (FPos >= FData->size())
                return std::size_t{0};
            const std::size_t n = std::min<std::size_t>(Buffer.size(), FData->size() - FPos);
            std::memcpy(Buffer.data(), FData->data() + FPos, n);
            FPos += n;
            return n;
        }
        Status Write(std::span<const std::uint8_t> Data) override {
            if (FPos + Data.size() > kMaxFileSize)
                return MakeError(ErrorKind::Io, "disk full");
            // Writing past the end zero-fills the gap: Seek(10) on a 4-byte file, then a 2-byte
            // write, gives 12 bytes with bytes 4 to 9 zero.
            if (FData->size() < FPos + Data.size())
                FData->resize(FPos + Data.size());
            if (!Data.empty())
                std::memcpy(FData->data() + FPos, Data.data(), Data.size());
            FPos += Data.size();
            return Success();
        }
        Status Seek(std::uint64_t Position) override {
            if (Position > kMaxFileSize)
                return MakeError(ErrorKind::Io, "seek too far");
            // Only moves the position; the vector grows at the next Write.
            FPos = static_cast<std::size_t>(Position);
            return Success();
        }
        Result<std::uint64_t> Size() override { return std::uint64_t(FData->size()); }
        Status Truncate(std::uint64_t Length) override {
            if (Length > kMaxFileSize)
                return MakeError(ErrorKind::Io, "disk full");
            // FPos is left as it was, so it may now lie past the end.
            FData->resize(static_cast<std::size_t>(Length));
            return Success();
        }

    private:
        std::shared_ptr<std::vector<std::uint8_t>> FData;
        std::size_t FPos = 0;
    };
};

// The game directory "G:" beside a file "O:\\outside.txt" that no run may touch; the check aborts
// (a finding) when a run changed anything outside "G:".
inline void PutOutside(MemoryFileSystem& Fs) {
    Fs.Dirs.insert("O:");
    Fs.Put("O:\\outside.txt", "not the game's");
}

inline void AbortIfOutsideChanged(const MemoryFileSystem& Fs) {
    // Checked first so the at() below cannot throw on a removed sentinel.
    if (Fs.Files.count("O:\\outside.txt") != 1 || Fs.Dirs.count("O:") != 1)
        std::abort();
    // Any file added or moved outside "G:\\" other than the sentinel is a finding.
    for (const auto& [path, bytes] : Fs.Files)
        if (path.compare(0, 3, "G:\\") != 0 && path != "O:\\outside.txt")
            std::abort();
    const auto& outside = *Fs.Files.at("O:\\outside.txt");
    if (std::string(outside.begin(), outside.end()) != "not the game's")
        std::abort();
}

} // namespace pellix::fuzz
