#include "authoring/core/Builder.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "authoring/core/DefaultIcon.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "authoring/core/IconFile.h"
#include "authoring/core/Packer.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptCompiler.h"
#include "common/Encoding.h"
#include "common/HostPath.h"
#include "common/Package.h"
#include "common/pe/Pe.h"

namespace pellix {
namespace {

// The gauge of a build: the scrambler raises it byte by byte, never beyond its maximum. Only
// visible changes reach the reporter, so scrambling a long text does not flood a window.
class Gauge {
public:
    explicit Gauge(BuildReporter& Reporter) : reporter_(Reporter) {}

    void SetMaximum(std::int64_t Max) {
        max_ = Max;
        step_ = std::max<std::int64_t>(1, Max / 200);
        reporter_.SetMaximum(Max);
    }
    void Set(std::int64_t Position) {
        position_ = std::min(Position, max_);
        shown_ = position_;
        reporter_.SetProgress(position_);
    }
    void Raise(std::int64_t By) {
        position_ = std::min(position_ + By, max_);
        if (position_ - shown_ >= step_ || position_ == max_) Set(position_);
    }
    void Flush() {
        if (shown_ != position_) Set(position_);
    }
    std::int64_t Maximum() const { return max_; }

    // A scrambler gauge that raises this one by one for every byte.
    ProgressFn ByteCounter() {
        return [this, done = std::size_t{0}](std::size_t BytesDone) mutable {
            Raise(static_cast<std::int64_t>(BytesDone - done));
            done = BytesDone;
        };
    }

private:
    BuildReporter& reporter_;
    std::int64_t max_ = 0, position_ = 0, shown_ = 0, step_ = 1;
};

std::shared_ptr<const Bytes> SharedBytes(std::string_view Text) {
    return std::make_shared<const Bytes>(Text.begin(), Text.end());
}

// One project file as the build read it. Its identity when it is opened must hold once it has
// been read, so a file that changes meanwhile is refused instead of packaged half old, half new.
struct SourceStamp {
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::uint64_t Inode = 0;
    bool operator==(const SourceStamp&) const = default;
};

constexpr std::size_t kBlockSize = std::size_t(1) << 20;

#if !defined(_WIN32)
class SourceFile {
public:
    ~SourceFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    Status Open(const std::string& Path) {
        path_ = Path;
        fd_ = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return MakeError(ErrorKind::Io, "Cannot open file \"" + Path + "\": " + std::strerror(errno));
#ifdef POSIX_FADV_SEQUENTIAL
        (void)posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
        return Success();
    }
    Result<SourceStamp> Stamp() const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return MakeError(ErrorKind::Io, "Cannot measure file \"" + path_ + "\"");
        if (!S_ISREG(st.st_mode)) return MakeError(ErrorKind::Io, "\"" + path_ + "\" is not a regular file");
        return SourceStamp{static_cast<std::uint64_t>(st.st_size),
                           std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                           static_cast<std::uint64_t>(st.st_ino)};
    }
    // Fewer bytes than asked only at the end of the file.
    Result<std::size_t> Read(std::uint8_t* Out, std::size_t Size) {
        std::size_t got = 0;
        while (got < Size) {
            const ssize_t n = ::read(fd_, Out + got, Size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return MakeError(ErrorKind::Io, "Cannot read file \"" + path_ + "\": " + std::strerror(errno));
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return got;
    }
    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};
#else
class SourceFile {
public:
    ~SourceFile() {
        if (f_) std::fclose(f_);
    }
    Status Open(const std::string& Path) {
        path_ = Path;
        f_ = OpenHostFile(HostPath(Path), "rb");
        if (!f_) return MakeError(ErrorKind::Io, "Cannot open file \"" + Path + "\": " + std::strerror(errno));
        return Success();
    }
    Result<SourceStamp> Stamp() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(HostPath(path_), ec);
        const auto time = std::filesystem::last_write_time(HostPath(path_), ec);
        if (ec) return MakeError(ErrorKind::Io, "Cannot measure file \"" + path_ + "\"");
        return SourceStamp{size, static_cast<std::int64_t>(time.time_since_epoch().count()), 0};
    }
    Result<std::size_t> Read(std::uint8_t* Out, std::size_t Size) {
        const std::size_t got = std::fread(Out, 1, Size, f_);
        if (std::ferror(f_)) return MakeError(ErrorKind::Io, "Cannot read file \"" + path_ + "\"");
        return got;
    }
    const std::string& Path() const { return path_; }

private:
    std::FILE* f_ = nullptr;
    std::string path_;
};
#endif

std::string ChangedWhileBuilding(std::size_t N, const std::string& Path) {
    return "File " + std::to_string(N) + " \"" + Path +
           "\" changed while the installer was being built; nothing was written. Build again "
           "once it is complete.";
}

struct MeasuredFile {
    std::string Path;
    std::uint64_t Size = 0; // as measured before any file is read
    SourceStamp Stamp;
    std::uint32_t Crc = 0; // of the file alone
};

// Reads Source's Size bytes in blocks, handing each to Use; the file must keep the identity it
// had when it was opened, with the size the build measured.
Status ReadWhole(SourceFile& Source, std::uint64_t Size, std::size_t N, std::vector<std::uint8_t>& Block,
                 const std::function<Status(std::span<const std::uint8_t>)>& Use, SourceStamp& Stamp) {
    auto stamp = Source.Stamp();
    if (!stamp) return stamp.error();
    if (stamp->Size != Size) return MakeError(ErrorKind::Io, ChangedWhileBuilding(N, Source.Path()));
    std::uint64_t got = 0;
    while (got < Size) {
        auto read = Source.Read(Block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(Size - got, Block.size())));
        if (!read) return read.error();
        if (*read == 0) break;
        if (auto s = Use(std::span<const std::uint8_t>(Block.data(), *read)); !s) return s;
        got += *read;
    }
    auto after = Source.Stamp();
    if (got != Size || !after || !(*after == *stamp)) return MakeError(ErrorKind::Io, ChangedWhileBuilding(N, Source.Path()));
    Stamp = *stamp;
    return Success();
}

// The packaged files' contents, read once when the installer is written: each block is summed
// and written on the same read. The sums go into bytes the package keeps before the contents
// (the files' own sums in the locator, the package's checksum): Summed fills them in once every
// file is written, and the image around the contents is written after this.
class ContentsStream final : public pe::StreamedData {
public:
    ContentsStream(std::vector<MeasuredFile>& Files, std::uint64_t Total, bool Chained, std::uint32_t CrcBefore,
                   std::function<void(std::uint64_t)> Progress, std::function<void(std::uint32_t)> Summed)
        : files_(&Files), total_(Total), chained_(Chained), crcBefore_(CrcBefore), progress_(std::move(Progress)),
          summed_(std::move(Summed)) {}
    std::uint64_t Size() const override { return total_; }
    Status WriteTo(std::FILE* Out) const override {
        std::vector<std::uint8_t> block(kBlockSize);
        std::uint32_t crc = crcBefore_;
        std::uint64_t before = 0;
        for (std::size_t n = 0; n < files_->size(); ++n) {
            MeasuredFile& file = (*files_)[n];
            SourceFile source;
            if (auto s = source.Open(file.Path); !s) return s;
            std::uint32_t own = 0;
            std::uint64_t done = 0;
            auto copy = [&](std::span<const std::uint8_t> Block) -> Status {
                if (chained_) crc = Crc32(Block, crc);
                else own = Crc32(Block, own);
                if (std::fwrite(Block.data(), 1, Block.size(), Out) != Block.size())
                    return MakeError(ErrorKind::Io, "cannot write the installer");
                done += Block.size();
                progress_(before + done);
                return Success();
            };
            if (auto s = ReadWhole(source, file.Size, n, block, copy, file.Stamp); !s) return s;
            file.Crc = own;
            before += file.Size;
        }
        summed_(crc);
        return Success();
    }

private:
    std::vector<MeasuredFile>* files_;
    std::uint64_t total_;
    bool chained_;
    std::uint32_t crcBefore_;
    std::function<void(std::uint64_t)> progress_;
    std::function<void(std::uint32_t)> summed_;
};

// A packaged file read for packing: the file must keep the identity and size it had when the
// build measured it; its CRC-32 is summed on the way.
class FileForPacking final : public PackReader {
public:
    FileForPacking(MeasuredFile& File, std::size_t N) : file_(File), n_(N) {}
    Status Open() {
        if (auto s = source_.Open(file_.Path); !s) return s;
        auto stamp = source_.Stamp();
        if (!stamp) return stamp.error();
        if (stamp->Size != file_.Size) return MakeError(ErrorKind::Io, ChangedWhileBuilding(n_, file_.Path));
        stamp_ = *stamp;
        return Success();
    }
    Result<std::size_t> Read(std::span<std::uint8_t> Out) override {
        if (got_ == file_.Size) {
            auto after = source_.Stamp();
            if (!after || !(*after == stamp_)) return MakeError(ErrorKind::Io, ChangedWhileBuilding(n_, file_.Path));
            file_.Crc = crc_;
            file_.Stamp = stamp_;
            return std::size_t(0);
        }
        auto read = source_.Read(Out.data(), static_cast<std::size_t>(std::min<std::uint64_t>(Out.size(), file_.Size - got_)));
        if (!read) return read.error();
        if (*read == 0) return MakeError(ErrorKind::Io, ChangedWhileBuilding(n_, file_.Path));
        crc_ = Crc32(std::span<const std::uint8_t>(Out.data(), *read), crc_);
        got_ += *read;
        return *read;
    }

private:
    MeasuredFile& file_;
    std::size_t n_;
    SourceFile source_;
    SourceStamp stamp_;
    std::uint64_t got_ = 0;
    std::uint32_t crc_ = 0;
};

// The order in which the script first copies each file (by its addFile lines); files it never
// copies come after, in package order.
std::vector<std::size_t> FirstUses(const LineList& Script, std::size_t Count) {
    std::vector<std::size_t> rank(Count, std::size_t(-1));
    std::size_t next = 0;
    for (const auto& line : Script) {
        const CompiledLineParts parts = SplitCompiledLine(line);
        if (parts.opcode.empty() || parts.opcode[0] != '0' || parts.fields.size() < 2) continue;
        std::size_t index = 0;
        bool digits = !parts.fields[1].empty();
        for (char c : parts.fields[1]) {
            if (c < '0' || c > '9' || index > Count) { digits = false; break; }
            index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (digits && index < Count && rank[index] == std::size_t(-1)) rank[index] = next++;
    }
    for (auto& r : rank)
        if (r == std::size_t(-1)) r = next++;
    return rank;
}

// Step 3 of a compressed package: each file's kind judged from its start, the streams planned,
// then every file read once and packed into spools beside the output, the streams side by side.
// Offsets gets where each file lies in the unpacked streams.
Result<std::unique_ptr<ContentsPacker>> PackContents(const BuildInput& Input, const LineList& Script,
                                                     std::vector<MeasuredFile>& Measured, BuildReporter& Reporter,
                                                     Gauge& Progress, std::vector<std::uint64_t>& Offsets) {
    const std::vector<std::size_t> firstUse = FirstUses(Script, Measured.size());
    std::vector<PackItem> items(Measured.size());
    std::vector<std::uint8_t> sample(kPackSampleSize);
    for (std::size_t n = 0; n < Measured.size(); ++n) {
        Reporter.ProcessMessages();
        items[n].Size = Measured[n].Size;
        items[n].Name = BareFileName(Input.Files[n].FileName);
        items[n].FirstUse = firstUse[n];
        if (Measured[n].Size == 0) continue;
        SourceFile source;
        if (auto s = source.Open(Measured[n].Path); !s) return s.error();
        auto got = source.Read(sample.data(), static_cast<std::size_t>(std::min<std::uint64_t>(sample.size(), Measured[n].Size)));
        if (!got) return got.error();
        items[n].Kind = PackKindOf(std::span<const std::uint8_t>(sample.data(), *got));
    }
    std::vector<PackStreamPlan> plan = PlanStreams(items);
    Offsets = FileOffsets(plan, items);
    std::filesystem::path spool = Input.OutputFileName;
    spool += ".pellix-packing";
    auto packer = ContentsPacker::Create(spool, std::move(plan));
    if (!packer) return packer.error();
    const OpenForPacking open = [&](std::size_t N) -> Result<std::unique_ptr<PackReader>> {
        auto file = std::make_unique<FileForPacking>(Measured[N], N);
        if (auto s = file->Open(); !s) return s.error();
        return std::unique_ptr<PackReader>(std::move(file));
    };
    std::uint64_t shown = 0;
    const auto progress = [&](std::uint64_t Read) {
        Progress.Raise(static_cast<std::int64_t>(Read - shown));
        shown = Read;
        Reporter.ProcessMessages();
    };
    if (auto s = (*packer)->Run(open, progress); !s) return s.error();
    return packer;
}

Error Refuse(std::string Message) { return MakeError(ErrorKind::Refused, std::move(Message)); }

// The form of a host text in the project's code page, or an error naming the place.
Result<std::string> ToPackageText(std::string_view Text, const std::string& Place, CodePageNumber Page) {
    auto ansi = Utf8ToCodePage(Text, Page);
    if (!ansi) return Refuse(Place + ", " + ansi.error().message);
    return ansi;
}

struct CompiledScript {
    LineList Lines;
    std::vector<std::string> Warnings;
};

Result<CompiledScript> CompileScript(const BuildInput& Input, const std::vector<std::string>& Names) {
    CompiledScript out;
    const std::size_t fileCount = Input.Files.size();
    for (std::size_t i = 0; i < Input.CodeLines.size(); ++i) {
        const std::string& line = Input.CodeLines[i];
        // Compiling the host text gives the same fields as compiling its 8-bit form: the
        // compiler looks only at ASCII bytes (blanks, quotes, commas, digits, command words).
        LineOutcome outcome = CompileLine(line);
        if (!outcome.compiled) continue;
        const std::string place = "Script line " + std::to_string(i + 1);
        auto ansi = Utf8ToCodePage(*outcome.compiled, Input.CodePage);
        if (!ansi) {
            auto whole = Utf8ToCodePage(line, Input.CodePage);
            return Refuse(place + ", " + (whole ? ansi.error() : whole.error()).message);
        }
        CompiledLineParts parts = SplitCompiledLine(*ansi);
        if (!parts.opcode.empty() && parts.opcode[0] == '0' && parts.fields.size() >= 2) {
            const long long index = std::stoll(parts.fields[1]);
            if (index < 0 || static_cast<std::size_t>(index) >= fileCount) {
                out.Warnings.push_back(
                    "Warning: " + place + " adds file " + std::to_string(index) +
                    ", but the project " +
                    (fileCount == 0 ? std::string("has no files")
                                    : "has only files 0 to " + std::to_string(fileCount - 1)) +
                    "; the installer will fail on this line.");
            } else if (parts.opcode.size() >= 2 && parts.opcode[1] == '1' &&
                       Names[static_cast<std::size_t>(index)].size() > kMaxArchiveNameLength) {
                out.Warnings.push_back("Warning: " + place + " puts \"" +
                                       CodePageToUtf8(Names[static_cast<std::size_t>(index)], Input.CodePage) +
                                       "\" into an archive; the name is longer than " +
                                       std::to_string(kMaxArchiveNameLength) +
                                       " characters, and the game reads only the first " +
                                       std::to_string(kMaxArchiveNameLength) + ".");
            }
        }
        out.Lines.push_back(std::move(*ansi));
    }
    return out;
}

class Session {
public:
    explicit Session(pe::ResourceUpdate Update) : update_(std::move(Update)) {}

    Status Add(std::uint16_t Type, std::string_view Name, std::uint16_t Language,
               std::shared_ptr<const Bytes> Data) {
        auto done = update_.Update(pe::ResName(Type), pe::ResName(Name), Language, std::move(Data));
        if (!done)
            return MakeError(done.error().kind, "Could not add resource " + std::string(Name) +
                                                    ": " + done.error().message);
        return Success();
    }
    // The caller keeps Data alive until the session has written the file.
    Status AddBorrowed(std::uint16_t Type, std::string_view Name, std::uint16_t Language,
                       std::span<const std::uint8_t> Data) {
        auto done = update_.UpdateBorrowed(pe::ResName(Type), pe::ResName(Name), Language, Data);
        if (!done)
            return MakeError(done.error().kind, "Could not add resource " + std::string(Name) +
                                                    ": " + done.error().message);
        return Success();
    }
    Status AddStreamed(std::uint16_t Type, std::string_view Name, std::uint16_t Language,
                       std::shared_ptr<const pe::StreamedData> Data) {
        auto done = update_.UpdateStreamed(pe::ResName(Type), pe::ResName(Name), Language, std::move(Data));
        if (!done)
            return MakeError(done.error().kind, "Could not add resource " + std::string(Name) +
                                                    ": " + done.error().message);
        return Success();
    }
    pe::ResourceUpdate& Update() { return update_; }

private:
    pe::ResourceUpdate update_;
};

} // namespace

bool IsRuntimeMissing(const Error& E) { return E.message == BuildText::UnknownError; }

std::string BareFileName(std::string_view Path) {
    const std::size_t cut = Path.find_last_of("\\/:");
    return std::string(cut == std::string_view::npos ? Path : Path.substr(cut + 1));
}

std::string SizeGroup(std::uint32_t Size) {
    std::string digits = std::to_string(Size);
    if (digits.size() < kSizeDigits) digits.insert(0, kSizeDigits - digits.size(), '0');
    return digits;
}

std::string PackedStatus(const BuildOutput& Output) {
    auto grouped = [](std::uint64_t V) {
        std::string digits = std::to_string(V);
        for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
        return digits;
    };
    char tail[64];
    const double percent = Output.ContentsBytes ? 100.0 * double(Output.PackedBytes) / double(Output.ContentsBytes) : 100.0;
    std::snprintf(tail, sizeof tail, " (%.1f %%) in %.1f s.", percent, Output.PackSeconds);
    return "Packed " + grouped(Output.ContentsBytes) + " bytes into " + grouped(Output.PackedBytes) + tail;
}

std::string ModInfoPackageText(std::string_view ModInfo, std::string_view ModName,
                               std::string_view AuthorName) {
    const bool endsWithBreak = !ModInfo.empty() && (ModInfo.back() == '\n' || ModInfo.back() == '\r');
    LineList lines = LinesFromText(ModInfo);
    lines.emplace_back(ModName);
    lines.emplace_back(AuthorName);
    std::string text = LinesToText(lines);
    if (!endsWithBreak) text.resize(text.size() - 2);
    return text;
}

namespace {

// Every file as the build measured it.
struct MeasuredFiles {
    std::vector<MeasuredFile> Files;
    std::vector<std::uint64_t> Sizes;
    std::uint64_t Total = 0;
};

// Step 2, with every file measured anew: the installer carries each file as it is now, never cut
// to a size recorded earlier. A file whose size changed since it was added is a warning.
Result<MeasuredFiles> MeasureFiles(const BuildInput& Input, BuildReporter& Reporter, std::vector<std::string>& Warnings) {
    Reporter.AddStatus(BuildText::MeasuringFiles);
    MeasuredFiles out;
    out.Files.resize(Input.Files.size());
    out.Sizes.resize(Input.Files.size());
    for (std::size_t n = 0; n < Input.Files.size(); ++n) {
        const BuildFile& file = Input.Files[n];
        const std::string place = "File " + std::to_string(n) + " \"" + file.FileName + "\"";
        std::error_code ec;
        const HostFileStatus status = StatHostPath(HostPath(file.FileName), ec);
        if (ec) return MakeError(ErrorKind::Io, place + " cannot be measured: " + ec.message());
        if (status.Type == std::filesystem::file_type::not_found)
            return Refuse(place + " no longer exists; nothing was built.");
        if (status.Type != std::filesystem::file_type::regular)
            return Refuse(place + " is not a regular file; nothing was built.");
        const std::uint64_t size = status.Size;
        if (size > kMaxBigFileSize)
            return Refuse(place + " is " + std::to_string(size) +
                          " bytes; an installer can carry files of at most 4,294,967,295 bytes "
                          "(4 GiB - 1).");
        if (file.FileSize >= 0 && size != static_cast<std::uint64_t>(file.FileSize)) {
            std::string note = place + " is now " + std::to_string(size) + " bytes (" +
                               std::to_string(file.FileSize) +
                               " when it was added); the installer carries it as it is now.";
            Reporter.AddStatus(note);
            Warnings.push_back(std::move(note));
        }
        out.Files[n].Path = file.FileName;
        out.Files[n].Size = size;
        out.Sizes[n] = size;
        out.Total += size;
    }
    return out;
}

// The package's text, settled before any file is read: a name or script line the package cannot
// hold stops the build at once, and DATA01 and DATA02 are known, so the checksum can run over
// each file as it is read.
struct PackageTexts {
    std::vector<std::string> Names; // in the package's code page
    LineList Script;
    std::vector<std::string> Warnings; // the compiler's
    std::string Data01, Data02;
};

Result<PackageTexts> EncodeTexts(const BuildInput& Input, const std::vector<std::uint64_t>& Sizes, bool FirstForm) {
    PackageTexts out;
    std::string sizeText;
    for (std::size_t n = 0; n < Input.Files.size(); ++n) {
        auto name = ToPackageText(BareFileName(Input.Files[n].FileName),
                                  "File " + std::to_string(n) + " \"" + Input.Files[n].FileName + "\"",
                                  Input.CodePage);
        if (!name) return name.error();
        out.Names.push_back(std::move(*name));
        if (FirstForm) sizeText += SizeGroup(static_cast<std::uint32_t>(Sizes[n]));
    }
    auto compiled = CompileScript(Input, out.Names);
    if (!compiled) return compiled.error();
    out.Script = std::move(compiled->Lines);
    out.Warnings = std::move(compiled->Warnings);
    if (LinesToText(out.Script).empty()) out.Script = {std::string(kEmptyScriptLine)};
    out.Data01 = MakeTextResource(out.Script, PackageKey);
    if (FirstForm) out.Data02 = MakeTextResource(LineList{sizeText}, PackageKey);
    return out;
}

// Step 8's DATA04: the information box's text with the mod's name and author as its last two
// lines (a blank for an empty one, as the output records), scrambled; any text the package's code
// page cannot hold is refused, naming its place.
Result<std::string> EncodeModInfo(const BuildInput& Input, BuildOutput& Output, Gauge& Progress) {
    Output.ModName = Input.ModName.empty() ? " " : Input.ModName;
    Output.AuthorName = Input.AuthorName.empty() ? " " : Input.AuthorName;
    const std::string infoText = ModInfoPackageText(Input.ModInfo, Output.ModName, Output.AuthorName);
    LineList infoLines = LinesFromText(Input.ModInfo);
    for (std::size_t i = 0; i < infoLines.size(); ++i) {
        if (auto ok = ToPackageText(infoLines[i], "Mod information line " + std::to_string(i + 1), Input.CodePage); !ok)
            return ok.error();
    }
    for (auto [text, place] : {std::pair{&Output.ModName, "Mod name"}, std::pair{&Output.AuthorName, "Author name"}}) {
        if (auto ok = ToPackageText(*text, place, Input.CodePage); !ok) return ok.error();
    }
    auto infoAnsi = Utf8ToCodePage(infoText, Input.CodePage);
    if (!infoAnsi) return Refuse("Mod information, " + infoAnsi.error().message);
    return MakeTextResourceFromText(*infoAnsi, PackageKey, Progress.ByteCounter());
}

// Step 12: the title picture without its 14-byte file header; none when the project has none or
// its file is gone.
Status AddTitlePicture(const BuildInput& Input, Session& Output) {
    std::error_code ec;
    if (Input.TitleImagePath == kNoTitleImage || Input.TitleImageSize == 0 ||
        !std::filesystem::is_regular_file(HostPath(Input.TitleImagePath), ec))
        return Success();
    auto title = pe::ReadFileBytes(HostPath(Input.TitleImagePath));
    if (!title) return title.error();
    if (title->size() <= 14) return Success();
    auto dib = std::make_shared<const Bytes>(title->begin() + 14, title->end());
    return Output.Add(kRtBitmap, kResTitle, kLangNeutral, dib);
}

// Step 13: the icon, in the language of the runtime's own icon group.
Status AddIcon(const BuildInput& Input, Session& Output) {
    const auto fallback = DefaultIconFile();
    TIconFile icon = TIconFile::FromBytes(Input.IconFile.empty() ? Bytes(fallback.begin(), fallback.end()) : Input.IconFile);
    if (auto s = ReplaceIconResources(Output.Update(), icon, kResIcon); !s)
        return MakeError(s.error().kind, "Could not replace the icon: " + s.error().message);
    return Success();
}

} // namespace

Result<BuildOutput> BuildInstaller(const BuildInput& Input, BuildReporter& Reporter) {
    // Step 1.
    Reporter.ProcessMessages();
    Reporter.AddStatus(BuildText::Started);
    Gauge gauge(Reporter);
    gauge.Set(0);

    // Step 2.
    BuildOutput output;
    auto measuredFiles = MeasureFiles(Input, Reporter, output.Warnings);
    if (!measuredFiles) return measuredFiles.error();
    std::vector<MeasuredFile>& measured = measuredFiles->Files;
    const std::vector<std::uint64_t>& sizes = measuredFiles->Sizes;
    const std::uint64_t total = measuredFiles->Total;
    // A project that does not compress keeps the forms it always had.
    const bool packedForm = Input.Compress;
    const bool firstForm = !packedForm && UsesFirstForm(sizes);
    const std::string codeText = LinesToText(Input.CodeLines);
    // The gauge moves by bytes: the files are read once, then a compressed package copies its
    // spool (counted as the files' size again).
    gauge.SetMaximum(static_cast<std::int64_t>(codeText.size() + Input.ModInfo.size() + (packedForm ? 2 : 1) * total));
    Reporter.Pause(400);

    auto texts = EncodeTexts(Input, sizes, firstForm);
    if (!texts) return texts.error();
    const std::vector<std::string>& names = texts->Names;
    const LineList& script = texts->Script;
    const std::string& data01 = texts->Data01;
    const std::string& data02 = texts->Data02;
    std::uint32_t crc = firstForm ? Crc32(data02, Crc32(data01, 0)) : 0;

    // Step 3: every file is read once, in blocks, never held. An uncompressed package copies
    // and sums each block on the same read when the installer is written (ContentsStream). A
    // compressed one is packed on this read, into a spool beside the output. A file that changes
    // while it is read is refused.
    std::unique_ptr<ContentsPacker> packer;
    std::vector<std::uint64_t> packedOffsets;
    const auto packStart = std::chrono::steady_clock::now();
    if (packedForm) {
        auto made = PackContents(Input, script, measured, Reporter, gauge, packedOffsets);
        if (!made) return made.error();
        packer = std::move(*made);
    }
    if (packer) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - packStart).count();
        output.Compressed = true;
        output.ContentsBytes = total;
        output.PackedBytes = packer->Size();
        output.PackSeconds = seconds;
        Reporter.AddStatus(PackedStatus(output));
        // The copy into the installer is the spool's, smaller than the files.
        gauge.Raise(static_cast<std::int64_t>(total));
    }
    // Windows cannot hold an empty resource (an update with no data deletes it), and the
    // installer needs DATA03 to exist; a byte past the last file is never read.
    static const std::uint8_t kZero[1] = {0};
    if (firstForm && total == 0) crc = Crc32(std::span<const std::uint8_t>(kZero, 1), crc);
    // The locator of uncompressed contents after the image, with the files' sums as they stand.
    const auto contentsLocator = [&] {
        ContentsLocator locator;
        locator.Length = total;
        for (std::size_t n = 0, at = 0; n < measured.size(); at += sizes[n], ++n)
            locator.Files.push_back({at, sizes[n], measured[n].Crc});
        return EncodeLocator(locator);
    };
    // The locator and the checksum the installer verifies before it trusts the package: their
    // sizes are known now, their bytes once every file has been summed (settle).
    const auto locatorBytes = std::make_shared<Bytes>();
    const auto checksumBytes = std::make_shared<Bytes>(Crc32Text(0).size());
    std::function<void(std::uint32_t)> settle;
    std::int64_t copied = 0;
    const auto contents = std::make_shared<ContentsStream>(
        measured, total, firstForm, crc,
        [&](std::uint64_t Done) {
            gauge.Raise(static_cast<std::int64_t>(Done) - copied);
            copied = static_cast<std::int64_t>(Done);
        },
        [&](std::uint32_t ContentsCrc) { settle(ContentsCrc); });

    // Step 4.
    Reporter.Pause(100);

    // Step 5.
    const std::span<const std::uint8_t> runtime =
        Input.RuntimeImage ? *Input.RuntimeImage : EmbeddedRuntime();
    if (runtime.empty()) {
        Reporter.AddStatus(BuildText::UnknownError);
        gauge.Set(0);
        return MakeError(ErrorKind::Internal, std::string(BuildText::UnknownError));
    }

    // Step 6: every resource goes into one update session in memory; the output file is written
    // once at the end, so a build that stops part-way leaves no half-made installer behind.
    Reporter.AddStatus(BuildText::BuildingOutput);
    auto begun = pe::ResourceUpdate::Begin(Bytes(runtime.begin(), runtime.end()));
    if (!begun)
        return MakeError(begun.error().kind,
                         "The installer runtime cannot be used: " + begun.error().message);
    Session session(std::move(*begun));

    // Step 7: the script was compiled above; the gauge moves as if it were scrambled now.
    Reporter.AddStatus(BuildText::CompilingCode);
    for (const auto& warning : texts->Warnings) {
        Reporter.AddStatus(warning);
        output.Warnings.push_back(warning);
    }
    gauge.Raise(static_cast<std::int64_t>(data01.size() - 2));
    gauge.Flush();
    if (auto s = session.Add(kRtRcData, kResScript, kLangNeutral, SharedBytes(data01)); !s)
        return s.error();

    // Step 8.
    auto encodedInfo = EncodeModInfo(Input, output, gauge);
    if (!encodedInfo) return encodedInfo.error();
    const std::string& data04 = *encodedInfo;
    gauge.Flush();
    if (auto s = session.Add(kRtRcData, kResModInfo, kLangNeutral, SharedBytes(data04)); !s)
        return s.error();
    // The information box keeps its lines and ends with a line break afterwards.
    output.ModInfo = Input.ModInfo.empty() ? std::string() : LinesToText(LinesFromText(Input.ModInfo));

    // Step 9.
    Reporter.AddStatus(BuildText::VerifyingSizes);
    if (firstForm) {
        if (auto s = session.Add(kRtRcData, kResSizes, kLangNeutral, SharedBytes(data02)); !s)
            return s.error();
    }

    // Step 10.
    Reporter.AddStatus(BuildText::VerifyingNames);
    const std::string data05 = MakeTextResource(names, PackageKey);
    if (auto s = session.Add(kRtRcData, kResNames, kLangNeutral, SharedBytes(data05)); !s)
        return s.error();

    // Step 11.
    Reporter.AddStatus(BuildText::BuildingFiles);
    std::vector<pe::Piece> overlay;
    if (packer) {
        PackedLocator locator;
        locator.Length = packer->Size();
        locator.Streams = packer->Streams();
        for (std::size_t n = 0; n < measured.size(); ++n)
            locator.Files.push_back({sizes[n], measured[n].Crc, packedOffsets[n]});
        const std::string encoded = EncodePackedLocator(locator);
        locatorBytes->assign(encoded.begin(), encoded.end());
        if (auto s = session.Add(kRtRcData, kResPacked, kLangNeutral, locatorBytes); !s)
            return s.error();
        overlay.push_back({{}, packer.get()});
    } else if (!firstForm) {
        const std::string encoded = contentsLocator();
        locatorBytes->assign(encoded.begin(), encoded.end());
        if (auto s = session.Add(kRtRcData, kResLocator, kLangNeutral, locatorBytes); !s)
            return s.error();
        overlay.push_back({{}, contents.get()});
    } else if (total == 0) {
        if (auto s = session.AddBorrowed(kRtRcData, kResContents, kLangNeutral, kZero); !s)
            return s.error();
    } else if (auto s = session.AddStreamed(kRtRcData, kResContents, kLangNeutral, contents); !s) {
        return s.error();
    }

    // The code page, for an installer to show the texts right on any system. A Windows-1252
    // package says nothing, as it always did.
    const std::string data08 = Input.CodePage == kDefaultCodePage ? std::string() : std::to_string(Input.CodePage);
    if (!data08.empty()) {
        if (auto s = session.Add(kRtRcData, kResCodePage, kLangNeutral, SharedBytes(data08)); !s)
            return s.error();
    }

    // The releases the mod supports, for the installer to check before it changes anything. A
    // mod for any release says nothing, as every package before it.
    const std::string data10 = GameVersionSetText(Input.GameVersions);
    if (!data10.empty()) {
        if (auto s = session.Add(kRtRcData, kResGameVersions, kLangNeutral, SharedBytes(data10));
            !s)
            return s.error();
    }

    // Steps 12 and 13.
    if (auto s = AddTitlePicture(Input, session); !s) return s.error();
    if (auto s = AddIcon(Input, session); !s) return s.error();

    // The checksum the installer verifies before it trusts the package: in the first form it
    // runs on from the contents, in the others it covers the locator with the files' sums.
    settle = [&](std::uint32_t ContentsCrc) {
        std::uint32_t sum = ContentsCrc;
        if (firstForm) {
            for (const std::string* part : {&data04, &data05}) sum = Crc32(*part, sum);
        } else {
            if (!packer) {
                const std::string encoded = contentsLocator();
                std::copy(encoded.begin(), encoded.end(), locatorBytes->begin());
            }
            sum = 0;
            for (std::string_view part : {std::string_view(data01), std::string_view(data04), std::string_view(data05)})
                sum = Crc32(part, sum);
            sum = Crc32(*locatorBytes, sum);
        }
        if (!data08.empty()) sum = Crc32(data08, sum);
        if (!data10.empty())
            sum = Crc32(data10, sum);
        const std::string text = Crc32Text(sum);
        std::copy(text.begin(), text.end(), checksumBytes->begin());
    };
    if (auto s = session.Add(kRtRcData, kResChecksum, kLangNeutral, checksumBytes); !s) return s.error();
    // Without contents to stream, everything is summed already.
    if (packer || total == 0) settle(crc);

    if (auto written = session.Update().EndToFile(Input.OutputFileName, overlay); !written)
        return MakeError(written.error().kind, "Could not write \"" + PathUtf8(Input.OutputFileName) +
                                                   "\": " + written.error().message);

    // Step 14.
    if (gauge.Maximum() == 0) gauge.SetMaximum(1);
    gauge.Set(gauge.Maximum());
    Reporter.AddStatus(BuildText::Done);
    return output;
}

} // namespace pellix
