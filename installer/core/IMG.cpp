#include "installer/core/IMG.h"

#include <algorithm>
#include <cstring>

#include "common/Bytes.h"
#include "common/Text.h"

namespace pellix {

std::string TDirEntry::NameText() const {
    std::size_t n = 0;
    while (n < Name.size() && Name[n] != '\0')
        ++n;
    return std::string(Name.data(), n);
}

std::array<std::uint8_t, kDirEntrySize> TDirEntry::Encode() const {
    std::array<std::uint8_t, kDirEntrySize> out{};
    PutU32(out.data(), Offset);
    PutU32(out.data() + 4, Size);
    std::memcpy(out.data() + 8, Name.data(), kDirNameSize);
    return out;
}

TDirEntry TDirEntry::Decode(std::span<const std::uint8_t, kDirEntrySize> Raw, std::int32_t Index) {
    ByteView view(Raw.data(), Raw.size());
    TDirEntry e;
    e.Offset = *view.U32(0);
    e.Size = *view.U32(4);
    std::memcpy(e.Name.data(), Raw.data() + 8, kDirNameSize);
    e.Index = Index;
    e.Deleted = false;
    return e;
}

std::string DirectoryFileName(const std::string& ImageFileName) {
    std::size_t start = ImageFileName.find_last_of("\\:");
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t dot = ImageFileName.rfind('.');
    if (dot == std::string::npos || dot < start)
        return ImageFileName + ".dir";
    return ImageFileName.substr(0, dot) + ".dir";
}

TGTA3Archive::TGTA3Archive(FileSystem& Fs, std::string FileName)
    : FFs(Fs), FFileName(std::move(FileName)), FDirFileName(DirectoryFileName(FFileName)) {}

TGTA3Archive::~TGTA3Archive() {
    FDirStream.reset();
    FImgStream.reset();
}

Result<std::unique_ptr<TGTA3Archive>>
TGTA3Archive::Create(FileSystem& Fs, const std::string& FileName, bool CreateNew) {
    const OpenMode mode = CreateNew ? OpenMode::CreateAlways : OpenMode::ReadWriteExisting;
    std::unique_ptr<TGTA3Archive> a(new TGTA3Archive(Fs, FileName));
    auto img = Fs.Open(a->FFileName, mode);
    if (!img)
        return img.error();
    a->FImgStream = std::move(*img);
    auto dir = Fs.Open(a->FDirFileName, mode);
    if (!dir)
        return dir.error();
    a->FDirStream = std::move(*dir);

    auto length = a->FDirStream->Size();
    if (!length)
        return length.error();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*length));
    if (auto s = a->FDirStream->Seek(0); !s)
        return s.error();
    std::size_t got = 0;
    while (got < bytes.size()) {
        auto r = a->FDirStream->Read(std::span(bytes).subspan(got));
        if (!r)
            return r.error();
        if (*r == 0)
            break;
        got += *r;
    }
    a->FEntries.reserve(got / kDirEntrySize + 1);
    for (std::size_t pos = 0; pos + kDirEntrySize - 1 < got; pos += kDirEntrySize) {
        a->FEntries.push_back(TDirEntry::Decode(
            std::span<const std::uint8_t, kDirEntrySize>(bytes.data() + pos, kDirEntrySize),
            static_cast<std::int32_t>(a->FEntries.size())));
    }
    return a;
}

int TGTA3Archive::IndexOf(std::string_view Name) const {
    const std::string key = UpperAscii(Name.substr(0, std::min(Name.size(), kDirNameSize)));
    for (std::size_t i = FEntries.size(); i-- > 0;) {
        if (UpperAscii(FEntries[i].NameText()) == key)
            return FEntries[i].Index;
    }
    return -1;
}

namespace {
class SpanSource final : public TEntrySource {
public:
    explicit SpanSource(std::span<const std::uint8_t> Bytes) : bytes_(Bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    Status WriteTo(FileHandle& Out) const override { return Out.Write(bytes_); }

private:
    std::span<const std::uint8_t> bytes_;
};
} // namespace

Status TGTA3Archive::AppendData(const TEntrySource& Source, TDirEntry& Entry,
                                std::uint64_t& OldLength) {
    Entry.Size = SectorsFor(Source.Size());
    auto oldLength = FImgStream->Size();
    if (!oldLength)
        return oldLength.error();
    OldLength = *oldLength;
    // Stray bytes after the last whole sector are no part of the archive: the data starts on the
    // next sector boundary, so that Offset points at it.
    const std::uint64_t firstSector = *oldLength / kImgSectorSize + (*oldLength % kImgSectorSize ? 1 : 0);
    // A directory entry counts sectors in 32 bits: past that the offset would wrap round and
    // name the sectors of the first entries.
    if (firstSector + Entry.Size > 0xFFFFFFFFull)
        return MakeError(ErrorKind::Refused, "the archive \"" + FFileName +
                                                 "\" is full: its image file cannot grow past 8 TB");
    Entry.Offset = static_cast<std::uint32_t>(firstSector);
    const std::uint64_t dataStart = std::uint64_t(Entry.Offset) * kImgSectorSize;
    const std::uint64_t padded = std::uint64_t(Entry.Size) * kImgSectorSize;
    // The image grows before any data goes in, so a full disk shows up here, not half-way.
    if (dataStart + padded > *oldLength) {
        if (auto s = FImgStream->Truncate(dataStart + padded); !s) {
            (void)FImgStream->Truncate(*oldLength);
            return s;
        }
    }
    auto copy = [&]() -> Status {
        if (Source.Size() == 0)
            return Success();
        if (auto s = FImgStream->Seek(dataStart); !s)
            return s;
        if (auto s = Source.WriteTo(*FImgStream); !s)
            return s;
        // The padding is written rather than left to the extension, so the sector's tail is
        // zero whatever the file system does with extended files.
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(padded - Source.Size()), 0);
        if (!zeros.empty()) {
            if (auto s = FImgStream->Write(zeros); !s)
                return s;
        }
        // The data is on the disk before the entry that names it, so no crash or power cut
        // leaves an entry pointing at sectors that never got their bytes.
        return FImgStream->Flush();
    };
    if (auto s = copy(); !s) {
        (void)FImgStream->Truncate(*oldLength);
        return s;
    }
    return Success();
}

