#pragma once
// Game directories, archives and packages made on the spot for the installer core's tests, and a
// file system that fails one chosen operation.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Bytes.h"
#include "common/Package.h"
#include "installer/core/FileSystem.h"
#include "installer/core/IMG.h"
#include "installer/core/PackageState.h"

namespace pellix::testing {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed again at the end.
class TempDir {
public:
    TempDir() {
        static std::mt19937_64 rng(std::random_device{}());
        path_ = fs::temp_directory_path() / ("pellix-test-" + std::to_string(rng()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // As the runtime hands it over: ending in a backslash.
    std::string GameDir() const { return path_.string() + "\\"; }

private:
    fs::path path_;
};

// A directory tree as relative path -> contents; directories end in '/' and map to "<dir>".
using Tree = std::map<std::string, std::string>;

inline std::string ReadFileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileText(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A name Pellix keeps for itself in a game directory (journal, kept originals, temporaries):
// each starts with "pellix".
inline bool IsOurs(const std::string& Path) {
    const std::size_t cut = Path.find_last_of("/\\");
    return Path.compare(cut == std::string::npos ? 0 : cut + 1, 6, "pellix") == 0;
}

// Every file's contents; a file listed in SizeOnly (a huge sparse one) by its size alone.
inline Tree Snapshot(const fs::path& root, const std::vector<std::string>& SizeOnly = {}) {
    Tree t;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(e.path(), root).generic_string();
        if (e.is_directory())
            t[rel + "/"] = "<dir>";
        else if (std::find(SizeOnly.begin(), SizeOnly.end(), rel) != SizeOnly.end())
            t[rel] = "<" + std::to_string(fs::file_size(e.path())) + " bytes>";
        else
            t[rel] = ReadFileText(e.path());
    }
    return t;
}

// Where two trees differ, named path by path (empty when they are equal); short values are shown.
inline std::string Difference(const Tree& A, const Tree& B) {
    std::string out;
    const auto shown = [](const std::string& V) {
        return V.size() <= 80 && V.find('\0') == std::string::npos ? " \"" + V + "\"" : std::string();
    };
    for (const auto& [p, v] : A) {
        auto it = B.find(p);
        if (it == B.end())
            out += p + " only on the left;";
        else if (it->second != v)
            out += p + " differs:" + shown(v) + " vs" + shown(it->second) + ";";
    }
    for (const auto& [p, v] : B)
        if (!A.count(p))
            out += p + " only on the right;";
    return out;
}

// The game's own files: without the records of installed mods and the originals kept with them.
inline Tree WithoutStore(Tree t) {
    std::erase_if(t, [](const auto& e) { return e.first.rfind("pellix-mods/", 0) == 0; });
    return t;
}

// An archive as the game reads it: each entry's name and the bytes of its sectors, in
// directory order, whatever the offsets.
inline std::vector<std::pair<std::string, std::string>> ArchiveContents(const std::string& Dir,
                                                                        const std::string& Img) {
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t at = 0; at + kDirEntrySize <= Dir.size(); at += kDirEntrySize) {
        std::array<std::uint8_t, kDirEntrySize> raw{};
        std::copy_n(Dir.begin() + static_cast<std::ptrdiff_t>(at), kDirEntrySize, raw.begin());
        const TDirEntry e = TDirEntry::Decode(raw, 0);
        const std::size_t from = std::size_t(e.Offset) * kImgSectorSize;
        out.emplace_back(e.NameText(), from < Img.size()
                                           ? Img.substr(from, std::size_t(e.Size) * kImgSectorSize)
                                           : std::string());
    }
    return out;
}

inline void MakeTree(const fs::path& root, const Tree& t) {
    for (const auto& [rel, data] : t) {
        if (!rel.empty() && rel.back() == '/')
            fs::create_directories(root / rel);
        else
            WriteFileText(root / rel, data);
    }
}

struct ImgFile {
    std::string name;
    std::string data;
};

// Directory and image bytes of an archive holding Files one after another from sector 0.
inline std::pair<std::string, std::string> ArchiveBytes(const std::vector<ImgFile>& Files) {
    std::string dir, img;
    for (const auto& f : Files) {
        TDirEntry e;
        e.Offset = static_cast<std::uint32_t>(img.size() / kImgSectorSize);
        e.Size = SectorsFor(f.data.size());
        std::copy_n(f.name.begin(), std::min(f.name.size(), kDirNameSize), e.Name.begin());
        const auto raw = e.Encode();
        dir.append(reinterpret_cast<const char*>(raw.data()), raw.size());
        img += f.data;
        img.resize(std::size_t(e.Offset + e.Size) * kImgSectorSize, '\0');
    }
    return {dir, img};
}

// Puts an archive into Into: "<base>.img" and "<base>.dir".
inline void AddArchive(Tree& Into, const std::string& Base, const std::vector<ImgFile>& Files) {
    auto [dir, img] = ArchiveBytes(Files);
    Into[Base + ".dir"] = dir;
    Into[Base + ".img"] = img;
}

// A package in memory, as LoadPackage leaves it.
struct TestPackage {
    PackageState state;
    std::string contents;

    TestPackage(const std::vector<ImgFile>& Files, const std::vector<std::string>& Lines) {
        for (const auto& f : Files) {
            TSizeRec r;
            r.FileSize = static_cast<std::uint32_t>(f.data.size());
            r.FileIndex = static_cast<std::int32_t>(state.FileTable.size());
            r.FileName = f.name;
            r.Offset = contents.size();
            state.FileTable.push_back(r);
            contents += f.data;
        }
        state.CommandList = Lines;
        state.FileDataStream = AsBytes(contents);
    }
    TestPackage(const TestPackage&) = delete;
};

inline std::string Line(std::string_view Opcode, std::vector<std::string> Fields) {
    return MakeCompiledLine(Opcode, Fields);
}

// Wraps a file system and fails the FailAt-th operation that can fail (counted from 1); 0 fails
// none and just counts. Queries are never failed: they cannot report an error.
class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& Inner, int FailAt = 0) : inner_(Inner), failAt_(FailAt) {}

