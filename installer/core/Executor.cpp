#include "installer/core/Executor.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "common/Bytes.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/IMG.h"
#include "installer/core/Journal.h"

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
    if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
        base[3] >= '1' && base[3] <= '9')
        return true;
    return false;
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

class TCommandExecutor {
public:
    TCommandExecutor(const PackageState& Package, const std::string& GameDir, FileSystem& Fs)
        : FPackage(Package), FGameDir(GameDir), FFs(Fs), FJournal(Fs, GameDir) {}

    Status RunLine(const std::string& Field1, const std::string& Rest);
    // Puts back everything in reverse order; returns what could not be put back.
    std::string Undo() { return FJournal.Undo(); }
    // After a successful run the files kept for the undo are no longer needed.
    void DropLeftovers() { FJournal.Commit(); }

private:
    Status InstallFile(const std::string& Path, int FileIndex, bool Replace, bool ToArchive);
    Status RemoveFile(const std::string& Path, const std::string& Name, bool FromArchive);
    Status InsertTextLine(const std::string& FileName, const std::string& Text,
                          const std::string& Argument, int Mode);
    Status DeleteTextLines(const std::string& FileName, const std::string& Argument, bool ByIndex);
    Status MakeDirectory(const std::string& Path);
    Status RemoveEmptyDirectory(const std::string& Path);

    // The archive as it stands, taken before it is opened (it is then held without sharing)
    // and journalled only when the command goes on to change it.
    Result<JournalEntry> ArchiveSnapshot(const std::string& ImageFile);
    // An archive a command may change: opened, with its state before the run taken unless the
    // journal holds it already. No archive (a null pointer) when its image file is missing.
    struct OpenedArchive {
        std::string Image;
        std::unique_ptr<TGTA3Archive> Archive;
        std::optional<JournalEntry> Before;
    };
    Result<OpenedArchive> OpenArchive(const std::string& Path);
    // Journals the archive's state before the run, right before its first change.
    Status KeepArchive(OpenedArchive& Opened);
    Status MoveAside(const std::string& Target);
    // A text file a command edits: its bytes as they were and its lines. No file (an empty
    // Path) when it does not exist, which the command skips.
    struct TextFile {
        std::string Path;
        std::string OldBytes;
        LineList Lines;
    };
    Result<TextFile> ReadText(const std::string& FileName);
    Status RewriteText(const std::string& File, const std::string& OldBytes, const LineList& Lines);
    // Writes Data to a new file Temp beside its target and flushes it.
    Status WriteNew(const std::string& Temp, std::span<const std::uint8_t> Data);
    Status CopyFile(const std::string& From, const std::string& To);

    const PackageState& FPackage;
    const std::string& FGameDir;
    FileSystem& FFs;
    TJournal FJournal;
    // Archives whose state before the run is in the journal already. Putting back that first
    // state undoes every later change to the same archive too, so one snapshot per archive and
    // run is enough: a 6,000-entry directory is not copied into the journal for every command.
    std::vector<std::string> FArchivesKept; // a vector: the runtime links no tree code
};

Status CheckPath(const std::string& Path) {
    std::string reason = UnsafePathReason(Path);
    if (!reason.empty())
        return MakeError(ErrorKind::Refused, reason);
    return Success();
}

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

Result<JournalEntry> TCommandExecutor::ArchiveSnapshot(const std::string& ImageFile) {
    JournalEntry e{JournalKind::ArchiveState, ImageFile, DirectoryFileName(ImageFile), {}, 0};
    auto dir = FFs.ReadWholeFile(e.Other);
    if (!dir)
        return dir.error();
    e.OldBytes = std::move(*dir);
    auto img = FFs.Open(ImageFile, OpenMode::Read);
    if (!img)
        return img.error();
    auto length = (*img)->Size();
    if (!length)
        return length.error();
    e.OldLength = *length;
    return e;
}

