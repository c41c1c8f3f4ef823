#pragma once
// The executor's working parts, shared by the commands (Executor.cpp) and the removal of an
// installed mod (ModRemoval.cpp). Not for use outside the installer core.
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "installer/core/Executor.h"
#include "installer/core/IMG.h"
#include "installer/core/Journal.h"
#include "installer/core/ModRecord.h"

namespace pellix::detail {

// An archive entry's 32 bytes, as a mod's record keeps them.
inline std::string EntryBytes(const TDirEntry& Entry) {
    const auto b = Entry.Encode();
    return std::string(b.begin(), b.end());
}

// A text file's lines, read in blocks: split at CR LF, a lone CR and a lone LF, no empty line
// for a break at the very end, nothing from the first zero byte on. Memory holds one block and
// one line, whatever the size of the file.
class LineSource {
public:
    explicit LineSource(FileHandle& File) : FFile(File) {}

    // The next line, or nothing at the end.
    Result<std::optional<std::string>> Next() {
        std::string line;
        for (;;) {
            if (FAt == FHave) {
                if (FEnd)
                    break;
                auto got = FFile.Read(std::span(FBuffer.get(), kBlock));
                if (!got)
                    return got.error();
                FAt = 0;
                FHave = *got;
                if (FHave == 0) {
                    FEnd = true;
                    break;
                }
            }
            const char c = static_cast<char>(FBuffer[FAt++]);
            if (c == '\0') {
                FEnd = true;
                FAt = FHave;
                break;
            }
            if (c == '\n' && FAfterCr) {
                FAfterCr = false;
                continue;
            }
            FAfterCr = c == '\r';
            if (c == '\r' || c == '\n')
                return std::optional<std::string>(std::move(line));
            line += c;
        }
        if (line.empty())
            return std::optional<std::string>();
        return std::optional<std::string>(std::move(line));
    }
    bool HasBuffer() const { return FBuffer != nullptr; }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    FileHandle& FFile;
    std::unique_ptr<std::uint8_t[]> FBuffer{new (std::nothrow) std::uint8_t[kBlock]};
    std::size_t FAt = 0, FHave = 0;
    bool FAfterCr = false;
    bool FEnd = false;
};
// Lines written with CR LF after each, the last included, in blocks. When it is given the
// mod's changes it notes there every line inserted or dropped, with the lines around it: the
// line written before, and the next line of the old file, whatever becomes of it (each old line
// is either put or dropped, in order).
class LineSink {
public:
    LineSink(FileHandle& File, std::vector<ModChange>* Changes, std::string Path)
        : FFile(File), FChanges(Changes), FPath(std::move(Path)) {}
    // A line of the old file, kept.
    Status Put(const std::string& Line) {
        Seen(&Line);
        return Write(Line);
    }
    // A new line.
    Status Insert(const std::string& Line) {
        Note(ModChangeKind::LineInserted, Line);
        return Write(Line);
    }
    // A line of the old file, left out.
    void Drop(const std::string& Line) {
        Seen(&Line);
        Note(ModChangeKind::LineDeleted, Line);
    }
    Status Finish() {
        Seen(nullptr);
        return Flush();
    }

private:
    Status Write(const std::string& Line) {
        FLast = Line;
        FHasLast = true;
        ++FCount;
        FPending += Line;
        FPending += "\r\n";
        if (FPending.size() < 64 * 1024)
            return Success();
        return Flush();
    }
    Status Flush() {
        Status s = FFile.Write(AsBytes(FPending));
        FPending.clear();
        return s;
    }
    void Note(ModChangeKind Kind, const std::string& Line) {
        if (!FChanges)
            return;
        ModChange c;
        c.Kind = Kind;
        c.Path = FPath;
        c.Data = Line;
        c.Number = FCount;
        c.HasBefore = FHasLast;
        c.Before = FLast;
        FChanges->push_back(std::move(c));
        FWaiting.push_back(FChanges->size() - 1);
    }
    void Seen(const std::string* Next) {
        for (std::size_t i : FWaiting) {
            (*FChanges)[i].HasAfter = Next != nullptr;
            (*FChanges)[i].After = Next ? *Next : std::string();
        }
        FWaiting.clear();
    }

    FileHandle& FFile;
    std::vector<ModChange>* FChanges;
    std::string FPath;
    std::string FPending;
    std::string FLast;
    bool FHasLast = false;
    std::uint64_t FCount = 0;
    std::vector<std::size_t> FWaiting; // changes whose next line is not read yet
};

// A callable borrowed for the length of a call: two pointers, none of std::function's machinery,
// which the installer pays for in size with every lambda.
template <typename Signature> class FunctionRef;
template <typename R, typename... Args> class FunctionRef<R(Args...)> {
public:
    template <typename F>
    FunctionRef(const F& Callable) // NOLINT: converts from any lambda, as std::function does
        : FObject(&Callable), FCall([](const void* O, Args... A) -> R {
              return (*static_cast<const F*>(O))(static_cast<Args>(A)...);
          }) {}
    R operator()(Args... A) const { return FCall(FObject, static_cast<Args>(A)...); }

private:
    const void* FObject;
    R (*FCall)(const void*, Args...);
};

// One pass over a text file's lines: gets each line in turn and writes what the new file holds.
using TextEdit = FunctionRef<Status(LineSource& In, LineSink& Out)>;

class TCommandExecutor {
public:
    TCommandExecutor(const PackageState* Package, const std::string& GameDir, FileSystem& Fs)
        : FPackage(Package), FGameDir(GameDir),
          FFs(Fs), FJournal(Fs, GameDir) {}

