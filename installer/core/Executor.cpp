#include "installer/core/Executor.h"

#include <climits>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/CommandExecutor.h"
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
    if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0))
        return false;
    // COM0 to COM9 and LPT0 to LPT9, and the superscript digits one to three: U+00B9, U+00B2
    // and U+00B3, in UTF-8 or as the bytes of Windows-1252 (a record of an earlier version).
    const std::string_view digit = std::string_view(base).substr(3);
    const auto last = static_cast<unsigned char>(base.back());
    const bool superscript = last == 0xB9 || last == 0xB2 || last == 0xB3;
    return (digit.size() == 1 && ((last >= '0' && last <= '9') || superscript)) ||
           (digit.size() == 2 && digit[0] == '\xC2' && superscript);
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

// A packaged file as it is copied: read from the package a block at a time (checked on the
// way in the second form) and written as it comes, never held whole.
constexpr std::size_t kCopyBlock = std::size_t(1) << 20;
// New files in a batch: the last one sends it out.
constexpr std::size_t kMaxPending = 64;

class PackagedSource final : public TEntrySource {
public:
    PackagedSource(const PackageState& Package, const TSizeRec& File, std::span<std::uint8_t> Block)
        : FPackage(Package), FFile(File), FBlock(Block) {}
    std::uint64_t Size() const override { return FFile.FileSize; }
    Status WriteTo(FileHandle& Out) const override {
        // A file the package carries no CRC-32 for gets one on the way, for the mod's record.
        struct ToFile final : BlockSink {
            ToFile(FileHandle& F, bool C) : File(F), Count(C) {}
            Status Put(std::span<const std::uint8_t> B) override {
                if (Count)
                    Crc = Crc32(B, Crc);
                return File.Write(B);
            }
            FileHandle& File;
            bool Count;
            std::uint32_t Crc = 0;
        } sink(Out, !FFile.HasCrc);
        Status s = ReadPackagedFile(FPackage, FFile, FBlock, sink);
        FCrc = FFile.HasCrc ? FFile.Crc : sink.Crc;
        return s;
    }
    // Of the bytes written, once WriteTo succeeded.
    std::string Fingerprint() const { return detail::FingerprintText(FFile.FileSize, FCrc); }

private:
    const PackageState& FPackage;
    const TSizeRec& FFile;
    std::span<std::uint8_t> FBlock;
    mutable std::uint32_t FCrc = 0;
};

ModChange DirChange(ModChangeKind Kind, std::string Path) {
    ModChange c;
    c.Kind = Kind;
    c.Path = std::move(Path);
    return c;
}

// Our own small files, written whole.
class TextSource final : public TEntrySource {
public:
    explicit TextSource(const std::string& Text) : FText(Text) {}
    std::uint64_t Size() const override { return FText.size(); }
    Status WriteTo(FileHandle& Out) const override { return Out.Write(AsBytes(FText)); }

private:
    const std::string& FText;
};

// Closed as well: Windows renames no file that is open.
Status FlushAndClose(std::unique_ptr<FileHandle>& File) {
    Status s = File->Flush();
    File.reset();
    return s;
}

} // namespace

