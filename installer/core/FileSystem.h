#pragma once
// The installer core's only way to the outside world. The runtime plugs in the Win32 calls,
// pellixc and the tests a POSIX one; tests wrap either to inject faults.
//
// Paths are UTF-8 (the package's own text is converted from its code page before it names a
// file): backslashes separate directories. The Windows file system turns them into UTF-16 in
// one place; the POSIX one uses the bytes as they are.
// Every operation that can fail returns the system's own error text in its Error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Result.h"

namespace pellix {

// One open file. Closing happens when the handle is destroyed.
class FileHandle {
public:
    virtual ~FileHandle() = default;
    // Reads up to Buffer.size() bytes at the current position; fewer only at the end of the file.
    virtual Result<std::size_t> Read(std::span<std::uint8_t> Buffer) = 0;
    // Writes all of Data at the current position, or fails.
    virtual Status Write(std::span<const std::uint8_t> Data) = 0;
    virtual Status Seek(std::uint64_t Position) = 0;
    virtual Result<std::uint64_t> Size() = 0;
    // Sets the file's length, cutting or extending it (an extension reads as zero bytes). The
    // position is left unspecified; seek afterwards.
    virtual Status Truncate(std::uint64_t Length) = 0;
    // Puts what was written so far on the disk itself, for writes whose order must survive a
    // power cut as well as a killed process (data before the entry that names it).
    virtual Status Flush() { return Success(); }
    // Lets Flush's work begin now, in the background where the system can, while the caller
    // goes on; Flush then waits for it and says how it went. After it the file may only be
    // flushed and closed.
    virtual void StartFlush() {}
};

enum class OpenMode {
    Read,              // existing file, read only, others may read too
    ReadWriteExisting, // existing file, read and write, nobody else may open it meanwhile
    CreateAlways,      // create or empty, read and write, nobody else may open it meanwhile
    // Our own files in a game directory (the journal, temporaries, kept originals) are never
    // reached through a link: whoever can write the game directory could otherwise point one
    // at a file elsewhere and have us empty or delete it.
    CreateNew, // a new file; fails when anything, a link included, has the name
    OpenOwn,   // an existing plain file with no other name, read and write, not shared
};

// Held while it lives: no other installation works in the directory meanwhile.
class DirectoryLock {
public:
    virtual ~DirectoryLock() = default;
};

// What LockDirectory says when another installation holds the directory.
inline constexpr const char* kAnotherInstallation =
    "Another installation is running in this game directory.";
// The file every Pellix program locks in the game directory while it works there.
inline constexpr const char* kLockFileName = "pellix-install.lock";
// What LockDirectory says when something under that name can neither be locked nor cleared.
inline std::string LockInTheWay(const std::string& Path) {
    return "\"" + Path + "\" is in the way of the installation's lock and cannot be removed. Move it away and try again.";
}

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Result<std::unique_ptr<FileHandle>> Open(const std::string& Path, OpenMode Mode) = 0;

    // Queries never fail: anything that cannot be looked at counts as absent.
    virtual bool IsFile(const std::string& Path) = 0; // an existing file; a directory is not
    virtual bool IsDirectory(const std::string& Path) = 0;
    virtual bool IsEmptyDirectory(const std::string& Path) = 0;
    // The name itself is a symbolic link (a reparse point on Windows), whatever it leads to.
    virtual bool IsLink(const std::string& Path) = 0;

    virtual Status Unlink(const std::string& Path) = 0;    // deletes a file
    virtual Status MakeDir(const std::string& Path) = 0;   // the last component only
    virtual Status RemoveDir(const std::string& Path) = 0; // an empty directory only
    // Renames From to To, replacing a file at To. Both lie in the same directory tree.
    virtual Status Rename(const std::string& From, const std::string& To) = 0;
    // Gives the file (or link) Existing a second name; fails where the file system has no such
    // thing, and when NewName exists.
    virtual Status Link(const std::string& Existing, const std::string& NewName) = 0;
    // Gives To the permissions of From, so a file written anew keeps those of the one it
    // replaces. Does nothing where files have no such thing.
    virtual Status CopyMode(const std::string& From, const std::string& To) = 0;
    // A file nobody may change: Windows' read-only attribute, no write permission on POSIX.
    virtual bool IsReadOnly(const std::string& Path) = 0;
    // Waits a moment for another installation in Dir to end, then fails with
    // kAnotherInstallation. Something else under the lock's name that no installation holds
    // (left by a power cut, or put there) never blocks: it is used, or cleared away.
    virtual Result<std::unique_ptr<DirectoryLock>> LockDirectory(const std::string& Dir) = 0;
    // The names in Dir (files and directories, without "." and ".."), in no particular order.
    virtual Result<std::vector<std::string>> ListDirectory(const std::string& Dir) = 0;
    // The time now, in seconds since 1970-01-01 UTC.
    virtual std::uint64_t Now() = 0;
    // A path that an earlier version kept in a journal or record in the system's 8-bit code
    // page, as the paths are named now. On POSIX the bytes were the names on disk already.
    virtual std::string FromSystemCodePage(const std::string& Path) { return Path; }

    // Helpers built from the operations above, so a wrapping file system sees every step.
    Result<std::string> ReadWholeFile(const std::string& Path);
    // Writes Data to a file beside Path and renames it over Path, so a crash never leaves Path
    // cut short. The file beside is removed again when writing fails.
    Status ReplaceFileContents(const std::string& Path, std::span<const std::uint8_t> Data);
    Status ReplaceFileContents(const std::string& Path, const std::string& Data);
    // A name beside Path that names nothing yet, for a temporary or a moved-aside file:
    // "pellix-TAG.NAME" in Path's directory, numbered when taken. Every name of ours in a game
    // directory starts with "pellix".
    std::string UnusedNameBeside(const std::string& Path, const std::string& Tag);
    // Copies From into the new file To (CreateNew), with From's permissions, and flushes it.
    Status CopyFile(const std::string& From, const std::string& To);
};

// The whole of an open file, read from its current position (the start, when just opened).
Result<std::string> ReadAll(FileHandle& File);

// The first name UnusedNameBeside tries: "pellix-TAG.NAME" beside Path.
std::string NameBeside(const std::string& Path, const std::string& Tag);

// The host's file system on POSIX systems: backslashes in paths become slashes, and every name
// that does not exist as written is looked up ignoring case, as Windows does (see
// ResolveIgnoringCase). Not available in the Windows build.
std::unique_ptr<FileSystem> MakePosixFileSystem();

// Path as the POSIX file system opens it: slashes for backslashes, and each component that does
// not exist as written replaced by the one name of its directory that matches it ignoring case
// (UpperName: by character for UTF-8 names, Windows-1252 upper-casing for others). Of several such names the first in byte order
// is taken; an exact name always wins. Components below a missing one stay as written.
std::string ResolveIgnoringCase(const std::string& Path);

} // namespace pellix
