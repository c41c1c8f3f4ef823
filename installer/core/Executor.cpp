#include "installer/core/Executor.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "common/Bytes.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/IMG.h"
#include "installer/core/Journal.h"
#include "installer/core/PackageLoader.h"

namespace pellix {

int CommandKindOf(const std::string& Field1) {
    if (Field1.empty())
        return 0;
    if (Field1[0] >= '0' && Field1[0] <= '5')
        return Field1[0] - '0' + 1;
    return 0;
}

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Win32 drops trailing dots and spaces from a component, so ".. " and "..." reach upwards or
// name the directory itself just as ".." and "." do.
std::string Win32Component(std::string c) {
    while (!c.empty() && (c.back() == '.' || c.back() == ' '))
        c.pop_back();
    return c;
}

bool IsDeviceName(const std::string& Component) {
    // Win32 opens a device for these names whatever the extension and the directory.
    std::string base = UpperAscii(Component.substr(0, Component.find('.')));
    base = Win32Component(base);
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* d : kDevices)
        if (base == d)
            return true;
    if (base.size() != 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0))
        return false;
    // COM0 to COM9 and LPT0 to LPT9, and the superscript digits one to three of Windows-1252.
    const auto digit = static_cast<unsigned char>(base[3]);
    return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

// Decimal with an optional sign, the whole text; nothing else counts as a number.
std::optional<int> ParseNumber(const std::string& Text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '-' || Text[i] == '+'))
        negative = Text[i++] == '-';
    if (i == Text.size())
        return std::nullopt;
    long long v = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return std::nullopt;
        v = v * 10 + (Text[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX || v < INT_MIN)
        return std::nullopt;
    return static_cast<int>(v);
}

Error Failed(std::string Message) {
    return MakeError(ErrorKind::Io, std::move(Message));
}

