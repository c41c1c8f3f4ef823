// The record of an installed mod: what the executor notes while it installs one, and how the
// mod is taken out again.
#include <algorithm>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/CommandExecutor.h"
#include "installer/core/UninstallEntry.h"

namespace pellix::detail {
namespace {

Error Failed(std::string Message) {
    return MakeError(ErrorKind::Io, std::move(Message));
}

std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

// Mod names, lines and entry names are bytes in a package's code page; messages are UTF-8.
std::string QuotedText(const std::string& Bytes, int Page) {
    return Quoted(CodePageToUtf8(Bytes, Page));
}

std::string BaseName(const std::string& Path) {
    const std::size_t cut = Path.find_last_of("\\/");
    return cut == std::string::npos ? Path : Path.substr(cut + 1);
}

// The name an entry's 32 bytes hold.
std::string EntryName(const std::string& Entry) {
    const std::string name = Entry.size() >= kDirEntrySize ? Entry.substr(8, kDirNameSize) : "";
    return name.substr(0, name.find('\0'));
}

// Finds the best place for a line that a removal puts back or takes out: the one with the
// neighbours the record noted, else the one nearest where the line would be now.
class BestPlace {
public:
    BestPlace(const ModChange& C, std::uint64_t Near) : FC(C), FNear(Near) {}
    // 1 when a neighbour seen (null: an end of the file) is the one the record noted.
    int Matches(const std::string* Seen, bool After) const {
        const bool has = After ? FC.HasAfter : FC.HasBefore;
        return Seen ? has && *Seen == (After ? FC.After : FC.Before) : !has;
    }
    void Consider(std::size_t At, int Score) {
        const std::uint64_t distance = At > FNear ? At - FNear : FNear - At;
        // Lines repeat (blank lines, keywords): where the records put the line beats another
        // place with the same neighbours, as long as one of its own is there.
        if (distance == 0 && Score > 0)
            Score += 2;
        if (Score > FScore || (Score == FScore && distance < FDistance)) {
            FBest = At;
            FScore = Score;
            FDistance = distance;
        }
    }
    std::size_t Best() const { return FBest; }
    // The neighbours of the best place, once found.
    std::optional<std::string> Prev, Next;

private:
    const ModChange& FC;
    std::uint64_t FNear;
    std::size_t FBest = std::string::npos;
    int FScore = -1;
    std::uint64_t FDistance = 0;
};

// Reads File's lines as the executor splits them: Visit gets each line, then null at the end.
// Doing names the work in the error when there is no memory for reading.
Status EachLine(FileSystem& Fs, const std::string& File, const std::string& Doing,
                FunctionRef<void(const std::string*)> Visit) {
    auto in = Fs.Open(File, OpenMode::Read);
    if (!in)
        return in.error();
    LineSource source(**in);
    if (!source.HasBuffer())
        return Failed("cannot " + Doing + ": out of memory");
    for (;;) {
        auto line = source.Next();
        if (!line)
            return line.error();
        Visit(*line ? &**line : nullptr);
        if (!*line)
            return Success();
    }
}

// For a deleted line: where it goes back (0 to the number of lines). For an inserted line: which
// line equal to it is taken out (Best() npos when there is none). Later: the lines later mods
// inserted, which stand between a place and the neighbours the record noted; Near: where the
// line would be now, by the records.
Result<BestPlace> LinePlace(FileSystem& Fs, const std::string& File, const ModChange& C,
                            const std::vector<std::string>& Later, std::uint64_t Near) {
    const bool takeOut = C.Kind == ModChangeKind::LineInserted;
    const auto skipped = [&](const std::string& Line) {
        return !(C.HasBefore && Line == C.Before) && !(C.HasAfter && Line == C.After) &&
               Contains(Later, Line);
    };
    const std::string doing = "read \"" + C.Path + "\"";
    BestPlace place(C, Near);
    // Places whose next line not put there later is not read yet, with how well the line before
    // them matches.
    std::vector<std::pair<std::size_t, int>> pending;
    std::optional<std::string> seen, back; // the last line not put there later; the last line
    int backMatches = 0;                   // how well the line before back matches
    std::size_t i = 0;
    if (auto s = EachLine(Fs, File, doing, [&](const std::string* Next) {
            const int before = place.Matches(seen ? &*seen : nullptr, false);
            if (!takeOut)
                pending.emplace_back(i, before);
            else if (back && *back == C.Data)
                pending.emplace_back(i - 1, backMatches);
            if (!Next || !skipped(*Next)) {
                for (const auto& [at, score] : pending)
                    place.Consider(at, score + place.Matches(Next, true));
                pending.clear();
            }
            if (Next) {
                backMatches = before;
                if (!skipped(*Next))
                    seen = *Next;
                back = *Next;
            }
            ++i;
        });
        !s)
        return s.error();
    // The lines around the place found, for the later mods' records.
    const std::size_t best = place.Best(), next = best + (takeOut ? 1 : 0);
    i = 0;
    if (best != std::string::npos) {
        if (auto s = EachLine(Fs, File, doing, [&](const std::string* Line) {
                if (Line && i + 1 == best)
                    place.Prev = *Line;
                if (Line && i == next)
                    place.Next = *Line;
                ++i;
            });
            !s)
            return s.error();
    }
    return place;
}

// What a file holds, in short: its length and CRC-32, to tell later whether it was changed.
Result<std::string> Fingerprint(FileSystem& Fs, const std::string& File) {
    auto in = Fs.Open(File, OpenMode::Read);
    if (!in)
        return in.error();
    constexpr std::size_t kBlock = 64 * 1024;
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[kBlock]);
    if (!block)
        return Failed("cannot read \"" + File + "\": out of memory");
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    for (;;) {
        auto got = (*in)->Read(std::span(block.get(), kBlock));
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        size += *got;
        crc = Crc32(std::span<const std::uint8_t>(block.get(), *got), crc);
    }
    return FingerprintText(size, crc);
}

bool IsLineChange(const ModChange& C) {
    return C.Kind == ModChangeKind::LineInserted || C.Kind == ModChangeKind::LineDeleted;
}

bool IsEntryChange(const ModChange& C) {
    return C.Kind == ModChangeKind::EntryAdded || C.Kind == ModChangeKind::EntryReplaced ||
           C.Kind == ModChangeKind::EntryDeleted;
}

} // namespace

