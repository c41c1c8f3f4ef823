#pragma once
// What an installation changed in a game directory, kept so that its mod can be taken out again,
// in any order: one record per installed mod in the store directory "pellix-mods", beside the
// originals the mod replaced or deleted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"
#include "installer/core/FileSystem.h"

namespace pellix {

// In the game directory.
inline constexpr std::string_view kModStore = "pellix-mods";

enum class ModChangeKind : std::uint8_t {
    File = 'F',          // Path: a file in a directory; Saved: the file as it was, empty when
                         // there was none
    TextFile = 'T',      // Path: a text file the mod edits by lines; Saved: the file before
    LineInserted = 'I',  // Path: text file; Data: the line; Number: its line number;
    LineDeleted = 'X',   // Before, After: the lines around it then (Has...: there were such)
    EntryAdded = 'A',    // Path: archive's image file; Data: the new entry's 32 bytes; Key: its
                         // key (below)
    EntryReplaced = 'R', // also Old: the entry before; Number: its key
    EntryDeleted = 'D',  // Old, Number: the entry taken out and its key
    ArchiveBase = 'B',   // Path: image file; Number: its length before any mod changed it
    DirCreated = 'C',    // Path: directory
    DirRemoved = 'K',    // Path: directory
};

struct ModChange {
    ModChangeKind Kind = ModChangeKind::File;
    std::string Path; // relative to the game directory
    std::string Saved; // a file name in the store
    std::string Data;
    std::string Old;
    std::string Before;
    std::string After;
    bool HasBefore = false;
    bool HasAfter = false;
    std::uint64_t Number = 0;
    std::uint64_t Key = 0;
};

// The order of an archive's entries. An entry there before any mod has as its key its position
// among those entries; one a mod appends gets a key of at least kFirstAppendedKey, greater than
// all keys given before. Mods only take entries out and append them, and a removal puts an entry
// back before the first with a greater key: so a directory always holds its entries in the order
// of their keys, whichever mods came and went.
inline constexpr std::uint64_t kFirstAppendedKey = std::uint64_t(1) << 32;

struct ModRecord {
    std::string FileName;       // the record's own path (not stored in it)
    std::uint64_t Sequence = 0; // order of installation: later mods have greater numbers
    std::uint64_t InstalledAt = 0; // seconds since 1970-01-01 UTC
    std::string Name;
    std::string Author;
    // The code page of the name, the author and the texts of the changes (lines, entry names):
    // the package's. Two mods are the same mod when their names are, letter for letter.
    int CodePage = 1252;
    std::vector<ModChange> Changes; // in the order they were made
    bool Changed = false;           // rewritten when the run ends
    // Written by an earlier version: the paths are in the system's code page, not UTF-8.
    // ReadModRecords converts them.
    bool SystemCodePagePaths = false;
};

std::string EncodeModRecord(const ModRecord& Record);
// Refuses a record that is damaged or names a path outside the game directory.
Result<ModRecord> DecodeModRecord(std::string_view Raw);

// The record's name in UTF-8, and whether it names the mod NameUtf8 (case as Windows ignores it).
std::string ModNameText(const ModRecord& Record);
bool IsModNamed(const ModRecord& Record, const std::string& NameUtf8);

// "pellix-mod-N.record"
std::string ModRecordName(std::uint64_t Sequence);

// The records of the mods installed in GameDir (ending in a backslash), oldest first. A record
// that cannot be read stops it with an error naming the file.
Result<std::vector<ModRecord>> ReadModRecords(FileSystem& Fs, const std::string& GameDir);

// Case as Windows ignores it, separators as Windows reads them: the key two paths of the same
// file share.
std::string PathKey(const std::string& Path);

} // namespace pellix
