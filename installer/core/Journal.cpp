#include "installer/core/Journal.h"

#include <optional>

#include "common/Bytes.h"
#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/RecordCodec.h"

namespace pellix {
namespace {

// Version 2 keeps a state byte after the header and one in every entry record, changed in
// place; version 1 appended a record for each mark and is still read. Version 3 is version 2
// with its paths in UTF-8; the earlier ones hold them in the system's code page. Version 4 is
// version 3 that may hold NewFilesIn entries: a program that does not know them must not take
// the entries after one for a torn end, so it finds no journal of its own under the new header.
constexpr std::string_view kHeader1 = "PELLIX JOURNAL 1\r\n";
constexpr std::string_view kHeader2 = "PELLIX JOURNAL 2\r\n";
constexpr std::string_view kHeader3 = "PELLIX JOURNAL 3\r\n";
constexpr std::string_view kHeader4 = "PELLIX JOURNAL 4\r\n";
constexpr char kRunning = 'R';
constexpr char kCommitted = 'K';
constexpr char kPending = '-';
constexpr char kDone = 'U';
constexpr char kEntryRecord = 'E';
constexpr char kUndoneRecord = 'U'; // version 1
constexpr char kCommitRecord = 'K'; // version 1

// Each record ends with the CRC-32 of its bytes (a version 2 entry's state byte counted as
// pending): a record cut short by a crash, and whatever follows it, is not read, and its change
// was never begun.
std::string Sealed(std::string Record) {
    PutNumber(Record, Crc32(Record), 4);
    return Record;
}

// Paths are kept relative to the game directory: the next run may name the directory another
// way, and a journal can never lead outside it.
std::string Relative(const std::string& Path, const std::string& GameDir) {
    if (Path.empty() || Path.compare(0, GameDir.size(), GameDir) != 0)
        return Path;
    return Path.substr(GameDir.size());
}

std::string EntryRecord(const JournalEntry& E, const std::string& GameDir) {
    std::string r(1, kEntryRecord);
    r += kPending;
    r += static_cast<char>(E.Kind);
    PutNumber(r, E.OldLength, 8);
    PutText(r, Relative(E.Path, GameDir));
    PutText(r, Relative(E.Other, GameDir));
    PutText(r, E.OldBytes);
    return Sealed(std::move(r));
}

class Reader : public RecordReader {
public:
    using RecordReader::RecordReader;
    // StateAt: a state byte inside the record that is sealed as pending.
    bool SealOk(std::size_t Start, std::size_t StateAt = std::string::npos) {
        std::string record(FText.substr(Start, FAt - Start));
        if (StateAt != std::string::npos)
            record[StateAt - Start] = kPending;
        const std::uint32_t crc = Crc32(record);
        auto stored = Number(4);
        return stored && *stored == crc;
    }
};

struct ParsedJournal {
    bool Ours = false;
    int Version = 2;
    std::vector<JournalEntry> Entries;
    std::vector<std::uint64_t> Offsets;
    std::vector<std::uint8_t> Undone;
    bool Committed = false;
    std::size_t ValidLength = 0; // bytes up to the end of the last whole record
};

bool IsKind(std::uint64_t Kind) {
    switch (static_cast<JournalKind>(Kind)) {
    case JournalKind::MovedAside:
    case JournalKind::Replaced:
    case JournalKind::CreatedFile:
    case JournalKind::CreatedDir:
    case JournalKind::RemovedDir:
    case JournalKind::Scratch:
    case JournalKind::ImageLength:
    case JournalKind::Obsolete:
    case JournalKind::TrimImage:
    case JournalKind::ArchiveState:
    case JournalKind::TextBytes:
    case JournalKind::NewFilesIn:
        return true;
    }
    return false;
}

// Reads the whole records; a record that is cut short, damaged, or names a path that is not
// inside the game directory ends the journal. A file that starts with neither header is not
// ours, except one that holds only the start of a header: a run killed as it created it.
ParsedJournal Parse(std::string_view Text, const std::string& GameDir, FileSystem& Fs) {
    ParsedJournal p;
    std::size_t start;
    static_assert(kHeader2.size() == kHeader3.size() && kHeader2.size() == kHeader4.size());
    const auto startsAs = [&](std::string_view Header) {
        return Text.substr(0, Header.size()) == Header;
    };
    if (startsAs(kHeader1)) {
        p.Version = 1;
        start = kHeader1.size();
    } else if ((startsAs(kHeader2) || startsAs(kHeader3) || startsAs(kHeader4)) &&
               Text.size() > kHeader2.size()) {
        p.Version = Text[kHeader2.size() - 3] - '0';
        start = kHeader2.size() + 1;
        p.Committed = Text[kHeader2.size()] == kCommitted;
        if (!p.Committed && Text[kHeader2.size()] != kRunning)
            return p;
    } else {
        p.Ours = kHeader4.substr(0, Text.size()) == Text ||
                 kHeader3.substr(0, Text.size()) == Text || kHeader2.substr(0, Text.size()) == Text;
        return p;
    }
    p.Ours = true;
    Reader r(Text.substr(start));
    p.ValidLength = start;
    while (!r.AtEnd()) {
        const std::size_t at = r.At();
        auto type = r.Number(1);
        if (!type)
            break;
        if (*type == std::uint8_t(kEntryRecord)) {
            JournalEntry e;
            std::optional<std::uint64_t> state = std::uint64_t(kPending);
            if (p.Version >= 2)
                state = r.Number(1);
            auto kind = r.Number(1);
            auto length = r.Number(8);
            if (!state || !kind || !length)
                break;
            auto path = r.Text();
            if (!path)
                break;
            auto other = r.Text();
            if (!other)
                break;
            auto old = r.Text();
            if (!old || !r.SealOk(at, p.Version >= 2 ? at + 1 : std::string::npos) ||
                !IsKind(*kind) ||
                (*state != std::uint8_t(kPending) && *state != std::uint8_t(kDone)))
                break;
            if ((path->empty() && *kind != std::uint8_t(JournalKind::NewFilesIn)) ||
                !OutsideGameDirReason(*path).empty() ||
                !OutsideGameDirReason(*other).empty())
                break;
            e.Kind = static_cast<JournalKind>(*kind);
            e.OldLength = *length;
            if (p.Version < 3) {
                *path = Fs.FromSystemCodePage(*path);
                *other = Fs.FromSystemCodePage(*other);
            }
            e.Path = GameDir + *path;
            e.Other = other->empty() ? std::string() : GameDir + *other;
            e.OldBytes = std::move(*old);
            p.Entries.push_back(std::move(e));
            p.Offsets.push_back(start + at);
            p.Undone.push_back(*state == std::uint8_t(kDone));
        } else if (p.Version == 1 && *type == std::uint8_t(kUndoneRecord)) {
            auto index = r.Number(4);
            if (!index || !r.SealOk(at))
                break;
            if (*index < p.Undone.size())
                p.Undone[*index] = true;
        } else if (p.Version == 1 && *type == std::uint8_t(kCommitRecord)) {
            if (!r.SealOk(at))
                break;
            p.Committed = true;
        } else {
            break;
        }
        p.ValidLength = start + r.At();
    }
    return p;
}

std::string Problem(const Status& S) {
    return S ? std::string() : S.error().message;
}

} // namespace

TJournal::TJournal(FileSystem& Fs, const std::string& GameDir)
    : FFs(Fs), FGameDir(GameDir), FPath(GameDir + std::string(kJournalFileName)) {}

TJournal::~TJournal() = default;

Status TJournal::AppendRecord(const std::string& Record, bool Durable) {
    if (auto s = FFile->Seek(FEnd); !s)
        return s;
    if (auto s = FFile->Write(AsBytes(Record)); !s)
        return s;
    FEnd += Record.size();
    FUnflushed = true;
    return Durable ? Sync() : Success();
}

Status TJournal::Sync() {
    if (!FFile || !FUnflushed)
        return Success();
    if (auto s = FFile->Flush(); !s)
        return s;
    FUnflushed = false;
    return Success();
}

Status TJournal::Add(JournalEntry Entry, bool Durable) {
    if (!FFile) {
        // Created, never opened: a link put under the journal's name is never followed.
        auto file = FFs.Open(FPath, OpenMode::CreateNew);
        if (!file)
            return file.error();
        FFile = std::move(*file);
        std::string header(kHeader4);
        header += kRunning;
        if (auto s = FFile->Write(AsBytes(header)); !s)
            return s;
        FEnd = header.size();
    }
    const std::uint64_t at = FEnd;
    if (auto s = AppendRecord(EntryRecord(Entry, FGameDir), Durable); !s)
        return s;
    FEntries.push_back(std::move(Entry));
    FOffsets.push_back(at);
    FUndone.push_back(false);
    return Success();
}

Status TJournal::MarkUndone(std::size_t Index) {
    FUndone[Index] = true;
    if (!FFile)
        return Success();
    if (FVersion == 1) {
        std::string r(1, kUndoneRecord);
        PutNumber(r, Index, 4);
        return AppendRecord(Sealed(std::move(r)));
    }
    if (auto s = FFile->Seek(FOffsets[Index] + 1); !s)
        return s;
    const std::uint8_t done = kDone;
    if (auto s = FFile->Write(std::span(&done, 1)); !s)
        return s;
    return FFile->Flush();
}

std::string TJournal::UndoEntry(const JournalEntry& E) {
    std::string problem;
    const auto note = [&](const Status& S) {
        if (problem.empty())
            problem = Problem(S);
    };
    const auto drop = [&](const std::string& Path) {
        if (!Path.empty() && FFs.IsFile(Path))
            note(FFs.Unlink(Path));
    };
    switch (E.Kind) {
    case JournalKind::ImageLength:
        if (FFs.IsFile(E.Path)) {
            auto img = FFs.Open(E.Path, OpenMode::ReadWriteExisting);
            if (!img) {
                note(img.error());
                break;
            }
            auto length = (*img)->Size();
            if (!length)
                note(length.error());
            else if (*length > E.OldLength)
                note((*img)->Truncate(E.OldLength));
        }
        break;
    case JournalKind::MovedAside:
    case JournalKind::Replaced:
        // A rewrite cut short leaves its new contents beside the file.
        drop(NameBeside(E.Path, "new"));
        // Without the kept file the change never got as far as touching Path.
        if (FFs.IsFile(E.Other)) {
            note(FFs.Rename(E.Other, E.Path));
            // Renaming one name of a file over another of the same file changes nothing, so
            // the kept name may still be there.
            if (problem.empty())
                drop(E.Other);
        }
        break;
    case JournalKind::CreatedFile:
        drop(E.Other);
        drop(E.Path);
        break;
    case JournalKind::CreatedDir:
        if (FFs.IsDirectory(E.Path))
            note(FFs.RemoveDir(E.Path));
        break;
    case JournalKind::RemovedDir:
        if (!FFs.IsDirectory(E.Path))
            note(FFs.MakeDir(E.Path));
        break;
    case JournalKind::Scratch:
        drop(E.Path);
        break;
    case JournalKind::NewFilesIn:
        // Whatever was written there under a temporary name and not yet renamed: its own entry
        // may have been lost with the power, and nothing of ours by that name is ever kept.
        if (FFs.IsDirectory(E.Path)) {
            auto names = FFs.ListDirectory(E.Path);
            if (!names) {
                note(names.error());
                break;
            }
            for (const std::string& name : *names)
                if (name.compare(0, 10, "pellix-new") == 0)
                    drop(E.Path + name);
        }
        break;
    case JournalKind::Obsolete:
    case JournalKind::TrimImage:
        break;
    case JournalKind::ArchiveState: {
        drop(E.Other + ".pellix-new");
        const Status dir = FFs.ReplaceFileContents(E.Other, E.OldBytes);
        note(dir);
        if (dir && FFs.IsFile(E.Path)) {
            auto img = FFs.Open(E.Path, OpenMode::ReadWriteExisting);
            if (!img) {
                note(img.error());
            } else {
                auto length = (*img)->Size();
                if (!length)
                    note(length.error());
                else if (*length != E.OldLength)
                    note((*img)->Truncate(E.OldLength));
            }
        }
        break;
    }
    case JournalKind::TextBytes:
        drop(E.Other);
        note(FFs.ReplaceFileContents(E.Path, E.OldBytes));
        break;
    }
    return problem;
}

std::string TJournal::Undo() {
    for (std::size_t i = FEntries.size(); i-- > 0;) {
        if (FUndone[i])
            continue;
        std::string problem = UndoEntry(FEntries[i]);
        if (problem.empty())
            problem = Problem(MarkUndone(i));
        if (!problem.empty()) {
            // Later steps were put back on top of this one's change; earlier ones must wait
            // until it is put back too, which the next run tries again.
            Close(false);
            return problem;
        }
    }
    Close(true);
    return {};
}

void TJournal::DropKeptFiles() {
    for (const auto& e : FEntries) {
        const std::string* kept = nullptr;
        if (e.Kind == JournalKind::MovedAside || e.Kind == JournalKind::Replaced)
            kept = &e.Other;
        if (e.Kind == JournalKind::Scratch || e.Kind == JournalKind::Obsolete)
            kept = &e.Path;
        // A kept symbolic link may lead nowhere from where it is kept; it goes all the same.
        if (kept && (FFs.IsFile(*kept) || FFs.IsLink(*kept)))
            (void)FFs.Unlink(*kept);
        if (e.Kind == JournalKind::Obsolete && FFs.IsDirectory(e.Path) &&
            FFs.IsEmptyDirectory(e.Path))
            (void)FFs.RemoveDir(e.Path);
        if (e.Kind == JournalKind::TrimImage && FFs.IsFile(e.Path)) {
            // A trim that was cut short is done again by the next run.
            if (auto img = FFs.Open(e.Path, OpenMode::ReadWriteExisting)) {
                auto length = (*img)->Size();
                if (length && *length > e.OldLength)
                    (void)(*img)->Truncate(e.OldLength);
            }
        }
    }
}

Status TJournal::Commit() {
    // Marked first: from here on an interruption means "finish tidying up", not "undo".
    if (FFile) {
        const std::uint8_t committed = kCommitted;
        Status s = FFile->Seek(kHeader2.size());
        if (s)
            s = FFile->Write(std::span(&committed, 1));
        if (s)
            s = FFile->Flush();
        if (!s)
            return s;
    }
    DropKeptFiles();
    Close(true);
    return Success();
}

void TJournal::Close(bool RemoveFile) {
    const bool had = FFile != nullptr;
    FFile.reset();
    FEntries.clear();
    FOffsets.clear();
    FUndone.clear();
    if (RemoveFile && had)
        (void)FFs.Unlink(FPath);
}

TJournal::Recovery TJournal::Recover(FileSystem& Fs, const std::string& GameDir) {
    Recovery result;
    TJournal journal(Fs, GameDir);
    if (!Fs.IsFile(journal.FPath))
        return result;
    result.Found = true;
    const auto foreign = [&](const std::string& Why) {
        result.Foreign = true;
        result.Problems = "\"" + std::string(kJournalFileName) +
                          "\" in the game directory is not a journal of an installation (" + Why +
                          "); it was left as it is. Move it away and try again.";
        return result;
    };
    // Opened only as a plain file with no other name, so the journal's name can never lead
    // an undo to a file elsewhere.
    auto file = Fs.Open(journal.FPath, OpenMode::OpenOwn);
    if (!file) {
        if (file.error().kind == ErrorKind::Refused)
            return foreign("a link, or a file with another name");
        result.Problems = file.error().message;
        return result;
    }
    auto read = ReadAll(**file);
    if (!read) {
        result.Problems = read.error().message;
        return result;
    }
    const std::string text = std::move(*read);
    ParsedJournal parsed = Parse(text, GameDir, Fs);
    if (!parsed.Ours)
        return foreign("it does not start as one");
    journal.FFile = std::move(*file);
    journal.FVersion = parsed.Version;
    journal.FEntries = std::move(parsed.Entries);
    journal.FOffsets = std::move(parsed.Offsets);
    journal.FUndone = std::move(parsed.Undone);
    if (parsed.Committed) {
        journal.DropKeptFiles();
        journal.Close(true);
        return result;
    }
    // A torn last record is cut off: its change was never begun, and the marks of a version 1
    // journal go after the last whole record.
    if (parsed.ValidLength < text.size() && !journal.FFile->Truncate(parsed.ValidLength))
        journal.FFile.reset();
    journal.FEnd = parsed.ValidLength;
    result.Undone = true;
    result.Problems = journal.Undo();
    // Undo removes the journal it holds open; one whose torn end could not be cut off was not.
    if (result.Problems.empty() && Fs.IsFile(journal.FPath))
        (void)Fs.Unlink(journal.FPath);
    return result;
}

} // namespace pellix