std::string FingerprintText(std::uint64_t Size, std::uint32_t Crc) {
    std::string print;
    for (int k = 0; k < 12; ++k)
        print += static_cast<char>(k < 8 ? Size >> (8 * k) : Crc >> (8 * (k - 8)));
    return print;
}

Result<bool> SameLinesInAnyOrder(FileSystem& Fs, const std::string& A, const std::string& B) {
    // Each file's lines as a whole, whatever their order: how many, and two sums of a hash of
    // each line.
    struct Lines {
        std::uint64_t count = 0, crcs = 0, fnvs = 0;
        bool operator==(const Lines&) const = default;
    };
    const auto read = [&](const std::string& File) -> Result<Lines> {
        Lines l;
        if (auto s = EachLine(Fs, File, "compare \"" + File + "\"", [&](const std::string* Line) {
                if (!Line)
                    return;
                std::uint64_t fnv = 0xcbf29ce484222325u;
                for (const char c : *Line)
                    fnv = (fnv ^ static_cast<std::uint8_t>(c)) * 0x100000001b3u;
                ++l.count;
                l.crcs += Crc32(*Line);
                l.fnvs += fnv;
            });
            !s)
            return s.error();
        return l;
    };
    auto a = read(A);
    if (!a)
        return a.error();
    auto b = read(B);
    if (!b)
        return b.error();
    return *a == *b;
}

Status TCommandExecutor::LoadRecords() {
    // The store is written to and deleted from: through a link, that would happen elsewhere.
    if (FFs.IsLink(Store()))
        return MakeError(ErrorKind::Refused, Quoted(std::string(kModStore)) +
                                                 " in the game directory is a link; it was left "
                                                 "as it is. Move it away and try again.");
    auto records = ReadModRecords(FFs, FGameDir);
    if (!records)
        return records.error();
    FRecords = std::move(*records);
    for (const ModRecord& r : FRecords)
        FLastSequence = std::max(FLastSequence, r.Sequence);
    return Success();
}

int TCommandExecutor::FindRecord(const std::string& NameUtf8) const {
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (IsModNamed(FRecords[i], NameUtf8))
            return static_cast<int>(i);
    return -1;
}

ModChange* TCommandExecutor::NotedChange(const std::string& Key, ModChangeKind Kind) {
    for (ModChange& c : FChanges)
        if (c.Kind == Kind && PathKey(c.Path) == Key)
            return &c;
    return nullptr;
}

Status TCommandExecutor::MakeStore() {
    if (FFs.IsDirectory(Store()))
        return Success();
    if (auto s = FJournal.Add({JournalKind::CreatedDir, Store(), {}, {}, 0}); !s)
        return s;
    return FFs.MakeDir(Store());
}

Status TCommandExecutor::SaveOriginal(const std::string& File, std::string& Saved, bool Whole) {
    if (auto s = MakeStore(); !s)
        return s;
    const std::string name = FFs.UnusedNameBeside(Store() + "\\" + BaseName(File), "saved");
    if (auto s = FJournal.Add({JournalKind::CreatedFile, name, {}, {}, 0}); !s)
        return s;
    // A second name costs nothing, and is safe to keep: every change the installer makes to a
    // file replaces it with a new one, so nothing writes to the saved one afterwards.
    bool linked = FFs.Link(File, name).ok();
    // A file given back Whole keeps a symbolic link as the link it is, wherever it leads from
    // the store. One whose lines are compared when it goes back needs them readable there: a
    // relative link that leads nowhere from the store keeps its contents instead.
    if (linked && !FFs.IsFile(name) && !(Whole && FFs.IsLink(File))) {
        if (auto s = FFs.Unlink(name); !s)
            return s;
        linked = false;
    }
    if (!linked) {
        if (auto s = FFs.CopyFile(File, name); !s)
            return s;
    }
    Saved = name.substr(Store().size() + 1);
    return Success();
}