    int count() const { return count_; }
    const std::string& failedOperation() const { return failed_; }

    // Returns an error when this operation is the one to fail.
    Status Step(const std::string& What) {
        if (++count_ == failAt_) {
            failed_ = What;
            return MakeError(ErrorKind::Io, "injected fault in " + What);
        }
        return Success();
    }

    Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) override {
        if (auto s = Step("Open " + Path); !s)
            return s.error();
        auto h = inner_.Open(Path, Mode);
        if (!h)
            return h.error();
        return std::unique_ptr<FileHandle>(new Handle(*this, std::move(*h), Path));
    }
    bool IsFile(const std::string& Path) override { return inner_.IsFile(Path); }
    bool IsDirectory(const std::string& Path) override { return inner_.IsDirectory(Path); }
    bool IsEmptyDirectory(const std::string& Path) override {
        return inner_.IsEmptyDirectory(Path);
    }
    bool IsLink(const std::string& Path) override { return inner_.IsLink(Path); }
    Status Unlink(const std::string& Path) override {
        if (auto s = Step("Unlink " + Path); !s)
            return s;
        return inner_.Unlink(Path);
    }
    Status MakeDir(const std::string& Path) override {
        if (auto s = Step("MakeDir " + Path); !s)
            return s;
        return inner_.MakeDir(Path);
    }
    Status RemoveDir(const std::string& Path) override {
        if (auto s = Step("RemoveDir " + Path); !s)
            return s;
        return inner_.RemoveDir(Path);
    }
    Status Rename(const std::string& From, const std::string& To) override {
        if (auto s = Step("Rename " + From + " " + To); !s)
            return s;
        return inner_.Rename(From, To);
    }
    Status Link(const std::string& Existing, const std::string& NewName) override {
        if (auto s = Step("Link " + Existing + " " + NewName); !s)
            return s;
        return inner_.Link(Existing, NewName);
    }
    Status CopyMode(const std::string& From, const std::string& To) override {
        if (auto s = Step("CopyMode " + From + " " + To); !s)
            return s;
        return inner_.CopyMode(From, To);
    }
    bool IsReadOnly(const std::string& Path) override { return inner_.IsReadOnly(Path); }
    Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) override {
        if (auto s = Step("LockDirectory " + Dir); !s)
            return s.error();
        return inner_.LockDirectory(Dir);
    }
    Result<std::vector<std::string>> ListDirectory(const std::string& Dir) override {
        return inner_.ListDirectory(Dir);
    }
    std::uint64_t Now() override { return inner_.Now(); }
    std::string FromSystemCodePage(const std::string& Path) override {
        return inner_.FromSystemCodePage(Path);
    }

private:
    class Handle final : public FileHandle {
    public:
        Handle(FaultyFileSystem& Owner, std::unique_ptr<FileHandle> Inner, std::string Path)
            : owner_(Owner), inner_(std::move(Inner)), path_(std::move(Path)) {}
        Result<std::size_t> Read(std::span<std::uint8_t> Buffer) override {
            if (auto s = owner_.Step("Read " + path_); !s)
                return s.error();
            return inner_->Read(Buffer);
        }
        Status Write(std::span<const std::uint8_t> Data) override {
            if (auto s = owner_.Step("Write " + path_); !s) {
                // A disk that fills up half-way: part of the data arrives.
                (void)inner_->Write(Data.first(Data.size() / 2));
                return s;
            }
            return inner_->Write(Data);
        }
        Status Seek(std::uint64_t Position) override {
            if (auto s = owner_.Step("Seek " + path_); !s)
                return s;
            return inner_->Seek(Position);
        }
        Result<std::uint64_t> Size() override {
            if (auto s = owner_.Step("Size " + path_); !s)
                return s.error();
            return inner_->Size();
        }
        Status Truncate(std::uint64_t Length) override {
            if (auto s = owner_.Step("Truncate " + path_); !s)
                return s;
            return inner_->Truncate(Length);
        }

    private:
        FaultyFileSystem& owner_;
        std::unique_ptr<FileHandle> inner_;
        std::string path_;
    };

    FileSystem& inner_;
    int failAt_;
    int count_ = 0;
    std::string failed_;
};

} // namespace pellix::testing