namespace detail {

Status TCommandExecutor::RunLine(const std::string& Field1, const std::string& Rest) {
    const char sub = Field1.size() > 1 ? Field1[1] : '\0';
    const auto field = [&](int n) { return ExtractField(Rest, kFieldSeparator, n, false); };
    // Names of files and directories are text in the package's code page: they name files in
    // UTF-8. Lines of text and archive entry names are the game's bytes and stay as they are.
    const auto path = [&](const std::string& Text) { return FileNameText(Text); };
    // New files are renamed to their names in batches; anything else comes after them.
    if (!(CommandKindOf(Field1) == 1 && sub == '0')) {
        if (auto s = Publish(); !s)
            return s;
    }
    switch (CommandKindOf(Field1)) {
    case 1: {
        if (sub != '0' && sub != '1')
            return Success();
        const int index = ParseNumber(ExtractField(Rest, kFieldSeparator, 2, true)).value_or(-1);
        return InstallFile(path(field(1)), index, Field1.size() > 2 && Field1[2] == '1', sub == '1');
    }
    case 2: {
        if (sub != '0' && sub != '1')
            return Success();
        const std::string name = ExtractField(Rest, kFieldSeparator, 2, true);
        return RemoveFile(path(field(1)), sub == '1' ? name : path(name), sub == '1');
    }
    case 3:
        if (sub < '0' || sub > '4')
            return Success();
        return InsertTextLine(path(field(1)), field(2), field(3), sub - '0');
    case 4:
        if (sub != '0' && sub != '1')
            return Success();
        return DeleteTextLines(path(field(1)), field(2), sub == '0');
    case 5:
        return MakeDirectory(path(Rest));
    case 6:
        return RemoveEmptyDirectory(path(Rest));
    default:
        return Success();
    }
}

std::string TCommandExecutor::FileNameText(const std::string& Text) const {
    return CodePageToUtf8(Text, FPackage ? FPackage->CodePage : kDefaultCodePage);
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

Result<std::unique_ptr<FileHandle>> TCommandExecutor::WriteUnflushed(const std::string& Temp,
                                                                     const TEntrySource& Data) {
    auto file = FFs.Open(Temp, OpenMode::CreateNew);
    if (!file)
        return file.error();
    if (auto s = Data.WriteTo(**file); !s)
        return s.error();
    return file;
}

Status TCommandExecutor::WriteNew(const std::string& Temp, const TEntrySource& Data) {
    auto file = WriteUnflushed(Temp, Data);
    if (!file)
        return file.error();
    return FlushAndClose(*file);
}

Status TCommandExecutor::FlushPending() {
    // Each began as its file was written (StartFlush), and goes on while the next files are
    // written; here the batch waits for all of them. Only the renames wait for the flushes.
    for (auto& file : FPending) {
        if (Status s = FlushAndClose(file.File); !s) {
            FFailedLine = file.Line;
            return s;
        }
    }
    return Success();
}

Status TCommandExecutor::JournalBeside(const std::string& File, const std::string& Temp) {
    if (FFs.IsFile(File)) {
        if (auto s = KeepOriginal(File, false); !s)
            return s;
        return FJournal.Add({JournalKind::Scratch, Temp, {}, {}, 0});
    }
    if (auto s = FJournal.Add({JournalKind::CreatedFile, File, Temp, {}, 0}); !s)
        return s;
    FKept.push_back(File);
    return Success();
}

Status TCommandExecutor::WriteOwnFile(const std::string& Path, const std::string& Data) {
    const std::string temp = FFs.UnusedNameBeside(Path, "new");
    if (auto s = JournalBeside(Path, temp); !s)
        return s;
    if (auto s = WriteNew(temp, TextSource(Data)); !s)
        return s;
    return FFs.Rename(temp, Path);
}

Status TCommandExecutor::EditText(const std::string& FileName, const TextEdit& Edit) {
    auto file = Target(FileName);
    if (!file)
        return file.error();
    if (!FFs.IsFile(*file))
        return Success();
    if (auto s = RefuseReadOnly(*file); !s)
        return s;
    bool note = false;
    if (FRecording) {
        if (auto s = NoteTextEdit(*file); !s)
            return s;
        // A file the mod put there whole comes out whole; its lines need no record.
        note = !NotedChange(PathKey(Relative(*file)), ModChangeKind::File);
    }
    return EditTextAt(*file, Edit, note);
}

Status TCommandExecutor::EditTextAt(const std::string& File, const TextEdit& Edit, bool Note) {
    // A fingerprint taken as the mod wrote the file is one of the old text now.
    if (FRecording) {
        if (ModChange* c = NotedChange(PathKey(Relative(File)), ModChangeKind::File))
            c->Data.clear();
    }
    if (auto s = KeepOriginal(File, false); !s)
        return s;
    // The new text goes beside the file and is renamed over it: the file is always whole.
    const std::string temp = FFs.UnusedNameBeside(File, "new");
    if (auto s = FJournal.Add({JournalKind::Scratch, temp, {}, {}, 0}); !s)
        return s;
    {
        auto in = FFs.Open(File, OpenMode::Read);
        if (!in)
            return in.error();
        auto out = FFs.Open(temp, OpenMode::CreateNew);
        if (!out)
            return out.error();
        LineSource source(**in);
        if (!source.HasBuffer())
            return Failed("cannot edit \"" + Relative(File) + "\": out of memory");
        LineSink sink(**out, Note ? &FChanges : nullptr, Relative(File));
        if (auto s = Edit(source, sink); !s)
            return s;
        if (auto s = sink.Finish(); !s)
            return s;
        if (auto s = (*out)->Flush(); !s)
            return s;
    } // both closed: Windows renames no file that is open
    if (auto s = FFs.CopyMode(File, temp); !s)
        return s;
    return FFs.Rename(temp, File);
}

Status TCommandExecutor::InstallFile(const std::string& Path, int FileIndex, bool Replace,
                                     bool ToArchive) {
    const TSizeRec* rec = nullptr;
    for (const auto& r : FPackage->FileTable) {
        if (r.FileIndex == FileIndex) {
            rec = &r;
            break;
        }
    }
    if (!rec)
        return Failed("file index " + DecimalText(FileIndex) + " names no packaged file");
    // One block for every copy of the run, taken at the first.
    if (!FBlock)
        FBlock.reset(new (std::nothrow) std::uint8_t[kCopyBlock]);
    if (!FBlock)
        return Failed("cannot copy packaged file " + DecimalText(FileIndex) + ": out of memory");
    const PackagedSource data(*FPackage, *rec, std::span<std::uint8_t>(FBlock.get(), kCopyBlock));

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
        if (FRecording) {
            if (auto s = NoteArchive(**archive); !s)
                return s;
        }
        ModChange change;
        if (FRecording) {
            change = EntryChange(i != -1 ? ModChangeKind::EntryReplaced : ModChangeKind::EntryAdded,
                                 Relative(*image), **archive, i);
            change.Key = NextEntryKey(change.Path);
        }
        if (auto s = i != -1 ? (*archive)->ReplaceFile(i, rec->FileName, data)
                             : (*archive)->AddFile(rec->FileName, data);
            !s)
            return s;
        if (FRecording) {
            change.Data = EntryBytes((*archive)->Entries().back());
            FChanges.push_back(std::move(change));
        }
        return Success();
    }

    auto target = Target(Path + FileNameText(rec->FileName));
    if (!target)
        return target.error();
    const std::string key = PathKey(Relative(*target));
    for (const auto& pending : FPending) {
        // Written earlier in the batch: it is there once renamed.
        if (pending.Key == key) {
            if (auto s = Publish(); !s)
                return s;
            break;
        }
    }
    const bool exists = FFs.IsFile(*target);
    if (exists && !Replace)
        return Success();
    // A file replaced changes what was there before the run: its entries go to the disk first,
    // with those of the batch before it.
    if (exists) {
        if (auto s = Publish(); !s)
            return s;
        if (auto s = RefuseReadOnly(*target); !s)
            return s;
    }
    // The new file is written beside the target and renamed over it, so the target is at every
    // moment either the old file or the whole new one.
    const std::string temp = FFs.UnusedNameBeside(*target, "new");
    if (FRecording) {
        if (auto s = NoteFileChange(*target, exists); !s)
            return s;
    }
    if (exists) {
        if (auto s = JournalBeside(*target, temp); !s)
            return s;
    } else {
        const std::string dir = target->substr(0, target->find_last_of("\\/") + 1);
        if (!Contains(FNewFileDirs, dir)) {
            if (auto s = FJournal.Add({JournalKind::NewFilesIn, dir, {}, {}, 0}); !s)
                return s;
            FNewFileDirs.push_back(dir);
        }
        if (auto s = FJournal.Add({JournalKind::CreatedFile, *target, temp, {}, 0}, false); !s)
            return s;
        FKept.push_back(*target);
    }
    auto written = WriteUnflushed(temp, data);
    if (!written)
        return written.error();
    if (FRecording) {
        if (ModChange* c = NotedChange(key, ModChangeKind::File); c && c->Saved.empty())
            c->Data = data.Fingerprint();
    }
    if (!exists) {
        (*written)->StartFlush();
        FPending.push_back({temp, *target, key, FLine, std::move(*written)});
        // Each waiting file is held open (under Wine, with a descriptor of the server's).
        if (FPending.size() == kMaxPending)
            return Publish();
        return Success();
    }
    if (auto s = FlushAndClose(*written); !s)
        return s;
    if (auto s = FFs.CopyMode(*target, temp); !s)
        return s;
    return FFs.Rename(temp, *target);
}

Status TCommandExecutor::Publish() {
    if (FPending.empty())
        return Success();
    if (auto s = FlushPending(); !s)
        return s;
    if (auto s = FJournal.Sync(); !s)
        return s;
    for (const auto& file : FPending) {
        if (auto s = FFs.Rename(file.Temp, file.Target); !s) {
            FFailedLine = file.Line;
            return s;
        }
    }
    FPending.clear();
    return Success();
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
        const int i = (*archive)->IndexOf(Name);
        ModChange change;
        if (FRecording) {
            if (auto s = NoteArchive(**archive); !s)
                return s;
            change = EntryChange(ModChangeKind::EntryDeleted, Relative(*image), **archive, i);
        }
        if (auto s = (*archive)->MarkDeleted(i); !s)
            return s;
        if (auto s = (*archive)->RewriteDirectory(); !s)
            return s;
        if (FRecording)
            FChanges.push_back(std::move(change));
        return Success();
    }
    auto target = Target(Path + Name);
    if (!target)
        return target.error();
    if (!FFs.IsFile(*target))
        return Success();
    if (auto s = RefuseReadOnly(*target); !s)
        return s;
    if (FRecording) {
        if (auto s = NoteFileChange(*target, true); !s)
            return s;
    }
    return MoveAside(*target);
}

