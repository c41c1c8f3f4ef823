/*
 * Shared helpers built only from FileSystem's and FileHandle's virtual operations. They read a
 * whole file, make "pellix-" names beside a path, copy a file in 1 MiB blocks, and replace a
 * file's contents. The replacement writes and flushes a temporary beside the file, then renames it
 * over the original. Because only virtual calls are used, a wrapping file system such as the
 * exit-after hook sees every step.
 */
#include "installer/core/FileSystem.h"

#include <memory>
#include <new>
#include <vector>

#include "common/Bytes.h"
#include "common/Text.h"

namespace pellix {

// The buffer is sized from Size, and reading stops when it is full or a read returns 0. It is then
// cut to the bytes actually read. A file that shrank meanwhile yields shorter text; one that grew
// is cut at the size first reported.
Result<std::string> ReadAll(FileHandle& File) {
    auto size = File.Size();
    if (!size)
        return size.error();
    std::string text(static_cast<std::size_t>(*size), '\0');
    std::size_t got = 0;
    auto bytes = std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
    while (got < text.size()) {
        auto r = File.Read(bytes.subspan(got));
        if (!r)
            return r.error();
        if (*r == 0)
            break;
        got += *r;
    }
    text.resize(got);
    return text;
}

Result<std::string> FileSystem::ReadWholeFile(const std::string& Path) {
    auto file = Open(Path, OpenMode::Read);
    if (!file)
        return file.error();
    return ReadAll(**file);
}

namespace {

// Puts the prefix before the file name, after the last backslash or slash. With Path "data\x.dat"
// and Tag "new", N 2 gives "data\pellix-new2.x.dat" and N 0 gives "data\pellix-new.x.dat". A path
// without a separator gets the prefix at its start.
std::string NumberedBeside(const std::string& Path, const std::string& Tag, unsigned N) {
    const std::size_t cut = Path.find_last_of("\\/");
    const std::size_t nameAt = cut == std::string::npos ? 0 : cut + 1;
    return Path.substr(0, nameAt) + "pellix-" + Tag + (N ? DecimalText(N) : std::string()) +
           "." + Path.substr(nameAt);
}

} // namespace

std::string NameBeside(const std::string& Path, const std::string& Tag) {
    return NumberedBeside(Path, Tag, 0);
}

// Tries N = 0, 1, 2 and so on until neither a file nor a directory has that name. The name is only
// known to be free at the moment it was checked.
std::string FileSystem::UnusedNameBeside(const std::string& Path, const std::string& Tag) {
    for (unsigned n = 0;; ++n) {
        std::string name = NumberedBeside(Path, Tag, n);
        if (!IsFile(name) && !IsDirectory(name))
            return name;
    }
}

// The data is flushed before the mode is copied, and the mode is copied last.
Status FileSystem::CopyFile(const std::string& From, const std::string& To) {
    auto in = Open(From, OpenMode::Read);
    if (!in)
        return in.error();
    auto out = Open(To, OpenMode::CreateNew);
    if (!out)
        return out.error();
    // Asked for without throwing: where memory is short (a 32-bit installer) this is a failure
    // of the command, not of the process.
    constexpr std::size_t kBlock = 1u << 20;
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kBlock]);
    if (!buffer)
        return MakeError(ErrorKind::Io, "cannot copy \"" + From + "\": out of memory");
    for (;;) {
        auto got = (*in)->Read(std::span(buffer.get(), kBlock));
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        if (auto s = (*out)->Write(std::span(buffer.get(), *got)); !s)
            return s;
    }
    if (auto s = (*out)->Flush(); !s)
        return s;
    return CopyMode(From, To);
}

Status FileSystem::ReplaceFileContents(const std::string& Path,
                                       std::span<const std::uint8_t> Data) {
    // Created in the same directory as Path, so the final rename stays within one directory.
    const std::string temp = UnusedNameBeside(Path, "new");
    {
        auto file = Open(temp, OpenMode::CreateNew);
        if (!file)
            return file.error();
        Status s = (*file)->Write(Data);
        // On the disk before the rename, so a power cut cannot leave an empty file in its place.
        if (s)
            s = (*file)->Flush();
        // Only an existing file's mode is carried over; a new file keeps whatever mode the
        // temporary was created with.
        if (s && IsFile(Path))
            s = CopyMode(Path, temp);
        if (!s) {
            // Closes the temporary before unlinking it, so the removal is not tried on a file that
            // is still open.
            file->reset();
            (void)Unlink(temp);
            return s;
        }
    }
    // Path is changed only here, after the new contents are complete and flushed; until then the
    // old file stays as it was.
    if (auto s = Rename(temp, Path); !s) {
        (void)Unlink(temp);
        return s;
    }
    return Success();
}

Status FileSystem::ReplaceFileContents(const std::string& Path, const std::string& Data) {
    return ReplaceFileContents(Path, AsBytes(Data));
}

} // namespace pellix