    // The records of the installed mods; fails when one cannot be read.
    Status LoadRecords();
    // The installed mod of that name (in UTF-8, ignoring case), or -1.
    int FindRecord(const std::string& NameUtf8) const;

    Status RunLine(const std::string& Field1, const std::string& Rest);
    // A file name of the package, in its code page, as the file system names it (UTF-8).
    std::string FileNameText(const std::string& Text) const;
    // Takes the installed mod FRecords[Index] out: what it changed goes back, or to the mods
    // installed after it that changed the same things again.
    Status RemoveRecord(std::size_t Index);
    // Keeps the record of the mod just installed (when Installed is given) and of the mods whose
    // records changed, then commits the run.
    Status Finish(const ModRecord* Installed);
    // Puts back everything in reverse order; returns what could not be put back.
    std::string Undo() {
        FPending.clear();
        return FJournal.Undo();
    }

    // The line running (1-based), and the line whose file could not be renamed to its name when
    // its batch went out, or 0.
    std::size_t FLine = 0;
    std::size_t FFailedLine = 0;
    // Changes of the mod being installed, noted as the commands run.
    std::vector<ModChange> FChanges;
    bool FRecording = false;
    // Said to the player: later mods' changes that stay.
    std::vector<std::string> FNotes;

private:
    Status InstallFile(const std::string& Path, int FileIndex, bool Replace, bool ToArchive);
    Status RemoveFile(const std::string& Path, const std::string& Name, bool FromArchive);
    Status InsertTextLine(const std::string& FileName, const std::string& Text,
                          const std::string& Argument, int Mode);
    Status DeleteTextLines(const std::string& FileName, const std::string& Argument, bool ByIndex);
    Status MakeDirectory(const std::string& Path);
    Status RemoveEmptyDirectory(const std::string& Path);

    // The game directory joined with a checked compiled path.
    Result<std::string> Target(const std::string& Path);
    std::string Relative(const std::string& Path) const { return Path.substr(FGameDir.size()); }
    std::string Store() const { return FGameDir + std::string(kModStore); }
    Status RefuseReadOnly(const std::string& File);
    bool Kept(const std::string& File) const {
        return std::find(FKept.begin(), FKept.end(), File) != FKept.end();
    }
    // Keeps File as it is before its first change in this run, once: a later change to the same
    // file is undone by putting back that first state. A second name for the file when the
    // file system has them (nothing is copied, and mode and link nature come back whole), else
    // a copy; Copy asks for a copy always, for a file that is changed in place.
    Status KeepOriginal(const std::string& File, bool Copy);
    // An archive a command may change, or none (a null pointer) when its image file is missing.
    Result<std::unique_ptr<TGTA3Archive>> OpenArchive(const std::string& Image);
    // Journals the archive's state before the run, once, right before its first change. The
    // archive is closed meanwhile: on Windows it is held without sharing, and its directory
    // file is copied.
    Status KeepArchive(std::unique_ptr<TGTA3Archive>& Archive);
    Status MoveAside(const std::string& Target);
    // Writes Data to a new file Temp beside its target and flushes it.
    Status WriteNew(const std::string& Temp, const TEntrySource& Data);
    // Writes Data to a new file Temp and hands it back open, its data not yet flushed.
    Result<std::unique_ptr<FileHandle>> WriteUnflushed(const std::string& Temp,
                                                       const TEntrySource& Data);
    // Waits for the data of the new files waiting to be renamed to be flushed (each began as
    // its file was written), and closes them.
    Status FlushPending();
    // Renames the new files written so far to their names, once their entries are on the disk
    // (see docs/journal.md). Every change of another kind waits for this.
    Status Publish();
    // Journals a file about to be written as Temp beside File and renamed over it: File is
    // kept as it is (created by the run, when there is none).
    Status JournalBeside(const std::string& File, const std::string& Temp);
    // Writes Data as the whole of one of our own files, beside and renamed over.
    Status WriteOwnFile(const std::string& Path, const std::string& Data);
    // Runs Edit over the text file (skipped when it does not exist) into a new file beside it,
    // which then takes its place. Lines inserted and dropped are noted for the mod's record.
    Status EditText(const std::string& FileName, const TextEdit& Edit);
    Status EditTextAt(const std::string& File, const TextEdit& Edit, bool Note);