Status TCommandExecutor::NoteFileChange(const std::string& File, bool Exists) {
    const std::string key = PathKey(Relative(File));
    if (NotedChange(key, ModChangeKind::File))
        return Success();
    ModChange c;
    c.Kind = ModChangeKind::File;
    c.Path = Relative(File);
    if (ModChange* text = NotedChange(key, ModChangeKind::TextFile)) {
        // The mod edited the file's lines before it changes it whole: the file as it was
        // before those edits is kept already, and the edits need no record of their own.
        c.Saved = text->Saved;
        std::erase_if(FChanges, [&](const ModChange& e) {
            return (e.Kind == ModChangeKind::TextFile || e.Kind == ModChangeKind::LineInserted ||
                    e.Kind == ModChangeKind::LineDeleted) &&
                   PathKey(e.Path) == key;
        });
    } else if (Exists) {
        if (auto s = SaveOriginal(File, c.Saved, true); !s)
            return s;
    }
    FChanges.push_back(std::move(c));
    return Success();
}

Status TCommandExecutor::NoteTextEdit(const std::string& File) {
    const std::string key = PathKey(Relative(File));
    if (NotedChange(key, ModChangeKind::File) || NotedChange(key, ModChangeKind::TextFile))
        return Success();
    // Lines come back one by one; the whole file is kept too, so that the last mod taken out
    // gives back its bytes exactly, line ends included.
    ModChange c;
    c.Kind = ModChangeKind::TextFile;
    c.Path = Relative(File);
    if (auto s = SaveOriginal(File, c.Saved, false); !s)
        return s;
    FChanges.push_back(std::move(c));
    return Success();
}

Status TCommandExecutor::NoteArchive(TGTA3Archive& Archive) {
    const std::string path = Relative(Archive.FileName());
    const std::string key = PathKey(path);
    if (NotedChange(key, ModChangeKind::ArchiveBase))
        return Success();
    auto length = Archive.ImageLength();
    if (!length)
        return length.error();
    // The image's length before the first mod: the last mod taken out cuts it back to that.
    std::uint64_t base = *length;
    for (const ModRecord& r : FRecords)
        for (const ModChange& c : r.Changes)
            if (c.Kind == ModChangeKind::ArchiveBase && PathKey(c.Path) == key)
                base = std::min(base, c.Number);
    for (const ModChange& t : FTrims)
        if (PathKey(t.Path) == key)
            base = std::min(base, t.Number);
    ModChange c;
    c.Kind = ModChangeKind::ArchiveBase;
    c.Path = path;
    c.Number = base;
    FChanges.push_back(std::move(c));
    return Success();
}

std::pair<ModRecord*, std::size_t>
TCommandExecutor::LaterChange(const ModRecord& Rec,
                              FunctionRef<bool(const ModChange&)> Match) {
    // The first mod after Rec to change the thing again holds Rec's version as its original.
    for (ModRecord& r : FRecords) {
        if (r.Sequence <= Rec.Sequence)
            continue;
        for (std::size_t i = 0; i < r.Changes.size(); ++i)
            if (Match(r.Changes[i]))
                return {&r, i};
    }
    return {nullptr, 0};
}

void TCommandExecutor::Neighbours(const ModRecord& Rec, const ModChange& C, bool PutBack,
                                  const std::optional<std::string>& Prev,
                                  const std::optional<std::string>& Next) {
    // Later mods noted their neighbours without what this mod changed. A line put back between
    // two of them becomes the new neighbour of the one it stood beside before this mod; a line
    // taken out leaves its own neighbours to those that had it as theirs. So the later mods'
    // things still go back where they were, in the order they had.
    const std::string key = PathKey(C.Path);
    for (ModRecord& r : FRecords) {
        if (r.Sequence <= Rec.Sequence)
            continue;
        for (ModChange& d : r.Changes) {
            if (!IsLineChange(d) || PathKey(d.Path) != key)
                continue;
            const std::string& item = C.Data;
            const std::string& other = d.Data;
            if (PutBack) {
                // The same gap: the same neighbour on that side, or none (the first or last).
                const bool sameBefore = d.HasBefore ? Prev && d.Before == *Prev : !Prev;
                const bool sameAfter = d.HasAfter ? Next && d.After == *Next : !Next;
                if (sameBefore && C.HasAfter && C.After == other) {
                    d.Before = item;
                    d.HasBefore = true;
                    r.Changed = true;
                }
                if (sameAfter && C.HasBefore && C.Before == other) {
                    d.After = item;
                    d.HasAfter = true;
                    r.Changed = true;
                }
            } else {
                if (d.HasBefore && d.Before == item) {
                    d.HasBefore = Prev.has_value();
                    d.Before = Prev.value_or(std::string());
                    r.Changed = true;
                }
                if (d.HasAfter && d.After == item) {
                    d.HasAfter = Next.has_value();
                    d.After = Next.value_or(std::string());
                    r.Changed = true;
                }
            }
        }
    }
}

ModChange TCommandExecutor::EntryChange(ModChangeKind Kind, const std::string& Image,
                                        const TGTA3Archive& Archive, int Index) const {
    ModChange c;
    c.Kind = Kind;
    c.Path = Image;
    if (Index >= 0) {
        const auto i = static_cast<std::size_t>(Index);
        c.Old = EntryBytes(Archive.Entries()[i]);
        c.Number = EntryKey(Image, Archive, i);
    }
    return c;
}