Status TCommandExecutor::InsertTextLine(const std::string& FileName, const std::string& Text,
                                        const std::string& Argument, int Mode) {
    const int n = ParseNumber(Argument).value_or(0);
    if (Mode == 0 && n < 0)
        return Failed("line index " + DecimalText(n) + " lies outside \"" + FileName + "\"");
    return EditText(FileName, [&](LineSource& In, LineSink& Out) -> Status {
        bool inserted = false;
        std::size_t count = 0;
        if (Mode == 1 || (Mode == 0 && n == 0)) {
            if (auto s = Out.Insert(Text); !s)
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
                if (auto s = Out.Insert(Text); !s)
                    return s;
            }
            if (auto s = Out.Put(**line); !s)
                return s;
            ++count;
            if ((found && Mode == 4) || (!inserted && Mode == 0 && count == std::size_t(n))) {
                if (auto s = Out.Insert(Text); !s)
                    return s;
            }
            inserted = inserted || found || (Mode == 0 && count == std::size_t(n));
        }
        if (Mode == 2)
            return Out.Insert(Text);
        if (Mode == 0 && !inserted)
            return Failed("line index " + DecimalText(n) + " lies outside \"" + FileName +
                          "\", which has " + DecimalText(count) + " lines");
        return Success();
    });
}

