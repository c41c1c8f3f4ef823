#include "authoring/core/Builder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "authoring/core/DefaultIcon.h"
#include "authoring/core/EmbeddedRuntime.h"
#include "authoring/core/IconFile.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptCompiler.h"
#include "common/Encoding.h"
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

// The block the package's files are read into: uninitialised, touched once by the reads and once
// by the write. Filled page by page it costs a fault per 4 KB, 25,600 for a hundred megabytes; on
// Linux it is mapped directly and asks for huge pages, so the same block takes some fifty.
class ContentsBlock {
public:
    explicit ContentsBlock(std::size_t Size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (Size >= kHugePage) {
            // Over-allocate by one huge page so the block can start on a huge-page boundary.
            mapped_ = Size + kHugePage;
            void* p = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED) {
                base_ = p;
                const auto at = reinterpret_cast<std::uintptr_t>(p);
                data_ = static_cast<std::uint8_t*>(p) + ((kHugePage - at % kHugePage) % kHugePage);
                madvise(data_, Size, MADV_HUGEPAGE); // only a hint: plain pages work as well
                return;
            }
            mapped_ = 0;
        }
#endif
        owned_.reset(new std::uint8_t[Size]);
        data_ = owned_.get();
    }
    ~ContentsBlock() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (base_) munmap(base_, mapped_);
#endif
    }
    ContentsBlock(const ContentsBlock&) = delete;
    ContentsBlock& operator=(const ContentsBlock&) = delete;

    std::uint8_t* Data() const { return data_; }

private:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    std::unique_ptr<std::uint8_t[]> owned_;
    void* base_ = nullptr;
    std::size_t mapped_ = 0;
    std::uint8_t* data_ = nullptr;
};

std::shared_ptr<const Bytes> SharedBytes(std::string_view Text) {
    return std::make_shared<const Bytes>(Text.begin(), Text.end());
}

std::string PathText(const std::filesystem::path& Path) { return Path.string(); }