std::vector<std::string>::iterator TCommandExecutor::DirToDrop(const std::string& Dir) {
    const std::string key = PathKey(Relative(Dir));
    return std::find_if(FDirsToDrop.begin(), FDirsToDrop.end(),
                        [&](const std::string& D) { return PathKey(Relative(D)) == key; });
}

void TCommandExecutor::ForEachEntryChange(const std::string& Image,
                                           FunctionRef<void(const ModChange&)> Visit) const {
    const std::string key = PathKey(Image);
    const auto visit = [&](const std::vector<ModChange>& Changes) {
        for (const ModChange& c : Changes)
            if (IsEntryChange(c) && PathKey(c.Path) == key)
                Visit(c);
    };
    for (const ModRecord& r : FRecords)
        visit(r.Changes);
    visit(FChanges);
}

std::uint64_t TCommandExecutor::EntryKey(const std::string& Image, const TGTA3Archive& Archive,
                                         std::size_t Index) const {
    const std::string bytes = EntryBytes(Archive.Entries()[Index]);
    std::optional<std::uint64_t> appended;
    std::vector<std::uint64_t> missing;
    ForEachEntryChange(Image, [&](const ModChange& c) {
        if (c.Kind != ModChangeKind::EntryDeleted && c.Data == bytes)
            appended = c.Key;
        if (c.Kind != ModChangeKind::EntryAdded && c.Number < kFirstAppendedKey)
            missing.push_back(c.Number);
    });
    if (appended)
        return *appended;
    // Entries there before any mod come first, in the order of their keys; the ones taken out
    // since have left gaps in the keys.
    std::uint64_t key = Index, before = 0;
    do {
        before = key;
        key = Index;
        for (const std::uint64_t m : missing)
            key += m <= before;
    } while (key != before);
    return key;
}

std::uint64_t TCommandExecutor::NextEntryKey(const std::string& Image) const {
    std::uint64_t next = kFirstAppendedKey;
    ForEachEntryChange(Image, [&](const ModChange& c) {
        if (c.Kind != ModChangeKind::EntryDeleted)
            next = std::max(next, c.Key + 1);
        if (c.Kind != ModChangeKind::EntryAdded)
            next = std::max(next, c.Number + 1);
    });
    return next;
}

std::size_t TCommandExecutor::EntryPlace(const std::string& Image, const TGTA3Archive& Archive,
                                         std::uint64_t Key) const {
    const auto& e = Archive.Entries();
    if (Key < kFirstAppendedKey) {
        // After the entries there before any mod whose keys are smaller: all of them but those
        // taken out.
        std::uint64_t place = Key;
        ForEachEntryChange(Image, [&](const ModChange& c) {
            if (c.Kind != ModChangeKind::EntryAdded && c.Number < Key)
                --place;
        });
        return static_cast<std::size_t>(std::min<std::uint64_t>(place, e.size()));
    }
    // Among the appended entries, from the end: after the last with a smaller key.
    std::size_t place = e.size();
    while (place > 0) {
        const TDirEntry& at = e[place - 1];
        const std::string bytes = EntryBytes(at);
        bool later = at.Deleted;
        ForEachEntryChange(Image, [&](const ModChange& c) {
            later = later || (c.Kind != ModChangeKind::EntryDeleted && c.Data == bytes && c.Key > Key);
        });
        if (!later)
            break;
        --place;
    }
    return place;
}

void TCommandExecutor::NoteLater(ModRecord& Later, const std::string& What) {
    Later.Changed = true;
    FNotes.push_back(QuotedText(Later.Name, Later.CodePage) + " changed " + What +
                     " after this mod; that change stays.");
}

Status TCommandExecutor::Obsolete(const std::string& Path) {
    return FJournal.Add({JournalKind::Obsolete, Path, {}, {}, 0});
}

Status TCommandExecutor::PutBack(const std::string& File, const std::string& Saved) {
    if (!FFs.IsFile(Saved) && !FFs.IsLink(Saved))
        return Failed("the original of \"" + Relative(File) + "\" is missing from \"" +
                      std::string(kModStore) + "\"");
    const std::string temp = FFs.UnusedNameBeside(File, "new");
    if (FFs.IsFile(File)) {
        if (auto s = RefuseReadOnly(File); !s)
            return s;
    }
    if (auto s = JournalBeside(File, temp); !s)
        return s;
    if (!FFs.Link(Saved, temp)) {
        if (auto s = FFs.CopyFile(Saved, temp); !s)
            return s;
    }
    if (auto s = FFs.Rename(temp, File); !s)
        return s;
    return Obsolete(Saved);
}

