#pragma once
// The executor's journal: for every change to the game directory, what its undo needs, written
// to a file in the game directory before the change is made. A run that fails undoes itself
// from it; a run that was killed leaves it behind, and the next run undoes that run first.
//
// Every undo step tolerates its change having happened, having half-happened or not having
// happened at all, and puts back what was there by renaming, deleting or cutting, never by
// writing anew: an undo needs no more disk space than it frees. Each step is marked done in
// place as it finishes (a byte in its record, so marking needs no space either). An undo that
// cannot finish a step stops there and leaves the journal, and the next run goes on from that
// step.
//
// When records reach the disk is its own matter, for a power cut loses what was not flushed, in
// any order: see docs/journal.md for which records are flushed before which changes, and why
// that keeps every promise above with a few flushes a run rather than one for every file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "installer/core/FileSystem.h"

namespace pellix {

// In the game directory, beside the game's own files.
inline constexpr std::string_view kJournalFileName = "pellix-install.journal";

enum class JournalKind : std::uint8_t {
    MovedAside = 'M',  // Path: file, renamed to Other
    Replaced = 'P',    // Path: file about to change; Other: the file as it was (a second name
                       // for it, or a copy)
    CreatedFile = 'C', // Path: new file, Other: its contents beside it
    CreatedDir = 'D',  // Path: directory
    RemovedDir = 'R',  // Path: directory
    Scratch = 'S',     // Path: a file of our own that is removed wherever the run ends
    ImageLength = 'L', // Path: an archive's image file that grows; OldLength: its length before
    // Tidying that only a complete run does: nothing to undo, done when the run commits.
    Obsolete = 'O',  // Path: a file of ours (or our empty directory) that goes
    TrimImage = 'Z', // Path: image file cut to OldLength, past which no entry points any more
    // Written by earlier versions only; still undone when their journal is found.
    ArchiveState = 'A', // Path: image file, Other: directory file; OldBytes, OldLength: both before
    TextBytes = 'T',    // Path: text file, Other: its new contents beside it; OldBytes: before
    // Path: a directory where new files are written beside their names while their records may
    // not be on the disk yet; the undo removes every file there whose name starts "pellix-new".
    NewFilesIn = 'W',
};

struct JournalEntry {
    JournalKind Kind = JournalKind::Scratch;
    std::string Path;
    std::string Other;
    std::string OldBytes;
    std::uint64_t OldLength = 0;
};

class TJournal {
public:
    // GameDir ends in a backslash; the journal file is GameDir + kJournalFileName.
    TJournal(FileSystem& Fs, const std::string& GameDir);
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

    // Appends the entry; the first entry creates the file. Durable: flushed with every entry
    // before it when it returns. Otherwise it reaches the disk with the next Sync, and the
    // change it undoes may only be made after that (a killed process loses nothing it wrote, so
    // only a power cut can tell the difference).
    Status Add(JournalEntry Entry, bool Durable = true);
    // Puts every entry added so far on the disk (nothing to do when they are there already).
    Status Sync();
    // Puts back everything in reverse order and removes the journal; returns what could not be
    // put back, or empty. When something could not be, the journal stays for the next run.
    std::string Undo();
    // The run is complete: marks it so, removes the files kept for the undo and the journal.
    // Fails, changing nothing, only when the mark cannot be written.
    Status Commit();

    struct Recovery {
        bool Found = false;   // a journal was left by an earlier run
        bool Undone = false;  // that run was undone (else it had finished and was only tidied)
        bool Foreign = false; // the file under the journal's name is not ours: left untouched
        std::string Problems; // what could not be put back, or why the file is not ours
    };
    // Finishes whatever an earlier, interrupted run left in GameDir: undoes it when it had not
    // finished, tidies up after it when it had. Nothing happens when there is no journal.
    static Recovery Recover(FileSystem& Fs, const std::string& GameDir);

private:
    Status AppendRecord(const std::string& Record, bool Durable = true);
    Status MarkUndone(std::size_t Index);
    std::string UndoEntry(const JournalEntry& Entry);
    void DropKeptFiles();
    void Close(bool RemoveFile);

    FileSystem& FFs;
    std::string FGameDir;
    std::string FPath;
    std::unique_ptr<FileHandle> FFile;
    int FVersion = 4;
    bool FUnflushed = false; // entries were appended since the last flush
    std::uint64_t FEnd = 0; // where the next record goes
    std::vector<JournalEntry> FEntries;
    std::vector<std::uint64_t> FOffsets; // of each entry's record
    std::vector<std::uint8_t> FUndone; // a byte each: vector<bool> costs the installer more code
};

} // namespace pellix
