/*
 * Writes, reads and checks the records that list what each installed mod changed, so that the mod
 * can be taken out again. EncodeModRecord lays out a header, the record's numbers and texts, each
 * change's fields in a fixed order, and then a CRC-32 of all of it. DecodeModRecord reads the
 * fields back in that same order and refuses the record on a bad header, checksum, kind, trailing
 * byte or path. ReadModRecords picks record-named files out of the store, reads each through
 * ReadRecordFile and decodes it, converts version 1 paths, and keeps the list ordered by Sequence.
 */
#include "installer/core/ModRecord.h"

#include "common/Bytes.h"
#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/Executor.h"
#include "installer/core/RecordCodec.h"

namespace pellix {
namespace {

// Version 2 keeps its paths in UTF-8; version 1 kept them in the system's code page. Both hold
// texts in Windows-1252. Version 3 is version 2 with the code page of its texts after the header;
// a Windows-1252 mod's record stays version 2, byte for byte.
constexpr std::string_view kHeader1 = "PELLIX MOD 1\r\n";
constexpr std::string_view kHeader = "PELLIX MOD 2\r\n";
constexpr std::string_view kHeader3 = "PELLIX MOD 3\r\n";
// Record file names are "pellix-mod-N.record"; ReadModRecords matches both parts ignoring ASCII
// case.
constexpr std::string_view kRecordPrefix = "pellix-mod-";
constexpr std::string_view kRecordSuffix = ".record";

// True only for a byte naming one of the ten change kinds, checked before DecodeModRecord casts
// it, so an unknown kind marks the record damaged.
bool IsChangeKind(std::uint64_t Kind) {
    switch (static_cast<ModChangeKind>(Kind)) {
    case ModChangeKind::File:
    case ModChangeKind::TextFile:
    case ModChangeKind::LineInserted:
    case ModChangeKind::LineDeleted:
    case ModChangeKind::EntryAdded:
    case ModChangeKind::EntryReplaced:
    case ModChangeKind::EntryDeleted:
    case ModChangeKind::ArchiveBase:
    case ModChangeKind::DirCreated:
    case ModChangeKind::DirRemoved:
        return true;
    }
    return false;
}

// A saved original is a plain name in the store that only a saved original has:
// "pellix-saved[N].NAME", NAME a game file's name. Another mod's record, or anything else of
// ours, would be deleted when the original is given back.
bool IsStoreName(const std::string& Name) {
    // An empty name stands for no saved original, as when a File change's file did not exist
    // before.
    if (Name.empty())
        return true;
    const std::string upper = UpperAscii(Name);
    constexpr std::string_view kSaved = "PELLIX-SAVED";
    // Any separator or drive colon, or a start other than "PELLIX-SAVED" in any case, is refused.
    if (Name.find_first_of("\\/:") != std::string::npos || upper.compare(0, kSaved.size(), kSaved) != 0)
        return false;
    std::size_t at = kSaved.size();
    // Skips the optional digits N.
    while (at < upper.size() && upper[at] >= '0' && upper[at] <= '9')
        ++at;
    // The text after the dot; std::min keeps substr in range when the digits run to the end. For
    // "pellix-saved3.game.exe", at stops at 13 on the dot and rest is "GAME.EXE", so the name
    // passes.
    const std::string rest = upper.substr(std::min(at + 1, upper.size()));
    // NAME must not be empty, a dot name, or start with PELLIX, so no record or other file of ours
    // passes.
    return at < upper.size() && upper[at] == '.' && !rest.empty() && rest != "." && rest != ".." &&
           rest.compare(0, 6, "PELLIX") != 0;
}

// A record's bytes; one larger than any record a mod can leave is refused unread.
Result<std::string> ReadRecordFile(FileSystem& Fs, const std::string& Path) {
    // 64 MiB, checked against Size before any byte is read.
    constexpr std::uint64_t kLargestRecord = std::uint64_t(64) << 20;
    auto file = Fs.Open(Path, OpenMode::Read);
    if (!file)
        return file.error();
    auto size = (*file)->Size();
    if (!size)
        return size.error();
    if (*size > kLargestRecord)
        return MakeError(ErrorKind::Format, "it is too long to be a record");
    return ReadAll(**file);
}

} // namespace

// Upper-cased, with forward slashes turned into backslashes and trailing backslashes dropped, so
// "a/b/" and "A\B" share one key.
std::string PathKey(const std::string& Path) {
    std::string key = UpperName(GameRelativePath(Path));
    for (char& c : key)
        if (c == '/')
            c = '\\';
    while (!key.empty() && key.back() == '\\')
        key.pop_back();
    return key;
}

// Sequence 7 gives "pellix-mod-7.record".
std::string ModRecordName(std::uint64_t Sequence) {
    return std::string(kRecordPrefix) + DecimalText(Sequence) + std::string(kRecordSuffix);
}

std::string ModNameText(const ModRecord& Record) {
    return CodePageToUtf8(Record.Name, Record.CodePage);
}

bool IsModNamed(const ModRecord& Record, const std::string& NameUtf8) {
    return UpperName(ModNameText(Record)) == UpperName(NameUtf8);
}

std::string EncodeModRecord(const ModRecord& Record) {
    // The two-byte code page field follows only the version 3 header, which is the only header
    // under which DecodeModRecord reads it.
    const bool western = Record.CodePage == kDefaultCodePage;
    std::string r(western ? kHeader : kHeader3);
    if (!western)
        PutNumber(r, static_cast<std::uint64_t>(Record.CodePage), 2);
    PutNumber(r, Record.Sequence, 8);
    PutNumber(r, Record.InstalledAt, 8);
    PutText(r, Record.Name);
    PutText(r, Record.Author);
    PutNumber(r, Record.Changes.size(), 4);
    for (const ModChange& c : Record.Changes) {
        PutNumber(r, static_cast<std::uint8_t>(c.Kind), 1);
        PutNumber(r, (c.HasBefore ? 1 : 0) | (c.HasAfter ? 2 : 0), 1);
        PutNumber(r, c.Number, 8);
        PutNumber(r, c.Key, 8);
        // The six texts go in this order, which DecodeModRecord's loop must repeat exactly.
        for (const std::string* t : {&c.Path, &c.Saved, &c.Data, &c.Old, &c.Before, &c.After})
            PutText(r, *t);
    }
    // The CRC-32 covers the header and every field, and is checked before anything else is parsed.
    PutNumber(r, Crc32(r), 4);
    return r;
}

Result<ModRecord> DecodeModRecord(std::string_view Raw) {
    const auto damaged = [] { return MakeError(ErrorKind::Format, "the record is damaged"); };
    static_assert(kHeader1.size() == kHeader.size() && kHeader3.size() == kHeader.size());
    const std::string_view header = Raw.substr(0, kHeader.size());
    // A record must hold at least a header and four CRC bytes; all three headers have the same
    // length.
    if (Raw.size() < kHeader.size() + 4 || (header != kHeader && header != kHeader1 && header != kHeader3))
        return damaged();
    RecordReader crc(Raw.substr(Raw.size() - 4));
    if (crc.Number(4) != Crc32(Raw.substr(0, Raw.size() - 4)))
        return damaged();
    // The reader sees only the bytes between the header and the CRC, so AtEnd later means every
    // field was consumed.
    RecordReader r(Raw.substr(kHeader.size(), Raw.size() - 4 - kHeader.size()));
    ModRecord rec;
    // Only version 1 records keep paths in the system code page.
    rec.SystemCodePagePaths = header == kHeader1;
    if (header == kHeader3) {
        // An unsupported page counts as damage; without this header the struct's default code page
        // stays.
        auto page = r.Number(2);
        if (!page || !IsSupportedCodePage(static_cast<int>(*page)))
            return damaged();
        rec.CodePage = static_cast<int>(*page);
    }
    auto seq = r.Number(8);
    auto at = r.Number(8);
    auto name = r.Text();
    auto author = r.Text();
    auto count = r.Number(4);
    if (!seq || !at || !name || !author || !count)
        return damaged();
    rec.Sequence = *seq;
    rec.InstalledAt = *at;
    rec.Name = std::move(*name);
    rec.Author = std::move(*author);
    // The count comes from the record itself; a count larger than the bytes allow ends at the
    // first failed read as damaged.
    for (std::uint64_t i = 0; i < *count; ++i) {
        ModChange c;
        auto kind = r.Number(1);
        auto flags = r.Number(1);
        auto number = r.Number(8);
        auto key = r.Number(8);
        if (!kind || !flags || !number || !key || !IsChangeKind(*kind))
            return damaged();
        c.Kind = static_cast<ModChangeKind>(*kind);
        c.HasBefore = (*flags & 1) != 0;
        c.HasAfter = (*flags & 2) != 0;
        c.Number = *number;
        c.Key = *key;
        for (std::string* t : {&c.Path, &c.Saved, &c.Data, &c.Old, &c.Before, &c.After}) {
            auto text = r.Text();
            if (!text)
                return damaged();
            *t = std::move(*text);
        }
        // A record steers a removal: it may only ever lead to paths inside the game directory
        // and to saved files inside the store, and never to anything of ours (another mod's
        // record, the journal, the store itself), which no script can name either.
        if (!OutsideGameDirReason(c.Path).empty())
            return MakeError(ErrorKind::Format, "the record names a path outside the game directory");
        if (!UnsafePathReason(c.Path).empty() || !IsStoreName(c.Saved))
            return MakeError(ErrorKind::Format, "the record names a file of Pellix's own");
        rec.Changes.push_back(std::move(c));
    }
    // Bytes left over after the last change also mark the record damaged.
    if (!r.AtEnd())
        return damaged();
    return rec;
}

Result<std::vector<ModRecord>> ReadModRecords(FileSystem& Fs, const std::string& GameDir) {
    std::vector<ModRecord> records;
    const std::string store = GameDir + std::string(kModStore);
    // No store directory means no mod is installed: an empty list, not an error.
    if (!Fs.IsDirectory(store))
        return records;
    auto names = Fs.ListDirectory(store);
    if (!names)
        return names.error();
    for (const std::string& name : *names) {
        const std::string upper = UpperAscii(name);
        // Names must have at least one character between the prefix and the suffix; saved
        // originals and other names are skipped.
        if (upper.size() <= kRecordPrefix.size() + kRecordSuffix.size() ||
            upper.compare(0, kRecordPrefix.size(), UpperAscii(std::string(kRecordPrefix))) != 0 ||
            upper.compare(upper.size() - kRecordSuffix.size(), kRecordSuffix.size(),
                          UpperAscii(std::string(kRecordSuffix))) != 0)
            continue;
        const std::string path = store + "\\" + name;
        auto bytes = ReadRecordFile(Fs, path);
        // A read failure takes the same path as a decoding failure, so either error names the
        // record file.
        auto record = bytes ? DecodeModRecord(*bytes) : Result<ModRecord>(bytes.error());
        if (!record)
            return MakeError(record.error().kind, "cannot read the record of an installed mod, \"" +
                                                      std::string(kModStore) + "\\" + name +
                                                      "\": " + record.error().message);
        record->FileName = path;
        // Converted once here and the flag cleared, so callers only ever see UTF-8 paths.
        if (record->SystemCodePagePaths) {
            for (ModChange& c : record->Changes)
                c.Path = Fs.FromSystemCodePage(c.Path);
            record->SystemCodePagePaths = false;
        }
        // Oldest first; a handful of records, so no sorting machinery in the installer.
        std::size_t at = records.size();
        // Steps back past records with a greater Sequence, keeping equal ones in listing order:
        // with 3 and 9 held, a 5 goes in at index 1.
        while (at > 0 && records[at - 1].Sequence > record->Sequence)
            --at;
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), std::move(*record));
    }
    return records;
}

} // namespace pellix