Status TCommandExecutor::UndoFile(ModRecord& Rec, const ModChange& C) {
    const std::string file = FGameDir + C.Path;
    const std::string saved = C.Saved.empty() ? std::string() : Store() + "\\" + C.Saved;
    const std::string key = PathKey(C.Path);
    auto later = LaterChange(Rec, [&](const ModChange& L) {
        return (L.Kind == ModChangeKind::File || L.Kind == ModChangeKind::TextFile) &&
               PathKey(L.Path) == key;
    });
    if (later.first) {
        // The later mod's original is this mod's version, which goes: it gets this mod's
        // original instead.
        ModChange& l = later.first->Changes[later.second];
        if (!l.Saved.empty()) {
            if (auto s = Obsolete(Store() + "\\" + l.Saved); !s)
                return s;
        }
        if (C.Saved.empty() && l.Kind == ModChangeKind::File && l.Data.empty() &&
            FFs.IsFile(file)) {
            // The later mod's file is now one it added: what it holds is noted, as for any.
            auto print = Fingerprint(FFs, file);
            if (!print)
                return print.error();
            l.Data = *print;
        }
        l.Saved = C.Saved;
        later.first->Changed = true;
        if (C.Kind == ModChangeKind::File) {
            // This mod's whole file is under the later mod's lines: taking that mod out gives
            // back the file as it was before this one, whatever its lines are by then.
            l.Kind = ModChangeKind::File;
            NoteLater(*later.first, Quoted(C.Path));
        }
        return Success();
    }
    if (!saved.empty() && !FFs.IsFile(saved) && !FFs.IsLink(saved)) {
        // Deleted by the player: the rest of the mod still goes, and a new version may come.
        FNotes.push_back("The original of " + Quoted(C.Path) + " is missing from " +
                         Quoted(std::string(kModStore)) + "; it could not be given back.");
        return Success();
    }
    if (C.Kind == ModChangeKind::TextFile && !saved.empty() && FFs.IsFile(saved)) {
        // Lines went back one by one; the file's own bytes come back when nothing else changed
        // it meanwhile: when it holds the lines it held, if perhaps not in their order (lines of
        // mods that shared a place between the same two lines are put back in an order that
        // can differ).
        Result<bool> same = false;
        if (FFs.IsFile(file))
            same = SameLinesInAnyOrder(FFs, file, saved);
        if (!same)
            return same.error();
        if (!*same) {
            if (FFs.IsFile(file))
                FNotes.push_back(Quoted(C.Path) + " was changed since; it was left as it is.");
            return Obsolete(saved);
        }
    }
    if (!saved.empty())
        return PutBack(file, saved);
    if (!FFs.IsFile(file))
        return Success();
    if (!C.Data.empty()) {
        // A file the mod added that the player changed since is the player's now.
        auto now = Fingerprint(FFs, file);
        if (!now)
            return now.error();
        if (*now != C.Data) {
            FNotes.push_back(Quoted(C.Path) + " was changed since; it was left as it is.");
            return Success();
        }
    }
    if (auto s = RefuseReadOnly(file); !s)
        return s;
    return MoveAside(file);
}

Status TCommandExecutor::PastMissingLines(const std::string& File, const ModChange& Original,
                                          ModChange& C) const {
    // Each side: the noted neighbour, then, while a mod's record says it took that line out,
    // the neighbour that line had then.
    struct Side {
        std::vector<std::string> chain;
        std::vector<std::uint8_t> there; // a byte each, as vector<bool> costs more code
        bool endsAtEdge = false; // the last one had no neighbour: the file's first or last line
    };
    const std::string key = PathKey(C.Path);
    std::size_t steps = 0; // no chain is longer than the changes there are
    for (const ModRecord& r : FRecords)
        steps += r.Changes.size();
    const auto follow = [&](bool HasFirst, const std::string& First, bool Before) {
        Side side;
        bool has = HasFirst;
        std::string line = First;
        while (has && side.chain.size() <= steps) {
            side.chain.push_back(line);
            const ModChange* taken = nullptr;
            for (const ModRecord& r : FRecords)
                for (const ModChange& d : r.Changes)
                    if (!taken && &d != &Original && d.Kind == ModChangeKind::LineDeleted &&
                        d.Data == line && PathKey(d.Path) == key)
                        taken = &d;
            if (!taken)
                break;
            has = Before ? taken->HasBefore : taken->HasAfter;
            line = Before ? taken->Before : taken->After;
        }
        side.endsAtEdge = !has;
        side.there.assign(side.chain.size(), false);
        return side;
    };
    Side before = follow(C.HasBefore, C.Before, true), after = follow(C.HasAfter, C.After, false);
    if (before.chain.size() < 2 && after.chain.size() < 2)
        return Success();
    if (auto s = EachLine(FFs, File, "read \"" + C.Path + "\"", [&](const std::string* Line) {
            for (Side* side : {&before, &after})
                for (std::size_t j = 0; Line && j < side->chain.size(); ++j)
                    if (side->chain[j] == *Line)
                        side->there[j] = true;
        });
        !s)
        return s;
    const auto resolve = [](const Side& S, bool& Has, std::string& Line) {
        for (std::size_t j = 0; j < S.chain.size(); ++j) {
            if (S.there[j]) {
                Line = S.chain[j];
                return;
            }
        }
        if (S.endsAtEdge && !S.chain.empty())
            Has = false;
    };
    resolve(before, C.HasBefore, C.Before);
    resolve(after, C.HasAfter, C.After);
    return Success();
}