Result<TCommandExecutor::OpenedArchive> TCommandExecutor::OpenArchive(const std::string& Path) {
    if (auto s = CheckPath(Path); !s)
        return s.error();
    OpenedArchive opened;
    opened.Image = FGameDir + Path;
    if (!FFs.IsFile(opened.Image))
        return opened;
    const bool kept = std::find(FArchivesKept.begin(), FArchivesKept.end(), opened.Image) !=
                      FArchivesKept.end();
    if (!kept) {
        auto before = ArchiveSnapshot(opened.Image);
        if (!before)
            return before.error();
        opened.Before = std::move(*before);
    }
    auto archive = TGTA3Archive::Create(FFs, opened.Image, false);
    if (!archive)
        return archive.error();
    opened.Archive = std::move(*archive);
    return opened;
}

Status TCommandExecutor::KeepArchive(OpenedArchive& Opened) {
    if (!Opened.Before)
        return Success();
    if (auto s = FJournal.Add(std::move(*Opened.Before)); !s)
        return s;
    Opened.Before.reset();
    FArchivesKept.push_back(Opened.Image);
    return Success();
}

Status TCommandExecutor::MoveAside(const std::string& Target) {
    // Renamed within its own directory rather than copied, so a big file costs nothing to keep;
    // one rename takes the file away whole.
    const std::string aside = FFs.UnusedNameBeside(Target, "pellix-old");
    if (auto s = FJournal.Add({JournalKind::MovedAside, Target, aside, {}, 0}); !s)
        return s;
    return FFs.Rename(Target, aside);
}

Status TCommandExecutor::WriteNew(const std::string& Temp, std::span<const std::uint8_t> Data) {
    auto file = FFs.Open(Temp, OpenMode::CreateAlways);
    if (!file)
        return file.error();
    if (auto s = (*file)->Write(Data); !s)
        return s;
    return (*file)->Flush();
}

Status TCommandExecutor::CopyFile(const std::string& From, const std::string& To) {
    auto in = FFs.Open(From, OpenMode::Read);
    if (!in)
        return in.error();
    auto out = FFs.Open(To, OpenMode::CreateAlways);
    if (!out)
        return out.error();
    std::vector<std::uint8_t> buffer(1u << 20);
    for (;;) {
        auto got = (*in)->Read(buffer);
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        if (auto s = (*out)->Write(std::span(buffer).first(*got)); !s)
            return s;
    }
    return (*out)->Flush();
}

Result<TCommandExecutor::TextFile> TCommandExecutor::ReadText(const std::string& FileName) {
    if (auto s = CheckPath(FileName); !s)
        return s.error();
    TextFile text;
    const std::string file = FGameDir + FileName;
    if (!FFs.IsFile(file))
        return text;
    auto old = FFs.ReadWholeFile(file);
    if (!old)
        return old.error();
    text.Path = file;
    text.OldBytes = std::move(*old);
    text.Lines = LinesFromText(text.OldBytes);
    return text;
}

Status TCommandExecutor::RewriteText(const std::string& File, const std::string& OldBytes,
                                     const LineList& Lines) {
    // The new text goes beside the file and is renamed over it: the file is always whole.
    const std::string temp = FFs.UnusedNameBeside(File, "pellix-new");
    if (auto s = FJournal.Add({JournalKind::TextBytes, File, temp, OldBytes, 0}); !s)
        return s;
    if (auto s = WriteNew(temp, AsBytes(LinesToText(Lines))); !s)
        return s;
    return FFs.Rename(temp, File);
}