Status TCommandExecutor::DeleteTextLines(const std::string& FileName, const std::string& Argument,
                                         bool ByIndex) {
    if (ByIndex) {
        const int n = ParseNumber(Argument).value_or(0);
        if (n < 0)
            return Failed("line index " + DecimalText(n) + " lies outside \"" + FileName + "\"");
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
                } else if (count > 0) {
                    Out.Drop(held);
                }
                held = std::move(**line);
                ++count;
            }
            if (count == 0)
                return Failed("cannot delete line " + DecimalText(n) + " of \"" + FileName +
                              "\", which has no lines");
            if (count - 1 > std::size_t(n))
                return Out.Put(held);
            Out.Drop(held);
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
            if (match) {
                Out.Drop(**line);
            } else if (auto s = Out.Put(**line); !s) {
                return s;
            }
        }
    });
}

Status TCommandExecutor::MakeDirectory(const std::string& Path) {
    auto dir = Target(Path);
    if (!dir)
        return dir.error();
    if (FFs.IsDirectory(*dir)) {
        const auto dropped = DirToDrop(*dir);
        if (FRecording && dropped != FDirsToDrop.end()) {
            FDirsToDrop.erase(dropped);
            FChanges.push_back(DirChange(ModChangeKind::DirCreated, Relative(*dir)));
        }
        return Success();
    }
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
    if (auto s = FFs.MakeDir(*dir); !s)
        return s;
    if (FRecording)
        FChanges.push_back(DirChange(ModChangeKind::DirCreated, Relative(*dir)));
    return Success();
}

Status TCommandExecutor::RemoveEmptyDirectory(const std::string& Path) {
    auto dir = Target(Path);
    if (!dir)
        return dir.error();
    if (!FFs.IsDirectory(*dir) || !FFs.IsEmptyDirectory(*dir))
        return Success();
    if (auto s = FJournal.Add({JournalKind::RemovedDir, *dir, {}, {}, 0}); !s)
        return s;
    if (auto s = FFs.RemoveDir(*dir); !s)
        return s;
    if (FRecording)
        FChanges.push_back(DirChange(ModChangeKind::DirRemoved, Relative(*dir)));
    return Success();
}

} // namespace detail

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