// Reads exactly Size bytes from the start of the file into Out.
Status ReadExactly(const std::string& Path, std::uint8_t* Out, std::size_t Size) {
    std::FILE* f = std::fopen(Path.c_str(), "rb");
    if (!f)
        return MakeError(ErrorKind::Io,
                         "Cannot open file \"" + Path + "\": " + std::strerror(errno));
    std::size_t got = Size == 0 ? 0 : std::fread(Out, 1, Size, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return MakeError(ErrorKind::Io, "Cannot read file \"" + Path + "\"");
    if (got < Size)
        return MakeError(ErrorKind::Io, "File \"" + Path + "\" holds " + std::to_string(got) +
                                            " bytes, fewer than the " + std::to_string(Size) +
                                            " recorded in the project; it was changed since it "
                                            "was added. Open the project again to measure it anew.");
    return Success();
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

Result<BuildOutput> BuildInstaller(const BuildInput& Input, BuildReporter& Reporter) {
    // Step 1.
    Reporter.ProcessMessages();
    Reporter.AddStatus(BuildText::Started);
    Gauge gauge(Reporter);
    gauge.Set(0);

    // Step 2.
    const std::string codeText = LinesToText(Input.CodeLines);
    gauge.SetMaximum(static_cast<std::int64_t>(codeText.size() + Input.Files.size() +
                                               Input.ModInfo.size()));
    Reporter.Pause(400);

    // A size of 10,000,000 or more takes eight digits, and the installer would then cut every
    // later size in the list wrongly; refuse before reading anything.
    std::uint64_t total = 0;
    for (std::size_t n = 0; n < Input.Files.size(); ++n) {
        const BuildFile& file = Input.Files[n];
        if (file.FileSize < 0 || static_cast<std::uint32_t>(file.FileSize) > kMaxPackagedFileSize)
            return Refuse("File " + std::to_string(n) + " \"" + file.FileName + "\" is " +
                          std::to_string(file.FileSize) +
                          " bytes; an installer can carry files of at most 9,999,999 bytes.");
        total += static_cast<std::uint32_t>(file.FileSize);
    }

    // The package's text is settled before any file is read: a name or script line the package
    // cannot hold stops the build at once, and DATA01 and DATA02 are known, so the checksum can
    // run over each file while its bytes are still in the cache.
    std::vector<std::string> names;
    std::string sizeText;
    for (std::size_t n = 0; n < Input.Files.size(); ++n) {
        auto name = ToPackageText(BareFileName(Input.Files[n].FileName),
                                  "File " + std::to_string(n) + " \"" + Input.Files[n].FileName + "\"",
                                  Input.CodePage);
        if (!name) return name.error();
        names.push_back(std::move(*name));
        sizeText += SizeGroup(static_cast<std::uint32_t>(Input.Files[n].FileSize));
    }
    auto compiled = CompileScript(Input, names);
    if (!compiled) return compiled.error();
    LineList script = std::move(compiled->Lines);
    if (LinesToText(script).empty()) script = {std::string(kEmptyScriptLine)};
    const std::string data01 = MakeTextResource(script, PackageKey);
    const std::string data02 = MakeTextResource(LineList{sizeText}, PackageKey);
    std::uint32_t crc = Crc32(data02, Crc32(data01, 0));

    // Step 3: exactly the recorded number of bytes of every file, in package order. A file that
    // grew is cut to its recorded size; one that shrank stops the build before any output exists.
    // Read straight into one uninitialised block: the bytes are touched once here and once when
    // the installer is written, never copied in between.
    const std::size_t contentsSize = total == 0 ? 1 : static_cast<std::size_t>(total);
    ContentsBlock block(contentsSize);
    std::uint8_t* const contents = block.Data();
    std::size_t at = 0;
    for (std::size_t n = 0; n < Input.Files.size(); ++n) {
        Reporter.ProcessMessages();
        const BuildFile& file = Input.Files[n];
        const auto size = static_cast<std::uint32_t>(file.FileSize);
        if (auto read = ReadExactly(file.FileName, contents + at, size); !read)
            return read.error();
        crc = Crc32(std::span<const std::uint8_t>(contents + at, size), crc);
        at += size;
        gauge.Set(static_cast<std::int64_t>(n));
    }
    // Windows cannot hold an empty resource (an update with no data deletes it), and the
    // installer needs DATA03 to exist; a byte past the last file is never read.
    if (total == 0) {
        contents[0] = 0;
        crc = Crc32(std::span<const std::uint8_t>(contents, 1), crc);
    }
    const std::span<const std::uint8_t> contentsBytes(contents, contentsSize);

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
    BuildOutput output;
    for (const auto& warning : compiled->Warnings) {
        Reporter.AddStatus(warning);
        output.Warnings.push_back(warning);
    }
    gauge.Raise(static_cast<std::int64_t>(data01.size() - 2));
    gauge.Flush();
    if (auto s = session.Add(kRtRcData, kResScript, kLangNeutral, SharedBytes(data01)); !s)
        return s.error();

    // Step 8.
    output.ModName = Input.ModName.empty() ? " " : Input.ModName;
    output.AuthorName = Input.AuthorName.empty() ? " " : Input.AuthorName;
    const std::string infoText = ModInfoPackageText(Input.ModInfo, output.ModName, output.AuthorName);
    {
        LineList infoLines = LinesFromText(Input.ModInfo);
        for (std::size_t i = 0; i < infoLines.size(); ++i) {
            if (auto ok = ToPackageText(infoLines[i], "Mod information line " + std::to_string(i + 1),
                                        Input.CodePage);
                !ok)
                return ok.error();
        }
        for (auto [text, place] : {std::pair{&output.ModName, "Mod name"},
                                   std::pair{&output.AuthorName, "Author name"}}) {
            if (auto ok = ToPackageText(*text, place, Input.CodePage); !ok) return ok.error();
        }
    }
    auto infoAnsi = Utf8ToCodePage(infoText, Input.CodePage);
    if (!infoAnsi) return Refuse("Mod information, " + infoAnsi.error().message);
    const std::string data04 = MakeTextResourceFromText(*infoAnsi, PackageKey, gauge.ByteCounter());
    gauge.Flush();
    if (auto s = session.Add(kRtRcData, kResModInfo, kLangNeutral, SharedBytes(data04)); !s)
        return s.error();
    // The information box keeps its lines and ends with a line break afterwards.
    output.ModInfo = Input.ModInfo.empty() ? std::string() : LinesToText(LinesFromText(Input.ModInfo));

    // Step 9.
    Reporter.AddStatus(BuildText::VerifyingSizes);
    if (auto s = session.Add(kRtRcData, kResSizes, kLangNeutral, SharedBytes(data02)); !s)
        return s.error();

    // Step 10.
    Reporter.AddStatus(BuildText::VerifyingNames);
    const std::string data05 = MakeTextResource(names, PackageKey);
    if (auto s = session.Add(kRtRcData, kResNames, kLangNeutral, SharedBytes(data05)); !s)
        return s.error();

    // Step 11.
    Reporter.AddStatus(BuildText::BuildingFiles);
    if (auto s = session.AddBorrowed(kRtRcData, kResContents, kLangNeutral, contentsBytes); !s)
        return s.error();

    // Step 12: the title picture without its 14-byte file header.
    std::error_code ec;
    if (Input.TitleImagePath != kNoTitleImage && Input.TitleImageSize != 0 &&
        std::filesystem::is_regular_file(Input.TitleImagePath, ec)) {
        auto title = pe::ReadFileBytes(Input.TitleImagePath);
        if (!title) return title.error();
        if (title->size() > 14) {
            auto dib = std::make_shared<const Bytes>(title->begin() + 14, title->end());
            if (auto s = session.Add(kRtBitmap, kResTitle, kLangNeutral, dib); !s) return s.error();
        }
    }

    // Step 13: the icon, in the language of the runtime's own icon group.
    {
        const auto fallback = DefaultIconFile();
        TIconFile icon = TIconFile::FromBytes(Input.IconFile.empty()
                                                  ? Bytes(fallback.begin(), fallback.end())
                                                  : Input.IconFile);
        if (auto s = ReplaceIconResources(session.Update(), icon, kResIcon); !s)
            return MakeError(s.error().kind, "Could not replace the icon: " + s.error().message);
    }

    // The checksum the installer verifies before it trusts the package.
    {
        for (const std::string* part : {&data04, &data05}) crc = Crc32(*part, crc);
        if (auto s = session.Add(kRtRcData, kResChecksum, kLangNeutral, SharedBytes(Crc32Text(crc))); !s)
            return s.error();
    }

    if (auto written = session.Update().EndToFile(Input.OutputFileName); !written)
        return MakeError(written.error().kind, "Could not write \"" + PathText(Input.OutputFileName) +
                                                   "\": " + written.error().message);

    // Step 14.
    if (gauge.Maximum() == 0) gauge.SetMaximum(1);
    gauge.Set(gauge.Maximum());
    Reporter.AddStatus(BuildText::Done);
    return output;
}

} // namespace pellix