Status TCommandExecutor::UndoLine(ModRecord& Rec, const ModChange& C) {
    const std::string file = FGameDir + C.Path;
    if (!FFs.IsFile(file))
        return Success();
    // A later mod put a whole file of its own there: this mod's lines are not in it, and its
    // deleted lines do not belong in it. The file as it was before this mod goes to that mod.
    const std::string key = PathKey(C.Path);
    if (LaterChange(Rec, [&](const ModChange& L) {
            return L.Kind == ModChangeKind::File && PathKey(L.Path) == key;
        }).first)
        return Success();
    ModChange wanted = C;
    if (C.Kind == ModChangeKind::LineDeleted) {
        if (auto s = PastMissingLines(file, C, wanted); !s)
            return s;
    }
    // Where the line would be now: its place then, moved by the lines this mod changed after it
    // (undone already) and later mods changed, as their records say, then by what this removal
    // put back and took out since. A line inserted in the very place goes after one this mod
    // deleted when it was added at the end of the file, else before it.
    std::vector<std::string> inserted;
    const bool takeOut = C.Kind == ModChangeKind::LineInserted;
    std::uint64_t near = C.Number;
    const auto move = [&](const ModChange& D) {
        if (!IsLineChange(D) || PathKey(D.Path) != key)
            return;
        if (D.Kind == ModChangeKind::LineInserted) {
            if (D.Number < near || (D.Number == near && (takeOut || D.HasAfter)))
                ++near;
        } else if (D.Number < near) {
            --near;
        }
    };
    for (std::size_t i = FUndone.size(); i-- > 0;)
        move(FUndone[i]);
    for (const ModRecord& r : FRecords) {
        if (r.Sequence <= Rec.Sequence)
            continue;
        for (const ModChange& d : r.Changes) {
            move(d);
            if (d.Kind == ModChangeKind::LineInserted && PathKey(d.Path) == key)
                inserted.push_back(d.Data);
        }
    }
    for (const LineUndone& u : FLinesUndone) {
        if (u.Key != key)
            continue;
        if (u.PutBack && (u.Place < near || (takeOut && u.Place == near)))
            ++near;
        else if (!u.PutBack && u.Place < near)
            --near;
    }
    auto at = LinePlace(FFs, file, wanted, inserted, near);
    if (!at)
        return at.error();
    if (at->Best() == std::string::npos) {
        auto later = LaterChange(Rec, [&](const ModChange& L) {
            return L.Kind == ModChangeKind::LineDeleted && L.Data == C.Data &&
                   PathKey(L.Path) == key;
        });
        if (later.first) {
            // Taken out by a later mod: taking that mod out must not bring the line back.
            later.first->Changes.erase(later.first->Changes.begin() +
                                       static_cast<std::ptrdiff_t>(later.second));
            NoteLater(*later.first, "the line " + QuotedText(C.Data, Rec.CodePage) + " of " + Quoted(C.Path));
        } else {
            FNotes.push_back("The line " + QuotedText(C.Data, Rec.CodePage) + " of " + Quoted(C.Path) +
                             " was no longer there.");
        }
        return Success();
    }
    if (auto s = RefuseReadOnly(file); !s)
        return s;
    const std::size_t place = at->Best();
    const bool putBack = C.Kind == ModChangeKind::LineDeleted;
    Neighbours(Rec, C, putBack, at->Prev, at->Next);
    FLinesUndone.push_back({key, place, putBack});
    return EditTextAt(
        file,
        [&](LineSource& In, LineSink& Out) -> Status {
            for (std::size_t i = 0;; ++i) {
                auto line = In.Next();
                if (!line)
                    return line.error();
                if (putBack && i == place) {
                    if (auto s = Out.Insert(C.Data); !s)
                        return s;
                }
                if (!*line)
                    return Success();
                if (!putBack && i == place)
                    continue;
                if (auto s = Out.Put(**line); !s)
                    return s;
            }
        },
        false);
}

