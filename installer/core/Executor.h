#pragma once
// Carries out a package's compiled lines against a game directory. Every change is journalled
// first, so a command that cannot be carried out stops the run and undoes all of it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/Result.h"
#include "installer/core/FileSystem.h"
#include "installer/core/PackageState.h"

namespace pellix {

struct ExecResult {
    bool Ok = true;
    int LineNumber = 0;       // 1-based position in CommandList of the failing line
    std::string CompiledLine; // that line as it stands, in UTF-8
    std::string Reason;       // what went wrong, with the system's error text
    // Empty when the undo restored everything; else what could not be put back.
    std::string UndoProblems;
    // An earlier run was interrupted (the process killed, the power cut) and was undone, or
    // tidied up when it had finished, before this one began. With Ok false and LineNumber 0,
    // that could not be done completely and nothing of this run was carried out.
    bool RecoveredInterruptedRun = false;
    // That earlier run had not finished and was undone completely: the player is told so.
    bool InterruptedRunUndone = false;
    // A removal: no mod of that name is installed (nothing was changed).
    bool NotInstalled = false;
    // A removal: things that mods installed later changed again, whose changes stay.
    std::vector<std::string> Notes;
};

// Called before each line (Done = lines finished so far) and once at the end (Done = Total).
using ExecProgressFn = std::function<void(std::size_t Done, std::size_t Total)>;

// 1 to 6 for a field 1 starting with '0' to '5', else 0.
int CommandKindOf(const std::string& Field1);

// GameDir ends in a backslash; paths of the compiled lines are appended to it (GameRelativePath).
// Holds the game directory's lock for the whole run (FileSystem::LockDirectory).
// The journal of the run is kept in GameDir (see Journal.h) until the run ends. What the run
// changed is kept as the mod's record (ModRecord.h), so that RemoveMod can take it out again; a
// mod of the same name that is installed already is taken out first, in the same run.
ExecResult RunCommands(const PackageState& Package, const std::string& GameDir, FileSystem& Fs,
                       const ExecProgressFn& Progress = {});

// Takes the installed mod of that name (ignoring case) out of GameDir again: what it added goes,
// what it replaced or deleted comes back. Journalled like an installation, and undone whole when
// a step fails. The name is in UTF-8: each record's name is read in its own mod's code page, so a
// mod in another code page whose name has the same bytes is another mod.
ExecResult RemoveMod(const std::string& NameUtf8, const std::string& GameDir, FileSystem& Fs);

// A compiled path as it is joined to GameDir: leading backslashes say nothing on Windows (GameDir
// already ends in one, and doubled separators are one), so "\data\x.dat" and "data\x.dat"
// name the same file and "\" alone is the game directory itself.
std::string GameRelativePath(const std::string& Path);

// Why a path leads outside the game directory, or empty when it stays inside: an absolute
// path after the leading backslashes, a drive letter or colon, a ".." component, a device name.
std::string OutsideGameDirReason(const std::string& Path);

// Why a package may not name a path, or empty when it may: OutsideGameDirReason, and any
// component starting with "pellix", the names Pellix keeps for itself in a game directory (the
// journal, the files it keeps for an undo, its temporaries).
std::string UnsafePathReason(const std::string& Path);

} // namespace pellix