Status TGTA3Archive::AddFile(std::string_view Name, std::span<const std::uint8_t> Source) {
    return AddFile(Name, SpanSource(Source));
}

Status TGTA3Archive::ReplaceFile(int Index, std::string_view Name,
                                 std::span<const std::uint8_t> Source) {
    return ReplaceFile(Index, Name, SpanSource(Source));
}

Status TGTA3Archive::AddFile(std::string_view Name, const TEntrySource& Source) {
    auto dirLength = FDirStream->Size();
    if (!dirLength)
        return dirLength.error();
    TDirEntry entry;
    entry.Deleted = false;
    entry.Index = static_cast<std::int32_t>(*dirLength / kDirEntrySize);
    std::memcpy(entry.Name.data(), Name.data(), std::min(Name.size(), kDirNameSize));

    std::uint64_t oldLength = 0;
    if (auto s = AppendData(Source, entry, oldLength); !s)
        return s;
    // The entry goes where the next whole entry belongs, over any stray bytes, so the directory
    // stays a whole number of entries. One aligned 32-byte write: a killed process leaves the
    // entry there or not at all.
    auto write = [&]() -> Status {
        if (auto s = FDirStream->Seek(*dirLength / kDirEntrySize * kDirEntrySize); !s)
            return s;
        if (auto s = FDirStream->Write(entry.Encode()); !s)
            return s;
        return FDirStream->Flush();
    };
    if (auto s = write(); !s) {
        (void)FImgStream->Truncate(oldLength);
        (void)FDirStream->Truncate(*dirLength);
        return s;
    }
    FEntries.push_back(entry);
    return Success();
}

Status TGTA3Archive::ReplaceFile(int Index, std::string_view Name, const TEntrySource& Source) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FEntries.size())
        return MakeError(ErrorKind::Internal,
                         "list index out of bounds (" + DecimalText(Index) + ")");
    TDirEntry entry;
    entry.Deleted = false;
    std::memcpy(entry.Name.data(), Name.data(), std::min(Name.size(), kDirNameSize));
    std::uint64_t oldLength = 0;
    if (auto s = AppendData(Source, entry, oldLength); !s)
        return s;
    // One rewrite of the directory both drops the old entry and lists the new one, so the
    // directory on disk holds either the old file or the new one, never neither.
    const std::vector<TDirEntry> before = FEntries;
    FEntries[static_cast<std::size_t>(Index)].Deleted = true;
    FEntries.push_back(entry);
    if (auto s = RewriteDirectory(); !s) {
        FEntries = before;
        (void)FImgStream->Truncate(oldLength);
        return s;
    }
    return Success();
}

Status TGTA3Archive::MarkDeleted(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FEntries.size())
        return MakeError(ErrorKind::Internal,
                         "list index out of bounds (" + DecimalText(Index) + ")");
    FEntries[static_cast<std::size_t>(Index)].Deleted = true;
    return Success();
}

Status TGTA3Archive::RewriteDirectory() {
    std::vector<TDirEntry> kept;
    kept.reserve(FEntries.size());
    for (const auto& e : FEntries)
        if (!e.Deleted)
            kept.push_back(e);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kept.size() * kDirEntrySize);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        kept[i].Index = static_cast<std::int32_t>(i);
        const auto b = kept[i].Encode();
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    // Written beside and renamed over, so the directory is whole on disk at every moment; the
    // file must be closed for the rename, and is opened again at once.
    FDirStream.reset();
    Status written = FFs.ReplaceFileContents(FDirFileName, bytes);
    auto reopened = FFs.Open(FDirFileName, OpenMode::ReadWriteExisting);
    if (reopened)
        FDirStream = std::move(*reopened);
    if (!written)
        return written;
    if (!reopened)
        return reopened.error();
    FEntries = std::move(kept);
    return Success();
}

void TGTA3Archive::InsertEntry(std::size_t Position, const TDirEntry& Entry) {
    FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(Position), Entry);
    FEntries[Position].Deleted = false;
}

Result<std::vector<std::uint8_t>> TGTA3Archive::ReadEntryData(const TDirEntry& Entry) {
    // The directory is not validated: an entry may claim sectors past the image's end, up to
    // 8 TB. Only what the image holds is read.
    auto length = FImgStream->Size();
    if (!length)
        return length.error();
    const std::uint64_t start = std::uint64_t(Entry.Offset) * kImgSectorSize;
    const std::uint64_t wanted = std::uint64_t(Entry.Size) * kImgSectorSize;
    const std::uint64_t there = start < *length ? std::min(wanted, *length - start) : 0;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(there));
    if (data.empty())
        return data;
    if (auto s = FImgStream->Seek(start); !s)
        return s.error();
    std::size_t got = 0;
    while (got < data.size()) {
        auto r = FImgStream->Read(std::span(data).subspan(got));
        if (!r)
            return r.error();
        if (*r == 0)
            break;
        got += *r;
    }
    data.resize(got);
    return data;
}

} // namespace pellix