Status TCommandExecutor::UndoEntry(ModRecord& Rec, const ModChange& C) {
    const std::string image = FGameDir + C.Path;
    auto archive = OpenArchive(image);
    if (!archive)
        return archive.error();
    const std::string name = EntryName(C.Kind == ModChangeKind::EntryDeleted ? C.Old : C.Data);
    if (!*archive) {
        FNotes.push_back(Quoted(C.Path) + " is gone; the entry " + QuotedText(name, Rec.CodePage) +
                         " was left as it is.");
        return Success();
    }
    if ((C.Kind != ModChangeKind::EntryAdded && C.Old.size() != kDirEntrySize))
        return Failed("the record of " + QuotedText(Rec.Name, Rec.CodePage) + " is damaged");
    const auto findOurs = [&](const TGTA3Archive& A) {
        const auto& e = A.Entries();
        for (std::size_t i = e.size(); i-- > 0;)
            if (EntryBytes(e[i]) == C.Data)
                return static_cast<int>(i);
        return -1;
    };
    if (C.Kind != ModChangeKind::EntryDeleted && findOurs(**archive) == -1) {
        const std::string key = PathKey(C.Path);
        auto later = LaterChange(Rec, [&](const ModChange& L) {
            return (L.Kind == ModChangeKind::EntryReplaced ||
                    L.Kind == ModChangeKind::EntryDeleted) &&
                   L.Old == C.Data && PathKey(L.Path) == key;
        });
        if (!later.first) {
            FNotes.push_back("The entry " + QuotedText(name, Rec.CodePage) + " of " + Quoted(C.Path) +
                             " was changed since; it was left as it is.");
            return Success();
        }
        ModChange& l = later.first->Changes[later.second];
        NoteLater(*later.first, "the entry " + QuotedText(name, Rec.CodePage) + " of " + Quoted(C.Path));
        if (C.Kind == ModChangeKind::EntryReplaced) {
            l.Old = C.Old;
            l.Number = C.Number;
        } else if (l.Kind == ModChangeKind::EntryReplaced) {
            // Before this mod there was no such entry: the later one was an addition.
            l.Kind = ModChangeKind::EntryAdded;
            l.Old.clear();
        } else {
            later.first->Changes.erase(later.first->Changes.begin() +
                                       static_cast<std::ptrdiff_t>(later.second));
        }
        return Success();
    }
    if (auto s = KeepArchive(*archive); !s)
        return s;
    TGTA3Archive& a = **archive;
    const int ours = C.Kind == ModChangeKind::EntryDeleted ? -1 : findOurs(a);
    if (ours != -1) {
        if (auto s = a.MarkDeleted(ours); !s)
            return s;
    }
    if (C.Kind != ModChangeKind::EntryAdded) {
        const std::size_t at = EntryPlace(C.Path, a, C.Number);
        std::array<std::uint8_t, kDirEntrySize> raw{};
        std::copy(C.Old.begin(), C.Old.end(), raw.begin());
        a.InsertEntry(at, TDirEntry::Decode(raw, static_cast<std::int32_t>(at)));
    }
    return a.RewriteDirectory();
}

