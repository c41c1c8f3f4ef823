#include "installer/core/Journal.h"

#include <optional>

#include "common/Bytes.h"
#include "common/Package.h"
#include "installer/core/Executor.h"

namespace pellix {
namespace {

constexpr std::string_view kHeader = "PELLIX JOURNAL 1\r\n";
constexpr char kEntryRecord = 'E';
constexpr char kUndoneRecord = 'U';
constexpr char kCommitRecord = 'K';

void PutNumber(std::string& Out, std::uint64_t Value, int Width) {
    for (int i = 0; i < Width; ++i)
        Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

void PutText(std::string& Out, const std::string& Text) {
    PutNumber(Out, Text.size(), 4);
    Out += Text;
}

// Each record ends with the CRC-32 of its bytes: a record cut short by a crash, and whatever
// follows it, is not read, and its change was never begun.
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
    r += static_cast<char>(E.Kind);
    PutNumber(r, E.OldLength, 8);
    PutText(r, Relative(E.Path, GameDir));
    PutText(r, Relative(E.Other, GameDir));
    PutText(r, E.OldBytes);
    return Sealed(std::move(r));
}

class Reader {
public:
    explicit Reader(std::string_view Text) : FText(Text) {}
    bool AtEnd() const { return FAt >= FText.size(); }
    std::size_t At() const { return FAt; }
    std::optional<std::uint64_t> Number(int Width) {
        if (FText.size() - FAt < std::size_t(Width))
            return std::nullopt;
        std::uint64_t v = 0;
        for (int i = Width; i-- > 0;)
            v = (v << 8) | static_cast<std::uint8_t>(FText[FAt + i]);
        FAt += std::size_t(Width);
        return v;
    }
    std::optional<std::string> Text() {
        auto n = Number(4);
        if (!n || FText.size() - FAt < *n)
            return std::nullopt;
        std::string s(FText.substr(FAt, *n));
        FAt += *n;
        return s;
    }
    bool SealOk(std::size_t Start) {
        const std::uint32_t crc = Crc32(FText.substr(Start, FAt - Start));
        auto stored = Number(4);
        return stored && *stored == crc;
    }

private:
    std::string_view FText;
    std::size_t FAt = 0;
};

struct ParsedJournal {
    std::vector<JournalEntry> Entries;
    std::vector<bool> Undone;
    bool Committed = false;
    std::size_t ValidLength = 0; // bytes up to the end of the last whole record
};

bool IsKind(std::uint64_t Kind) {
    switch (static_cast<JournalKind>(Kind)) {
    case JournalKind::ArchiveState:
    case JournalKind::TextBytes:
    case JournalKind::MovedAside:
    case JournalKind::Replaced:
    case JournalKind::CreatedFile:
    case JournalKind::CreatedDir:
    case JournalKind::RemovedDir:
    case JournalKind::Scratch:
        return true;
    }
    return false;
}

// Reads the whole records; a record that is cut short, damaged, or names a path that is not
// inside the game directory ends the journal.
ParsedJournal Parse(std::string_view Text, const std::string& GameDir) {
    ParsedJournal p;
    if (Text.substr(0, kHeader.size()) != kHeader)
        return p;
    Reader r(Text.substr(kHeader.size()));
    p.ValidLength = kHeader.size();
    while (!r.AtEnd()) {
        const std::size_t start = r.At();
        auto type = r.Number(1);
        if (!type)
            break;
        if (*type == std::uint8_t(kEntryRecord)) {
            JournalEntry e;
            auto kind = r.Number(1);
            auto length = r.Number(8);
            if (!kind || !length)
                break;
            auto path = r.Text();
            if (!path)
                break;
            auto other = r.Text();
            if (!other)
                break;
            auto old = r.Text();
            if (!old || !r.SealOk(start) || !IsKind(*kind))
                break;
            if (path->empty() || !UnsafePathReason(*path).empty() ||
                !UnsafePathReason(*other).empty())
                break;
            e.Kind = static_cast<JournalKind>(*kind);
            e.OldLength = *length;
            e.Path = GameDir + *path;
            e.Other = other->empty() ? std::string() : GameDir + *other;
            e.OldBytes = std::move(*old);
            p.Entries.push_back(std::move(e));
            p.Undone.push_back(false);
        } else if (*type == std::uint8_t(kUndoneRecord)) {
            auto index = r.Number(4);
            if (!index || !r.SealOk(start))
                break;
            if (*index < p.Undone.size())
                p.Undone[*index] = true;
        } else if (*type == std::uint8_t(kCommitRecord)) {
            if (!r.SealOk(start))
                break;
            p.Committed = true;
        } else {
            break;
        }
        p.ValidLength = kHeader.size() + r.At();
    }
    return p;
}

void Note(std::string& Problems, const Status& S) {
    if (S)
        return;
    if (!Problems.empty())
        Problems += "\r\n";
    Problems += S.error().message;
}

} // namespace

TJournal::TJournal(FileSystem& Fs, const std::string& GameDir)
    : FFs(Fs), FGameDir(GameDir), FPath(GameDir + std::string(kJournalFileName)) {}

TJournal::~TJournal() = default;

Status TJournal::AppendRecord(const std::string& Record) {
    if (auto s = FFile->Write(AsBytes(Record)); !s)
        return s;
    return FFile->Flush();
}

Status TJournal::Add(JournalEntry Entry) {
    if (!FFile) {
        auto file = FFs.Open(FPath, OpenMode::CreateAlways);
        if (!file)
            return file.error();
        FFile = std::move(*file);
        if (auto s = FFile->Write(AsBytes(kHeader)); !s)
            return s;
    }
    if (auto s = AppendRecord(EntryRecord(Entry, FGameDir)); !s)
        return s;
    FEntries.push_back(std::move(Entry));
    FUndone.push_back(false);
    return Success();
}

void TJournal::UndoEntry(const JournalEntry& E, std::string& Problems) {
    const auto drop = [&](const std::string& Path) {
        if (!Path.empty() && FFs.IsFile(Path))
            Note(Problems, FFs.Unlink(Path));
    };
    switch (E.Kind) {
    case JournalKind::ArchiveState: {
        // A directory rewrite that was cut short leaves its new contents beside the file.
        drop(E.Other + ".pellix-new");
        // The directory first: until it is back, it may name data past the old image length.
        const Status dir = FFs.ReplaceFileContents(E.Other, E.OldBytes);
        Note(Problems, dir);
        if (dir && FFs.IsFile(E.Path)) {
            auto img = FFs.Open(E.Path, OpenMode::ReadWriteExisting);
            if (!img) {
                Note(Problems, img.error());
            } else {
                auto length = (*img)->Size();
                if (!length)
                    Note(Problems, length.error());
                else if (*length != E.OldLength)
                    Note(Problems, (*img)->Truncate(E.OldLength));
            }
        }
        break;
    }
    case JournalKind::TextBytes:
        drop(E.Other);
        Note(Problems, FFs.ReplaceFileContents(E.Path, E.OldBytes));
        break;
    case JournalKind::MovedAside:
    case JournalKind::Replaced:
        // Without the kept file the change never got as far as touching Path.
        if (FFs.IsFile(E.Other))
            Note(Problems, FFs.Rename(E.Other, E.Path));
        break;
    case JournalKind::CreatedFile:
        drop(E.Other);
        drop(E.Path);
        break;
    case JournalKind::CreatedDir:
        if (FFs.IsDirectory(E.Path))
            Note(Problems, FFs.RemoveDir(E.Path));
        break;
    case JournalKind::RemovedDir:
        if (!FFs.IsDirectory(E.Path))
            Note(Problems, FFs.MakeDir(E.Path));
        break;
    case JournalKind::Scratch:
        drop(E.Path);
        break;
    }
}

std::string TJournal::Undo() {
    std::string problems;
    for (std::size_t i = FEntries.size(); i-- > 0;) {
        if (FUndone[i])
            continue;
        UndoEntry(FEntries[i], problems);
        FUndone[i] = true;
        if (FFile) {
            std::string r(1, kUndoneRecord);
            PutNumber(r, i, 4);
            (void)AppendRecord(Sealed(std::move(r)));
        }
    }
    Close();
    return problems;
}

void TJournal::DropKeptFiles() {
    for (const auto& e : FEntries) {
        const std::string* kept = nullptr;
        if (e.Kind == JournalKind::MovedAside || e.Kind == JournalKind::Replaced)
            kept = &e.Other;
        if (e.Kind == JournalKind::Scratch)
            kept = &e.Path;
        if (kept && FFs.IsFile(*kept))
            (void)FFs.Unlink(*kept);
    }
}

void TJournal::Commit() {
    // Marked first: from here on an interruption means "finish tidying up", not "undo".
    if (FFile)
        (void)AppendRecord(Sealed(std::string(1, kCommitRecord)));
    DropKeptFiles();
    Close();
}

void TJournal::Close() {
    FFile.reset();
    FEntries.clear();
    FUndone.clear();
    if (FFs.IsFile(FPath))
        (void)FFs.Unlink(FPath);
}

TJournal::Recovery TJournal::Recover(FileSystem& Fs, const std::string& GameDir) {
    Recovery result;
    TJournal journal(Fs, GameDir);
    if (!Fs.IsFile(journal.FPath))
        return result;
    result.Found = true;
    auto text = Fs.ReadWholeFile(journal.FPath);
    if (!text) {
        result.Problems = text.error().message;
        return result;
    }
    ParsedJournal parsed = Parse(*text, GameDir);
    journal.FEntries = std::move(parsed.Entries);
    journal.FUndone = std::move(parsed.Undone);
    if (parsed.Committed) {
        journal.DropKeptFiles();
        journal.Close();
        return result;
    }
    // The marks of this undo go after the last whole record, over a torn one.
    if (auto file = Fs.Open(journal.FPath, OpenMode::ReadWriteExisting); file) {
        if ((*file)->Truncate(parsed.ValidLength) && (*file)->Seek(parsed.ValidLength))
            journal.FFile = std::move(*file);
    }
    result.Undone = true;
    result.Problems = journal.Undo();
    return result;
}

} // namespace pellix