Status CheckPath(const std::string& Path) {
    std::string reason = UnsafePathReason(Path);
    if (!reason.empty())
        return MakeError(ErrorKind::Refused, reason);
    return Success();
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

// Lines written with CR LF after each, the last included, in blocks.
class LineSink {
public:
    explicit LineSink(FileHandle& File) : FFile(File) {}
    Status Put(const std::string& Line) {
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

private:
    FileHandle& FFile;
    std::string FPending;
};

// One pass over a text file's lines: gets each line in turn and writes what the new file holds.
using TextEdit = std::function<Status(LineSource& In, LineSink& Out)>;

// A packaged file as it is copied: read from the package a block at a time (checked on the
// way in the second form) and written as it comes, never held whole.
constexpr std::size_t kCopyBlock = std::size_t(1) << 20;

class PackagedSource final : public TEntrySource {
public:
    PackagedSource(const PackageState& Package, const TSizeRec& File, std::span<std::uint8_t> Block)
        : FPackage(Package), FFile(File), FBlock(Block) {}
    std::uint64_t Size() const override { return FFile.FileSize; }
    Status WriteTo(FileHandle& Out) const override {
        struct ToFile final : BlockSink {
            explicit ToFile(FileHandle& F) : File(F) {}
            Status Put(std::span<const std::uint8_t> B) override { return File.Write(B); }
            FileHandle& File;
        } sink(Out);
        return ReadPackagedFile(FPackage, FFile, FBlock, sink);
    }

private:
    const PackageState& FPackage;
    const TSizeRec& FFile;
    std::span<std::uint8_t> FBlock;
};

class TCommandExecutor {
public:
    TCommandExecutor(const PackageState& Package, const std::string& GameDir, FileSystem& Fs)
        : FPackage(Package), FGameDir(GameDir), FFs(Fs), FJournal(Fs, GameDir) {}

    Status RunLine(const std::string& Field1, const std::string& Rest);
    // Puts back everything in reverse order; returns what could not be put back.
    std::string Undo() { return FJournal.Undo(); }
    // After a successful run the files kept for the undo are no longer needed.
    Status Finish() { return FJournal.Commit(); }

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
    // Runs Edit over the text file (skipped when it does not exist) into a new file beside it,
    // which then takes its place.
    Status EditText(const std::string& FileName, const TextEdit& Edit);

    const PackageState& FPackage;
    const std::string& FGameDir;
    FileSystem& FFs;
    TJournal FJournal;
    // Files (archives: their image files) whose state before the run is kept already, or that
    // the run created. A vector: the runtime links no tree code.
    std::vector<std::string> FKept;
    std::unique_ptr<std::uint8_t[]> FBlock;
};

Status TCommandExecutor::RunLine(const std::string& Field1, const std::string& Rest) {
    const char sub = Field1.size() > 1 ? Field1[1] : '\0';
    const auto field = [&](int n) { return ExtractField(Rest, kFieldSeparator, n, false); };
    switch (CommandKindOf(Field1)) {
    case 1: {
        if (sub != '0' && sub != '1')
            return Success();
        const std::string path = field(1);
        const int index = ParseNumber(ExtractField(Rest, kFieldSeparator, 2, true)).value_or(-1);
        return InstallFile(path, index, Field1.size() > 2 && Field1[2] == '1', sub == '1');
    }
    case 2: {
        if (sub != '0' && sub != '1')
            return Success();
        return RemoveFile(field(1), ExtractField(Rest, kFieldSeparator, 2, true), sub == '1');
    }
    case 3:
        if (sub < '0' || sub > '4')
            return Success();
        return InsertTextLine(field(1), field(2), field(3), sub - '0');
    case 4:
        if (sub != '0' && sub != '1')
            return Success();
        return DeleteTextLines(field(1), field(2), sub == '0');
    case 5:
        return MakeDirectory(Rest);
    case 6:
        return RemoveEmptyDirectory(Rest);
    default:
        return Success();
    }
}

Result<std::string> TCommandExecutor::Target(const std::string& Path) {
    if (auto s = CheckPath(Path); !s)
        return s.error();
    return FGameDir + GameRelativePath(Path);
}

Status TCommandExecutor::RefuseReadOnly(const std::string& File) {
    // As on Windows, where a read-only file can be neither replaced nor deleted; a POSIX
    // process running as root would otherwise change it without a word.
    if (FFs.IsReadOnly(File))
        return Failed("cannot change \"" + File.substr(FGameDir.size()) +
                      "\": the file is read-only");
    return Success();
}

Status TCommandExecutor::KeepOriginal(const std::string& File, bool Copy) {
    if (Kept(File))
        return Success();
    const std::string kept = FFs.UnusedNameBeside(File, "old");
    if (auto s = FJournal.Add({JournalKind::Replaced, File, kept, {}, 0}); !s)
        return s;
    if (Copy || !FFs.Link(File, kept)) {
        // Copied under a temporary name and renamed, so the kept name never holds half a copy
        // that an undo would put back.
        const std::string temp = FFs.UnusedNameBeside(File, "copy");
        if (auto s = FJournal.Add({JournalKind::Scratch, temp, {}, {}, 0}); !s)
            return s;
        if (auto s = FFs.CopyFile(File, temp); !s)
            return s;
        if (auto s = FFs.Rename(temp, kept); !s)
            return s;
    }
    FKept.push_back(File);
    return Success();
}

Result<std::unique_ptr<TGTA3Archive>> TCommandExecutor::OpenArchive(const std::string& Image) {
    if (!FFs.IsFile(Image))
        return std::unique_ptr<TGTA3Archive>();
    return TGTA3Archive::Create(FFs, Image, false);
}

Status TCommandExecutor::KeepArchive(std::unique_ptr<TGTA3Archive>& Archive) {
    const std::string image = Archive->FileName();
    if (Kept(image))
        return Success();
    const std::string dir = DirectoryFileName(image);
    if (auto s = RefuseReadOnly(image); !s)
        return s;
    if (auto s = RefuseReadOnly(dir); !s)
        return s;
    Archive.reset();
    {
        auto img = FFs.Open(image, OpenMode::Read);
        if (!img)
            return img.error();
        auto length = (*img)->Size();
        if (!length)
            return length.error();
        // The image only grows; the undo cuts it back, which frees space rather than needing it.
        if (auto s = FJournal.Add({JournalKind::ImageLength, image, {}, {}, *length}); !s)
            return s;
    }
    // The directory file is changed in place when an entry is appended: a copy, not a second
    // name, keeps it as it was.
    if (auto s = KeepOriginal(dir, true); !s)
        return s;
    FKept.push_back(image);
    auto reopened = TGTA3Archive::Create(FFs, image, false);
    if (!reopened)
        return reopened.error();
    Archive = std::move(*reopened);
    return Success();
}

Status TCommandExecutor::MoveAside(const std::string& Target) {
    // Renamed within its own directory rather than copied, so a big file costs nothing to keep;
    // one rename takes the file away whole.
    const std::string aside = FFs.UnusedNameBeside(Target, "old");
    if (auto s = FJournal.Add({JournalKind::MovedAside, Target, aside, {}, 0}); !s)
        return s;
    return FFs.Rename(Target, aside);
}

Status TCommandExecutor::WriteNew(const std::string& Temp, const TEntrySource& Data) {
    auto file = FFs.Open(Temp, OpenMode::CreateNew);
    if (!file)
        return file.error();
    if (auto s = Data.WriteTo(**file); !s)
        return s;
    return (*file)->Flush();
}

Status TCommandExecutor::EditText(const std::string& FileName, const TextEdit& Edit) {
    auto file = Target(FileName);
    if (!file)
        return file.error();
    if (!FFs.IsFile(*file))
        return Success();
    if (auto s = RefuseReadOnly(*file); !s)
        return s;
    if (auto s = KeepOriginal(*file, false); !s)
        return s;
    // The new text goes beside the file and is renamed over it: the file is always whole.
    const std::string temp = FFs.UnusedNameBeside(*file, "new");
    if (auto s = FJournal.Add({JournalKind::Scratch, temp, {}, {}, 0}); !s)
        return s;
    {
        auto in = FFs.Open(*file, OpenMode::Read);
        if (!in)
            return in.error();
        auto out = FFs.Open(temp, OpenMode::CreateNew);
        if (!out)
            return out.error();
        LineSource source(**in);
        if (!source.HasBuffer())
            return Failed("cannot edit \"" + FileName + "\": out of memory");
        LineSink sink(**out);
        if (auto s = Edit(source, sink); !s)
            return s;
        if (auto s = sink.Flush(); !s)
            return s;
        if (auto s = (*out)->Flush(); !s)
            return s;
    } // both closed: Windows renames no file that is open
    if (auto s = FFs.CopyMode(*file, temp); !s)
        return s;
    return FFs.Rename(temp, *file);
}

Status TCommandExecutor::InstallFile(const std::string& Path, int FileIndex, bool Replace,
                                     bool ToArchive) {
    const TSizeRec* rec = nullptr;
    for (const auto& r : FPackage.FileTable) {
        if (r.FileIndex == FileIndex) {
            rec = &r;
            break;
        }
    }
    if (!rec)
        return Failed("file index " + std::to_string(FileIndex) + " names no packaged file");
    // One block for every copy of the run, taken at the first.
    if (!FBlock)
        FBlock.reset(new (std::nothrow) std::uint8_t[kCopyBlock]);
    if (!FBlock)
        return Failed("cannot copy packaged file " + std::to_string(FileIndex) + ": out of memory");
    const PackagedSource data(FPackage, *rec, std::span<std::uint8_t>(FBlock.get(), kCopyBlock));

    if (ToArchive) {
        auto image = Target(Path);
        if (!image)
            return image.error();
        auto archive = OpenArchive(*image);
        if (!archive)
            return archive.error();
        if (!*archive)
            return Success();
        int i = (*archive)->IndexOf(rec->FileName);
        if (i != -1 && !Replace)
            return Success();
        if (auto s = KeepArchive(*archive); !s)
            return s;
        if (i != -1)
            return (*archive)->ReplaceFile(i, rec->FileName, data);
        return (*archive)->AddFile(rec->FileName, data);
    }

    auto target = Target(Path + rec->FileName);
    if (!target)
        return target.error();
    const bool exists = FFs.IsFile(*target);
    if (exists && !Replace)
        return Success();
    // The new file is written beside the target and renamed over it, so the target is at every
    // moment either the old file or the whole new one.
    const std::string temp = FFs.UnusedNameBeside(*target, "new");
    if (exists) {
        if (auto s = RefuseReadOnly(*target); !s)
            return s;
        if (auto s = KeepOriginal(*target, false); !s)
            return s;
        if (auto s = FJournal.Add({JournalKind::Scratch, temp, {}, {}, 0}); !s)
            return s;
        if (auto s = WriteNew(temp, data); !s)
            return s;
        if (auto s = FFs.CopyMode(*target, temp); !s)
            return s;
    } else {
        if (auto s = FJournal.Add({JournalKind::CreatedFile, *target, temp, {}, 0}); !s)
            return s;
        if (auto s = WriteNew(temp, data); !s)
            return s;
        FKept.push_back(*target);
    }
    return FFs.Rename(temp, *target);
}

Status TCommandExecutor::RemoveFile(const std::string& Path, const std::string& Name,
                                    bool FromArchive) {
    if (FromArchive) {
        auto image = Target(Path);
        if (!image)
            return image.error();
        auto archive = OpenArchive(*image);
        if (!archive)
            return archive.error();
        if (!*archive || (*archive)->IndexOf(Name) == -1)
            return Success();
        if (auto s = KeepArchive(*archive); !s)
            return s;
        if (auto s = (*archive)->MarkDeleted((*archive)->IndexOf(Name)); !s)
            return s;
        return (*archive)->RewriteDirectory();
    }
    auto target = Target(Path + Name);
    if (!target)
        return target.error();
    if (!FFs.IsFile(*target))
        return Success();
    if (auto s = RefuseReadOnly(*target); !s)
        return s;
    return MoveAside(*target);
}

Status TCommandExecutor::InsertTextLine(const std::string& FileName, const std::string& Text,
                                        const std::string& Argument, int Mode) {
    const int n = ParseNumber(Argument).value_or(0);
    if (Mode == 0 && n < 0)
        return Failed("line index " + std::to_string(n) + " lies outside \"" + FileName + "\"");
    return EditText(FileName, [&](LineSource& In, LineSink& Out) -> Status {
        bool inserted = false;
        std::size_t count = 0;
        if (Mode == 1 || (Mode == 0 && n == 0)) {
            if (auto s = Out.Put(Text); !s)
                return s;
            inserted = true;
        }
        for (;;) {
            auto line = In.Next();
            if (!line)
                return line.error();
            if (!*line)
                break;
            // The found line: the first equal to Argument, ignoring case.
            const bool found =
                !inserted && (Mode == 3 || Mode == 4) && SameTextAnsi(**line, Argument);
            if (found && Mode == 3) {
                if (auto s = Out.Put(Text); !s)
                    return s;
            }
            if (auto s = Out.Put(**line); !s)
                return s;
            ++count;
            if ((found && Mode == 4) || (!inserted && Mode == 0 && count == std::size_t(n))) {
                if (auto s = Out.Put(Text); !s)
                    return s;
            }
            inserted = inserted || found || (Mode == 0 && count == std::size_t(n));
        }
        if (Mode == 2)
            return Out.Put(Text);
        if (Mode == 0 && !inserted)
            return Failed("line index " + std::to_string(n) + " lies outside \"" + FileName +
                          "\", which has " + std::to_string(count) + " lines");
        return Success();
    });
}

Status TCommandExecutor::DeleteTextLines(const std::string& FileName, const std::string& Argument,
                                         bool ByIndex) {
    if (ByIndex) {
        const int n = ParseNumber(Argument).value_or(0);
        if (n < 0)
            return Failed("line index " + std::to_string(n) + " lies outside \"" + FileName + "\"");
        // An index past the end deletes the last line: one line is held back until the next
        // one shows whether it is the last.
        return EditText(FileName, [&](LineSource& In, LineSink& Out) -> Status {
            std::string held;
            std::size_t count = 0;
            for (;;) {
                auto line = In.Next();
                if (!line)
                    return line.error();
                if (!*line)
                    break;
                if (count > 0 && count - 1 != std::size_t(n)) {
                    if (auto s = Out.Put(held); !s)
                        return s;
                }
                held = std::move(**line);
                ++count;
            }
            if (count == 0)
                return Failed("cannot delete line " + std::to_string(n) + " of \"" + FileName +
                              "\", which has no lines");
            if (count - 1 > std::size_t(n))
                return Out.Put(held);
            return Success();
        });
    }
    std::string key = UpperAnsi(Argument);
    const bool containing = key.compare(0, kContainsMarker.size(), kContainsMarker) == 0;
    if (containing)
        key.erase(0, kContainsMarker.size());
    return EditText(FileName, [&](LineSource& In, LineSink& Out) -> Status {
        for (;;) {
            auto line = In.Next();
            if (!line)
                return line.error();
            if (!*line)
                return Success();
            const std::string upper = UpperAnsi(**line);
            const bool match =
                containing ? !key.empty() && upper.find(key) != std::string::npos : upper == key;
            if (!match) {
                if (auto s = Out.Put(**line); !s)
                    return s;
            }
        }
    });
}

Status TCommandExecutor::MakeDirectory(const std::string& Path) {
    auto dir = Target(Path);
    if (!dir)
        return dir.error();
    if (FFs.IsDirectory(*dir))
        return Success();
    // A missing parent is a missing target: nothing is created and the run goes on.
    std::string trimmed = GameRelativePath(Path);
    while (!trimmed.empty() && IsSeparator(trimmed.back()))
        trimmed.pop_back();
    const std::size_t cut = trimmed.find_last_of("\\/");
    const std::string parent =
        FGameDir + (cut == std::string::npos ? "" : trimmed.substr(0, cut + 1));
    if (!FFs.IsDirectory(parent))
        return Success();
    if (auto s = FJournal.Add({JournalKind::CreatedDir, *dir, {}, {}, 0}); !s)
        return s;
    return FFs.MakeDir(*dir);
}

Status TCommandExecutor::RemoveEmptyDirectory(const std::string& Path) {
    auto dir = Target(Path);
    if (!dir)
        return dir.error();
    if (!FFs.IsDirectory(*dir) || !FFs.IsEmptyDirectory(*dir))
        return Success();
    if (auto s = FJournal.Add({JournalKind::RemovedDir, *dir, {}, {}, 0}); !s)
        return s;
    return FFs.RemoveDir(*dir);
}

} // namespace

std::string GameRelativePath(const std::string& Path) {
    const std::size_t first = Path.find_first_not_of('\\');
    return first == std::string::npos ? std::string() : Path.substr(first);
}

std::string OutsideGameDirReason(const std::string& Path) {
    const std::string quoted = "\"" + Path + "\"";
    const std::string p = GameRelativePath(Path);
    if (!p.empty() && p[0] == '/')
        return "refused path " + quoted + ": an absolute path lies outside the game directory";
    if (p.find(':') != std::string::npos)
        return "refused path " + quoted +
               ": a drive letter or colon lies outside the game directory";
    std::size_t begin = 0;
    while (begin <= p.size()) {
        std::size_t end = begin;
        while (end < p.size() && !IsSeparator(p[end]))
            ++end;
        const std::string component = p.substr(begin, end - begin);
        if (component.size() >= 2 && Win32Component(component).empty() &&
            component.find("..") != std::string::npos)
            return "refused path " + quoted +
                   ": a \"..\" component leads out of the game directory";
        if (IsDeviceName(component))
            return "refused path " + quoted + ": \"" + component + "\" names a device";
        begin = end + 1;
    }
    return {};
}

std::string UnsafePathReason(const std::string& Path) {
    if (std::string outside = OutsideGameDirReason(Path); !outside.empty())
        return outside;
    std::size_t begin = 0;
    while (begin < Path.size()) {
        std::size_t end = begin;
        while (end < Path.size() && !IsSeparator(Path[end]))
            ++end;
        const std::string component = Path.substr(begin, end - begin);
        if (UpperAscii(component).compare(0, 6, "PELLIX") == 0)
            return "refused path \"" + Path + "\": \"" + component +
                   "\" is a name Pellix keeps for itself in the game directory";
        begin = end + 1;
    }
    return {};
}

ExecResult RunCommands(const PackageState& Package, const std::string& GameDir, FileSystem& Fs,
                       const ExecProgressFn& Progress) {
    ExecResult result;
    // One installation at a time: a second one would take the first one's live journal for an
    // interrupted run and undo it under its feet.
    auto lock = Fs.LockDirectory(GameDir);
    if (!lock) {
        result.Ok = false;
        result.Reason = lock.error().message;
        return result;
    }
    // A run that was killed half-way left its journal: put the game back as it was first.
    const TJournal::Recovery recovery = TJournal::Recover(Fs, GameDir);
    result.RecoveredInterruptedRun = recovery.Found && !recovery.Foreign;
    result.InterruptedRunUndone = recovery.Undone && recovery.Problems.empty();
    if (recovery.Foreign) {
        result.Ok = false;
        result.Reason = recovery.Problems;
        return result;
    }
    if (!recovery.Problems.empty()) {
        result.Ok = false;
        result.Reason = "an earlier installation was interrupted and could not be undone";
        result.UndoProblems = recovery.Problems;
        return result;
    }
    TCommandExecutor executor(Package, GameDir, Fs);
    const std::size_t count = Package.CommandList.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Progress)
            Progress(i, count);
        const std::string& line = Package.CommandList[i];
        const std::string field1 = ExtractField(line, kFieldSeparator, 1, false);
        const std::string rest = ExtractField(line, kFieldSeparator, 2, true);
        Status s = executor.RunLine(field1, rest);
        if (!s) {
            result.Ok = false;
            result.LineNumber = static_cast<int>(i + 1);
            result.CompiledLine = line;
            result.Reason = s.error().message;
            result.UndoProblems = executor.Undo();
            return result;
        }
    }
    if (Status s = executor.Finish(); !s) {
        result.Ok = false;
        result.Reason = "cannot mark the installation finished: " + s.error().message;
        result.UndoProblems = executor.Undo();
        return result;
    }
    if (Progress)
        Progress(count, count);
    return result;
}

} // namespace pellix
