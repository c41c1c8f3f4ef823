#pragma once
// The game's IMG archives: an image file of 2048-byte sectors and, beside it, a directory file
// of 32-byte entries with the same base name and the extension ".dir".
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "installer/core/FileSystem.h"

namespace pellix {

inline constexpr std::uint32_t kImgSectorSize = 2048;
inline constexpr std::size_t kDirEntrySize = 32;
inline constexpr std::size_t kDirNameSize = 24;

struct TDirEntry {
    std::uint32_t Offset = 0;              // in sectors
    std::uint32_t Size = 0;                // in whole sectors, rounded up
    std::array<char, kDirNameSize> Name{}; // zero-padded; a 24-character name has no terminator
    std::int32_t Index = 0;                // position in the directory
    bool Deleted = false;

    // The name up to its first zero byte (all 24 bytes when there is none).
    std::string NameText() const;
    // The 32 bytes of the directory file's entry.
    std::array<std::uint8_t, kDirEntrySize> Encode() const;
    static TDirEntry Decode(std::span<const std::uint8_t, kDirEntrySize> Raw, std::int32_t Index);
};

// The directory file that belongs to an image file: the extension (from the last '.' after the
// last '\' or ':') replaced by ".dir", or ".dir" appended when there is none.
std::string DirectoryFileName(const std::string& ImageFileName);

// Sectors that Length bytes occupy.
inline std::uint32_t SectorsFor(std::uint64_t Length) {
    return static_cast<std::uint32_t>(Length / kImgSectorSize + (Length % kImgSectorSize ? 1 : 0));
}

// An entry's bytes as they are appended: held in memory, or read in blocks from elsewhere (a
// packaged file of gigabytes) and written as they come.
class TEntrySource {
public:
    virtual ~TEntrySource() = default;
    virtual std::uint64_t Size() const = 0;
    // Writes exactly Size() bytes at Out's position.
    virtual Status WriteTo(FileHandle& Out) const = 0;
};

// Both files of one archive, held open without sharing for the object's lifetime. Every change
// is on disk when the operation returns; destroying the archive writes nothing.
class TGTA3Archive {
public:
    // Opens both files (image first), or creates them empty when CreateNew is set, and loads the
    // directory. The image file is not read.
    static Result<std::unique_ptr<TGTA3Archive>> Create(FileSystem& Fs, const std::string& FileName,
                                                        bool CreateNew);
    ~TGTA3Archive();
    TGTA3Archive(const TGTA3Archive&) = delete;
    TGTA3Archive& operator=(const TGTA3Archive&) = delete;

    // Position of the last entry whose name matches Name's first 24 characters, ignoring the
    // case of ASCII letters only; -1 when none does.
    int IndexOf(std::string_view Name) const;
    // Appends Source to the image file, in whole sectors padded with zero bytes, and one entry
    // to the directory file. On failure the image file is cut back and no entry is written.
    // Stray bytes after the last whole sector or entry are passed over: the data starts on the
    // next sector boundary and the entry takes the place of the stray directory bytes.
    Status AddFile(std::string_view Name, std::span<const std::uint8_t> Source);
    Status AddFile(std::string_view Name, const TEntrySource& Source);
    // The overwrite of the entry at list position Index: appends Source as AddFile does, then
    // rewrites the directory without that entry and with the new one at the end, in one step.
    Status ReplaceFile(int Index, std::string_view Name, std::span<const std::uint8_t> Source);
    Status ReplaceFile(int Index, std::string_view Name, const TEntrySource& Source);
    // Marks the entry at list position Index; nothing is written.
    Status MarkDeleted(int Index);
    // Drops the marked entries and writes the whole directory file anew (beside, then renamed
    // over the old one).
    Status RewriteDirectory();
    // Puts Entry at list position Position (0 to the number of entries); written by the next
    // RewriteDirectory.
    void InsertEntry(std::size_t Position, const TDirEntry& Entry);
    Result<std::uint64_t> ImageLength() { return FImgStream->Size(); }

    const std::vector<TDirEntry>& Entries() const { return FEntries; }
    const std::string& FileName() const { return FFileName; }
    // Reads the sectors of an entry from the image file (whole sectors: the exact length of an
    // archived file is not recorded).
    Result<std::vector<std::uint8_t>> ReadEntryData(const TDirEntry& Entry);

private:
    TGTA3Archive(FileSystem& Fs, std::string FileName);
    // Puts Source into the image file as a new entry's data; sets Entry's Offset and Size.
    Status AppendData(const TEntrySource& Source, TDirEntry& Entry,
                      std::uint64_t& OldLength);

    FileSystem& FFs;
    std::string FFileName;
    std::string FDirFileName;
    std::unique_ptr<FileHandle> FDirStream;
    std::unique_ptr<FileHandle> FImgStream;
    std::vector<TDirEntry> FEntries;
};

} // namespace pellix