Status TCommandExecutor::UndoDirectory(ModRecord& Rec, const ModChange& C) {
    std::string dir = FGameDir + C.Path;
    if (C.Kind == ModChangeKind::DirCreated) {
        if (!FFs.IsDirectory(dir))
            return Success();
        // The files this run took out of it are still there under names of ours until the run
        // commits, and so are the directories it took out of it; then the directory goes too.
        bool onlyOurs = true;
        if (auto names = FFs.ListDirectory(dir)) {
            for (const std::string& n : *names)
                onlyOurs = onlyOurs && (UpperAscii(n).compare(0, 6, "PELLIX") == 0 ||
                                        DirToDrop(dir + n) != FDirsToDrop.end());
        }
        if (onlyOurs && !FFs.IsEmptyDirectory(dir)) {
            FDirsToDrop.push_back(dir);
            return Success();
        }
        if (!FFs.IsEmptyDirectory(dir)) {
            // Files of mods installed later are in it: the newest mod takes it out last.
            for (std::size_t i = FRecords.size(); i-- > 0;) {
                if (FRecords[i].Sequence != Rec.Sequence) {
                    FRecords[i].Changes.insert(FRecords[i].Changes.begin(), C);
                    FRecords[i].Changed = true;
                    break;
                }
            }
            return Success();
        }
        if (auto s = FJournal.Add({JournalKind::RemovedDir, dir, {}, {}, 0}); !s)
            return s;
        return FFs.RemoveDir(dir);
    }
    while (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    const std::string key = PathKey(C.Path);
    auto later = LaterChange(Rec, [&](const ModChange& L) {
        return L.Kind == ModChangeKind::DirCreated && PathKey(L.Path) == key;
    });
    if (later.first) {
        // A later mod made it again: it was there before both, and stays when that mod goes.
        later.first->Changes.erase(later.first->Changes.begin() +
                                   static_cast<std::ptrdiff_t>(later.second));
        later.first->Changed = true;
    }
    const std::size_t cut = dir.find_last_of("\\/");
    if (FFs.IsDirectory(dir) || cut == std::string::npos || !FFs.IsDirectory(dir.substr(0, cut + 1)))
        return Success();
    if (auto s = FJournal.Add({JournalKind::CreatedDir, dir, {}, {}, 0}); !s)
        return s;
    return FFs.MakeDir(dir);
}

Status TCommandExecutor::UndoChange(ModRecord& Rec, const ModChange& C) {
    switch (C.Kind) {
    case ModChangeKind::File:
    case ModChangeKind::TextFile:
        return UndoFile(Rec, C);
    case ModChangeKind::LineInserted:
    case ModChangeKind::LineDeleted:
        return UndoLine(Rec, C);
    case ModChangeKind::EntryAdded:
    case ModChangeKind::EntryReplaced:
    case ModChangeKind::EntryDeleted:
        return UndoEntry(Rec, C);
    case ModChangeKind::ArchiveBase:
        // The image is cut back when the run ends, when what stays in it is known.
        FTrims.push_back(C);
        return Success();
    case ModChangeKind::DirCreated:
    case ModChangeKind::DirRemoved:
        return UndoDirectory(Rec, C);
    }
    return Success();
}

// The step of a removal that undoes C, as the player is told it when it fails.
std::string StepOf(const ModChange& C, int Page) {
    const std::string in = " of " + Quoted(C.Path);
    switch (C.Kind) {
    case ModChangeKind::LineInserted:
        return "taking out the line " + QuotedText(C.Data, Page) + in;
    case ModChangeKind::LineDeleted:
        return "putting back the line " + QuotedText(C.Data, Page) + in;
    case ModChangeKind::EntryAdded:
        return "taking out the entry " + QuotedText(EntryName(C.Data), Page) + in;
    case ModChangeKind::EntryReplaced:
    case ModChangeKind::EntryDeleted:
        return "putting back the entry " + QuotedText(EntryName(C.Old), Page) + in;
    case ModChangeKind::DirCreated:
        return "removing the directory " + Quoted(C.Path);
    case ModChangeKind::DirRemoved:
        return "making the directory " + Quoted(C.Path) + " again";
    default:
        return "giving back " + Quoted(C.Path);
    }
}

Status TCommandExecutor::RemoveRecord(std::size_t Index) {
    ModRecord& rec = FRecords[Index];
    FUndone.clear();
    FLinesUndone.clear();
    // Newest change first; one undone is dropped, so that what is left of the record says what
    // is still to be given back.
    while (!rec.Changes.empty()) {
        if (auto s = UndoChange(rec, rec.Changes.back()); !s)
            return MakeError(s.error().kind, StepOf(rec.Changes.back(), rec.CodePage) + ": " + s.error().message);
        FUndone.push_back(std::move(rec.Changes.back()));
        rec.Changes.pop_back();
    }
    if (auto s = Obsolete(rec.FileName); !s)
        return s;
    // The icon its entry in Windows' list showed goes with the record.
    if (const std::string icon = Store() + "\\" + ModIconName(rec.Sequence); FFs.IsFile(icon)) {
        if (auto s = Obsolete(icon); !s)
            return s;
    }
    FRecords.erase(FRecords.begin() + static_cast<std::ptrdiff_t>(Index));
    return Success();
}

Status TCommandExecutor::Finish(const ModRecord* Installed) {
    if (auto s = Publish(); !s)
        return s;
    // Images of the mods taken out lose the data no entry points to any more, down to their
    // length before the first mod.
    for (const ModChange& t : FTrims) {
        const std::string key = PathKey(t.Path);
        std::uint64_t base = t.Number;
        const auto lower = [&](std::vector<ModChange>& Changes, bool Mark, ModRecord* Owner) {
            for (ModChange& c : Changes) {
                if (c.Kind != ModChangeKind::ArchiveBase || PathKey(c.Path) != key)
                    continue;
                if (c.Number > base && Mark) {
                    c.Number = base;
                    Owner->Changed = true;
                }
                base = std::min(base, c.Number);
            }
        };
        for (ModRecord& r : FRecords)
            lower(r.Changes, false, &r);
        for (ModRecord& r : FRecords)
            lower(r.Changes, true, &r);
        auto archive = OpenArchive(FGameDir + t.Path);
        if (!archive)
            return archive.error();
        if (!*archive)
            continue;
        std::uint64_t end = base;
        for (const TDirEntry& e : (*archive)->Entries())
            end = std::max(end, (std::uint64_t(e.Offset) + e.Size) * kImgSectorSize);
        auto length = (*archive)->ImageLength();
        if (!length)
            return length.error();
        if (*length > end) {
            if (auto s = FJournal.Add({JournalKind::TrimImage, FGameDir + t.Path, {}, {}, end});
                !s)
                return s;
        }
    }
    for (const std::string& dir : FDirsToDrop) {
        if (auto s = Obsolete(dir); !s)
            return s;
    }
    for (ModRecord& r : FRecords) {
        if (!r.Changed)
            continue;
        if (auto s = WriteOwnFile(r.FileName, EncodeModRecord(r)); !s)
            return s;
    }
    if (Installed) {
        if (auto s = MakeStore(); !s)
            return s;
        ModRecord rec = *Installed;
        rec.Sequence = FLastSequence + 1;
        for (ModChange& c : rec.Changes) {
            // What each file the mod added holds, so that its removal can tell whether the
            // player changed it since.
            const std::string file = FGameDir + c.Path;
            // A fingerprint taken as the file was written holds still: any later change to the
            // file in this run dropped it.
            if (c.Kind != ModChangeKind::File || !c.Saved.empty() || !c.Data.empty() ||
                !FFs.IsFile(file))
                continue;
            auto print = Fingerprint(FFs, file);
            if (!print)
                return print.error();
            c.Data = *print;
        }
        if (auto s = WriteOwnFile(Store() + "\\" + ModRecordName(rec.Sequence),
                                  EncodeModRecord(rec));
            !s)
            return s;
    } else if (FRecords.empty() && FFs.IsDirectory(Store())) {
        // Nothing of ours stays behind: the store goes once the files in it have gone. The
        // uninstaller cannot go while it runs (it is what removed the last mod): it has a copy
        // of itself take it and the store away once it has ended.
        if (const std::string uninstaller = Store() + "\\" + std::string(kUninstallerName);
            FFs.IsFile(uninstaller)) {
            if (auto s = Obsolete(uninstaller); !s)
                return s;
        }
        if (auto s = Obsolete(Store()); !s)
            return s;
    }
    return FJournal.Commit();
}

} // namespace pellix::detail