    // The record of the mod being installed.
    ModChange* NotedChange(const std::string& Key, ModChangeKind Kind);
    Status MakeStore();
    // Keeps File as it is now in the store for the mod's record; Saved gets its name there.
    // Whole: the file is only ever given back whole, never read from the store.
    Status SaveOriginal(const std::string& File, std::string& Saved, bool Whole);
    // Notes the first change of the run to a file in a directory, before it is made.
    Status NoteFileChange(const std::string& File, bool Exists);
    Status NoteTextEdit(const std::string& File);
    Status NoteArchive(TGTA3Archive& Archive);

    // Removal.
    Status UndoChange(ModRecord& Rec, const ModChange& C);
    Status UndoFile(ModRecord& Rec, const ModChange& C);
    Status UndoLine(ModRecord& Rec, const ModChange& C);
    // A line put back whose noted neighbours are gone too, taken out by mods: C (a copy of the
    // record's Original) gets the neighbours those lines had, as far as it takes to reach lines
    // that are there.
    Status PastMissingLines(const std::string& File, const ModChange& Original,
                            ModChange& C) const;
    Status UndoEntry(ModRecord& Rec, const ModChange& C);
    Status TrimArchive(ModRecord& Rec, const ModChange& C);
    Status UndoDirectory(ModRecord& Rec, const ModChange& C);
    // Puts the saved original back as File and lets the store's copy go when the run commits.
    Status PutBack(const std::string& File, const std::string& Saved);
    // A file of ours that goes when the run commits, and stays when it is undone.
    Status Obsolete(const std::string& Path);
    // The first mod installed after Rec whose change Match accepts, with that change.
    std::pair<ModRecord*, std::size_t> LaterChange(const ModRecord& Rec,
                                                   FunctionRef<bool(const ModChange&)> Match);
    void NoteLater(ModRecord& Later, const std::string& What);
    // An entry change for the mod's record: for an Index of Archive (-1: none), the entry there
    // before the change, and its key.
    ModChange EntryChange(ModChangeKind Kind, const std::string& Image, const TGTA3Archive& Archive,
                          int Index) const;
    // The directory of a mod taken out in this run that goes when the run commits, or end.
    std::vector<std::string>::iterator DirToDrop(const std::string& Dir);
    // The key of the entry at Index of the archive whose image file is Image (relative).
    std::uint64_t EntryKey(const std::string& Image, const TGTA3Archive& Archive,
                           std::size_t Index) const;
    // The key for an entry appended now to the archive whose image file is Image (relative).
    std::uint64_t NextEntryKey(const std::string& Image) const;
    // Where an entry with Key goes back among the entries of Archive.
    std::size_t EntryPlace(const std::string& Image, const TGTA3Archive& Archive,
                           std::uint64_t Key) const;
    // Each entry change noted for the archive whose image file is Image (relative): those of the
    // installed mods and of the mod being installed.
    void ForEachEntryChange(const std::string& Image,
                            FunctionRef<void(const ModChange&)> Visit) const;
    // Keeps the neighbours that later mods noted true when C's line is put back or taken out
    // between Prev and Next.
    void Neighbours(const ModRecord& Rec, const ModChange& C, bool PutBack,
                    const std::optional<std::string>& Prev, const std::optional<std::string>& Next);

    const PackageState* FPackage;
    const std::string& FGameDir;
    FileSystem& FFs;
    TJournal FJournal;
    // Files (archives: their image files) whose state before the run is kept already, or that
    // the run created. A vector: the runtime links no tree code.
    std::vector<std::string> FKept;
    std::unique_ptr<std::uint8_t[]> FBlock;
    // New files written beside their names, not yet renamed; each held open while its data is
    // flushed in the background.
    struct PendingFile {
        std::string Temp, Target, Key;
        std::size_t Line;
        std::unique_ptr<FileHandle> File;
    };
    std::vector<PendingFile> FPending;
    // Directories whose NewFilesIn entry is on the disk.
    std::vector<std::string> FNewFileDirs;
    std::vector<ModRecord> FRecords;
    std::uint64_t FLastSequence = 0; // of the records found when the run began
    // Images of mods taken out, with their length before the first mod: cut back at the end.
    std::vector<ModChange> FTrims;
    // Directories of mods taken out that go when the run commits, once the files taken out of
    // them have gone; a mod installed in the same run that makes one again keeps it.
    std::vector<std::string> FDirsToDrop;
    // The mod being taken out: its changes undone so far, newest first, and where in their text
    // files its lines went back or were taken out, in that order.
    std::vector<ModChange> FUndone;
    struct LineUndone {
        std::string Key;
        std::size_t Place;
        bool PutBack;
    };
    std::vector<LineUndone> FLinesUndone;
};

// A file's length and CRC-32 as a mod's record keeps them, to tell later whether it was changed.
std::string FingerprintText(std::uint64_t Size, std::uint32_t Crc);

// Lines of two text files compared with the same splitting as the executor's: true when both
// hold the same lines, in any order.
Result<bool> SameLinesInAnyOrder(FileSystem& Fs, const std::string& A, const std::string& B);

} // namespace pellix::detail