Status TCommandExecutor::InstallFile(const std::string& Path, int FileIndex, bool Replace,
                                     bool ToArchive) {
    std::uint64_t start = 0;
    const TSizeRec* rec = nullptr;
    for (const auto& r : FPackage.FileTable) {
        if (r.FileIndex == FileIndex) {
            rec = &r;
            break;
        }
        start += r.FileSize;
    }
    if (!rec)
        return Failed("file index " + std::to_string(FileIndex) + " names no packaged file");
    if (start + std::uint64_t(rec->FileSize) > FPackage.FileDataStream.size())
        return Failed("packaged file " + std::to_string(FileIndex) +
                      " lies outside the package's contents");
    const auto data = FPackage.FileDataStream.subspan(static_cast<std::size_t>(start),
                                                      static_cast<std::size_t>(rec->FileSize));

    if (ToArchive) {
        auto opened = OpenArchive(Path);
        if (!opened)
            return opened.error();
        if (!opened->Archive)
            return Success();
        TGTA3Archive& archive = *opened->Archive;
        const int i = archive.IndexOf(rec->FileName);
        if (i != -1 && !Replace)
            return Success();
        if (auto s = KeepArchive(*opened); !s)
            return s;
        if (i != -1)
            return archive.ReplaceFile(i, rec->FileName, data);
        return archive.AddFile(rec->FileName, data);
    }

    if (auto s = CheckPath(Path + rec->FileName); !s)
        return s;
    const std::string target = FGameDir + Path + rec->FileName;
    const bool exists = FFs.IsFile(target);
    if (exists && !Replace)
        return Success();
    // The new file is written beside the target and renamed over it, so the target is at every
    // moment either the old file or the whole new one.
    const std::string temp = FFs.UnusedNameBeside(target, "pellix-new");
    if (exists) {
        // The old file is copied rather than renamed away: a rename would leave a moment with
        // no file at all.
        const std::string kept = FFs.UnusedNameBeside(target, "pellix-old");
        if (auto s = FJournal.Add({JournalKind::Scratch, kept, {}, {}, 0}); !s)
            return s;
        if (auto s = CopyFile(target, kept); !s)
            return s;
        if (auto s = FJournal.Add({JournalKind::Scratch, temp, {}, {}, 0}); !s)
            return s;
        if (auto s = WriteNew(temp, data); !s)
            return s;
        if (auto s = FJournal.Add({JournalKind::Replaced, target, kept, {}, 0}); !s)
            return s;
    } else {
        if (auto s = FJournal.Add({JournalKind::CreatedFile, target, temp, {}, 0}); !s)
            return s;
        if (auto s = WriteNew(temp, data); !s)
            return s;
    }
    return FFs.Rename(temp, target);
}

Status TCommandExecutor::RemoveFile(const std::string& Path, const std::string& Name,
                                    bool FromArchive) {
    if (FromArchive) {
        auto opened = OpenArchive(Path);
        if (!opened)
            return opened.error();
        if (!opened->Archive)
            return Success();
        TGTA3Archive& archive = *opened->Archive;
        const int i = archive.IndexOf(Name);
        if (i == -1)
            return Success();
        if (auto s = KeepArchive(*opened); !s)
            return s;
        if (auto s = archive.MarkDeleted(i); !s)
            return s;
        return archive.RewriteDirectory();
    }
    if (auto s = CheckPath(Path + Name); !s)
        return s;
    const std::string target = FGameDir + Path + Name;
    if (!FFs.IsFile(target))
        return Success();
    return MoveAside(target);
}

Status TCommandExecutor::InsertTextLine(const std::string& FileName, const std::string& Text,
                                        const std::string& Argument, int Mode) {
    auto text = ReadText(FileName);
    if (!text)
        return text.error();
    if (text->Path.empty())
        return Success();
    LineList& lines = text->Lines;
    switch (Mode) {
    case 0: {
        const int n = ParseNumber(Argument).value_or(0);
        if (n < 0 || static_cast<std::size_t>(n) > lines.size())
            return Failed("line index " + std::to_string(n) + " lies outside \"" + FileName +
                          "\", which has " + std::to_string(lines.size()) + " lines");
        lines.insert(lines.begin() + n, Text);
        break;
    }
    case 1:
        lines.insert(lines.begin(), Text);
        break;
    case 2:
        lines.push_back(Text);
        break;
    default: {
        auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return SameTextAnsi(l, Argument); });
        if (found != lines.end())
            lines.insert(Mode == 3 ? found : found + 1, Text);
        break;
    }
    }
    return RewriteText(text->Path, text->OldBytes, lines);
}