namespace {

using detail::TCommandExecutor;

// Takes the game directory's lock, puts back what an interrupted run left and reads the records
// of the installed mods: what every run does before it changes anything. False, with Result
// saying why, when the run cannot go on.
bool BeginRun(ExecResult& Result, TCommandExecutor& Executor, const std::string& GameDir,
              FileSystem& Fs, std::unique_ptr<DirectoryLock>& Lock) {
    Result.Ok = false;
    // One installation at a time: a second one would take the first one's live journal for an
    // interrupted run and undo it under its feet.
    auto lock = Fs.LockDirectory(GameDir);
    if (!lock) {
        Result.Reason = lock.error().message;
        return false;
    }
    Lock = std::move(*lock);
    // A run that was killed half-way left its journal: put the game back as it was first.
    const TJournal::Recovery recovery = TJournal::Recover(Fs, GameDir);
    Result.RecoveredInterruptedRun = recovery.Found && !recovery.Foreign;
    Result.InterruptedRunUndone = recovery.Undone && recovery.Problems.empty();
    if (recovery.Foreign) {
        Result.Reason = recovery.Problems;
        return false;
    }
    if (!recovery.Problems.empty()) {
        Result.Reason = "an earlier installation was interrupted and could not be undone";
        Result.UndoProblems = recovery.Problems;
        return false;
    }
    if (Status s = Executor.LoadRecords(); !s) {
        Result.Reason = s.error().message;
        return false;
    }
    Result.Ok = true;
    return true;
}

bool Fail(ExecResult& Result, TCommandExecutor& Executor, std::string Reason) {
    Result.Ok = false;
    Result.Reason = std::move(Reason);
    Result.UndoProblems = Executor.Undo();
    return false;
}

} // namespace

ExecResult RunCommands(const PackageState& Package, const std::string& GameDir, FileSystem& Fs,
                       const ExecProgressFn& Progress) {
    ExecResult result;
    std::unique_ptr<DirectoryLock> lock;
    TCommandExecutor executor(&Package, GameDir, Fs);
    if (!BeginRun(result, executor, GameDir, Fs, lock))
        return result;
    // Installed again: the version there goes first, in the same run, so that a failure leaves
    // it as it was.
    // Mods without a name are told apart by nothing: each is kept as one of its own.
    if (const int old = Package.ModName.empty()
                            ? -1
                            : executor.FindRecord(CodePageToUtf8(Package.ModName, Package.CodePage));
        old >= 0) {
        if (Status s = executor.RemoveRecord(static_cast<std::size_t>(old)); !s) {
            Fail(result, executor,
                 "cannot take out the version installed already: " + s.error().message);
            return result;
        }
    }
    executor.FRecording = true;
    const std::size_t count = Package.CommandList.size();
    // A new file's line may fail later, when its batch is renamed into place.
    const auto failLine = [&](const Status& S) {
        const std::size_t at = executor.FFailedLine ? executor.FFailedLine : executor.FLine;
        result.LineNumber = static_cast<int>(at);
        result.CompiledLine = CodePageToUtf8(Package.CommandList[at - 1], Package.CodePage);
        Fail(result, executor, S.error().message);
        return result;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (Progress)
            Progress(i, count);
        const std::string& line = Package.CommandList[i];
        const std::string field1 = ExtractField(line, kFieldSeparator, 1, false);
        const std::string rest = ExtractField(line, kFieldSeparator, 2, true);
        executor.FLine = i + 1;
        if (Status s = executor.RunLine(field1, rest); !s)
            return failLine(s);
    }
    ModRecord installed;
    installed.Name = Package.ModName;
    installed.Author = Package.AuthorName;
    installed.CodePage = Package.CodePage;
    installed.InstalledAt = Fs.Now();
    installed.Changes = std::move(executor.FChanges);
    if (Status s = executor.Finish(&installed); !s) {
        if (executor.FFailedLine)
            return failLine(s);
        Fail(result, executor, "cannot finish the installation: " + s.error().message);
        return result;
    }
    result.Notes = std::move(executor.FNotes);
    if (Progress)
        Progress(count, count);
    return result;
}

ExecResult RemoveMod(const std::string& NameUtf8, const std::string& GameDir, FileSystem& Fs) {
    ExecResult result;
    std::unique_ptr<DirectoryLock> lock;
    TCommandExecutor executor(nullptr, GameDir, Fs);
    if (!BeginRun(result, executor, GameDir, Fs, lock))
        return result;
    const int index = executor.FindRecord(NameUtf8);
    if (index < 0) {
        result.Ok = false;
        result.NotInstalled = true;
        result.Reason = "\"" + NameUtf8 + "\" is not installed in this game directory.";
        return result;
    }
    Status s = executor.RemoveRecord(static_cast<std::size_t>(index));
    if (s)
        s = executor.Finish(nullptr);
    if (!s) {
        Fail(result, executor, s.error().message);
        return result;
    }
    result.Notes = std::move(executor.FNotes);
    return result;
}

} // namespace pellix