Status TCommandExecutor::DeleteTextLines(const std::string& FileName, const std::string& Argument,
                                         bool ByIndex) {
    auto text = ReadText(FileName);
    if (!text)
        return text.error();
    if (text->Path.empty())
        return Success();
    LineList& lines = text->Lines;
    if (ByIndex) {
        int n = ParseNumber(Argument).value_or(0);
        if (n < 0)
            return Failed("line index " + std::to_string(n) + " lies outside \"" + FileName + "\"");
        if (lines.empty())
            return Failed("cannot delete line " + std::to_string(n) + " of \"" + FileName +
                          "\", which has no lines");
        if (static_cast<std::size_t>(n) >= lines.size())
            n = static_cast<int>(lines.size()) - 1;
        lines.erase(lines.begin() + n);
    } else {
        std::string key = UpperAnsi(Argument);
        const bool containing = key.compare(0, kContainsMarker.size(), kContainsMarker) == 0;
        if (containing)
            key.erase(0, kContainsMarker.size());
        for (std::size_t i = lines.size(); i-- > 0;) {
            const std::string upper = UpperAnsi(lines[i]);
            const bool match =
                containing ? !key.empty() && upper.find(key) != std::string::npos : upper == key;
            if (match)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return RewriteText(text->Path, text->OldBytes, lines);
}

Status TCommandExecutor::MakeDirectory(const std::string& Path) {
    if (auto s = CheckPath(Path); !s)
        return s;
    const std::string dir = FGameDir + Path;
    if (FFs.IsDirectory(dir))
        return Success();
    // A missing parent is a missing target: nothing is created and the run goes on.
    std::string trimmed = Path;
    while (!trimmed.empty() && IsSeparator(trimmed.back()))
        trimmed.pop_back();
    const std::size_t cut = trimmed.find_last_of("\\/");
    const std::string parent =
        FGameDir + (cut == std::string::npos ? "" : trimmed.substr(0, cut + 1));
    if (!FFs.IsDirectory(parent))
        return Success();
    if (auto s = FJournal.Add({JournalKind::CreatedDir, dir, {}, {}, 0}); !s)
        return s;
    return FFs.MakeDir(dir);
}

Status TCommandExecutor::RemoveEmptyDirectory(const std::string& Path) {
    if (auto s = CheckPath(Path); !s)
        return s;
    const std::string dir = FGameDir + Path;
    if (!FFs.IsDirectory(dir) || !FFs.IsEmptyDirectory(dir))
        return Success();
    if (auto s = FJournal.Add({JournalKind::RemovedDir, dir, {}, {}, 0}); !s)
        return s;
    return FFs.RemoveDir(dir);
}

} // namespace

std::string UnsafePathReason(const std::string& Path) {
    const std::string quoted = "\"" + Path + "\"";
    if (Path.size() >= 2 && IsSeparator(Path[0]) && IsSeparator(Path[1]))
        return "refused path " + quoted +
               ": a network or device path lies outside the game directory";
    if (!Path.empty() && IsSeparator(Path[0]))
        return "refused path " + quoted + ": an absolute path lies outside the game directory";
    if (Path.find(':') != std::string::npos)
        return "refused path " + quoted +
               ": a drive letter or colon lies outside the game directory";
    std::size_t begin = 0;
    while (begin <= Path.size()) {
        std::size_t end = begin;
        while (end < Path.size() && !IsSeparator(Path[end]))
            ++end;
        const std::string component = Path.substr(begin, end - begin);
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

ExecResult RunCommands(const PackageState& Package, const std::string& GameDir, FileSystem& Fs,
                       const ExecProgressFn& Progress) {
    ExecResult result;
    // A run that was killed half-way left its journal: put the game back as it was first.
    const TJournal::Recovery recovery = TJournal::Recover(Fs, GameDir);
    result.RecoveredInterruptedRun = recovery.Found;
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
    executor.DropLeftovers();
    if (Progress)
        Progress(count, count);
    return result;
}

} // namespace pellix
