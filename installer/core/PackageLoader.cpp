#include "installer/core/PackageLoader.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "common/Encoding.h"
#include "common/Package.h"
#include "common/Text.h"
#include "installer/core/Unpack.h"

namespace pellix {
namespace {

std::string_view AsText(std::span<const std::uint8_t> Bytes) {
    return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()};
}

Error Invalid(std::string Message) {
    return MakeError(ErrorKind::Format, std::move(Message));
}

bool ParseHexCrc(std::string_view Text, std::uint32_t& Crc) {
    if (Text.size() != 8)
        return false;
    Crc = 0;
    for (char c : Text) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return false;
        Crc = (Crc << 4) | digit;
    }
    return true;
}

// A 7-digit group; a shorter last group counts as it stands.
bool ParseSizeGroup(std::string_view Group, std::int32_t& Size) {
    if (Group.empty())
        return false;
    Size = 0;
    for (char c : Group) {
        if (c < '0' || c > '9')
            return false;
        Size = Size * 10 + (c - '0');
    }
    return true;
}

// DATA06 over the given resources in order, when the package carries it.
Status CheckChecksum(const ResourceSource& Source, std::span<const std::span<const std::uint8_t>> Parts) {
    // A damaged or cut-off download must not install whatever bytes happen to be there.
    auto stored = Source.Find(kRtRcData, kResChecksum);
    if (!stored)
        return Success();
    std::uint32_t expected = 0;
    if (!ParseHexCrc(AsText(*stored), expected))
        return Invalid(std::string(kResChecksum) + " is not 8 hexadecimal digits");
    std::uint32_t crc = 0;
    for (const auto& p : Parts)
        crc = Crc32(AsText(p), crc);
    if (crc != expected)
        return Invalid("the package is damaged: CRC-32 " + Crc32Text(crc) + ", expected " +
                       Crc32Text(expected));
    return Success();
}

// The first form: 7-digit sizes in DATA02, the contents in DATA03.
Status LoadResourceForm(PackageState& State, const LineList& Names,
                        std::span<const std::uint8_t> Sizes, std::span<const std::uint8_t> Contents) {
    std::string sizes;
    for (const auto& line : UnscrambleText(AsText(Sizes), PackageKey))
        sizes += line;

    std::uint64_t total = 0;
    for (std::size_t at = 0, n = 0; at < sizes.size(); at += kSizeDigits, ++n) {
        std::string_view group = std::string_view(sizes).substr(at, kSizeDigits);
        TSizeRec rec;
        std::int32_t size = 0;
        if (!ParseSizeGroup(group, size))
            return Invalid("size " + DecimalText(n) + " in " + std::string(kResSizes) +
                           " is not a number");
        if (n >= Names.size())
            return Invalid(std::string(kResNames) + " names fewer files than " +
                           std::string(kResSizes) + " sizes");
        rec.FileSize = static_cast<std::uint32_t>(size);
        rec.FileIndex = static_cast<std::int32_t>(n);
        rec.FileName = Names[n];
        rec.Offset = total;
        total += rec.FileSize;
        State.FileTable.push_back(std::move(rec));
    }
    // Without this the executor would read past the contents for a package whose sizes lie.
    if (total > Contents.size())
        return Invalid("the file sizes add up to more than " + std::string(kResContents) +
                       " holds");
    State.FileDataStream = Contents;
    return Success();
}

// The installer file whose contents of Length bytes end it, or end where a signing tool's
// certificate table, appended after them, begins.
struct Overlay {
    const ContentReader* File = nullptr;
    std::uint64_t End = 0;
};
Result<Overlay> OverlayFile(const ResourceSource& Source, std::uint64_t Length) {
    const ContentReader* file = Source.File();
    if (!file)
        return Invalid("the package's contents lie outside its resources, and there is no file to read them from");
    std::uint8_t head[kPeHeadBytes] = {};
    const std::size_t headSize = static_cast<std::size_t>(std::min<std::uint64_t>(file->Size(), sizeof head));
    if (!file->ReadAt(0, std::span<std::uint8_t>(head, headSize)))
        return Invalid("the installer file cannot be read");
    const std::uint64_t end = ContentsEnd(std::span<const std::uint8_t>(head, headSize), file->Size(), Length);
    if (Length > end)
        return Invalid("the installer file is shorter than the contents it should hold; it was cut off");
    return Overlay{file, end};
}

// The files of a form whose contents end the installer file (the second and the compressed),
// each where its locator places it in the contents, unpacked.
template <class Locator>
Status PlaceAfterImage(const ResourceSource& Source, PackageState& State, const LineList& Names,
                       const Locator& Loc, std::string_view Resource, PackageForm Form) {
    if (Loc.Files.size() > Names.size())
        return Invalid(std::string(kResNames) + " names fewer files than " + std::string(Resource) + " locates");
    auto file = OverlayFile(Source, Loc.Length);
    if (!file)
        return file.error();
    for (std::size_t n = 0; n < Loc.Files.size(); ++n) {
        TSizeRec rec;
        rec.FileSize = static_cast<std::uint32_t>(Loc.Files[n].Size);
        rec.FileIndex = static_cast<std::int32_t>(n);
        rec.FileName = Names[n];
        rec.Offset = Loc.Files[n].Offset;
        rec.Crc = Loc.Files[n].Crc;
        rec.HasCrc = true;
        State.FileTable.push_back(std::move(rec));
    }
    State.Form = Form;
    State.ContentsFile = file->File;
    State.ContentsBase = file->End - Loc.Length;
    State.ContentsSize = Loc.Length;
    return Success();
}

// The second form: DATA07 locates the contents at the end of the installer file.
Status LoadOverlayForm(const ResourceSource& Source, PackageState& State, const LineList& Names,
                       std::span<const std::uint8_t> Locator) {
    ContentsLocator loc;
    std::string why;
    if (!DecodeLocator(Locator, loc, why))
        return Invalid(std::string(kResLocator) + " " + why);
    return PlaceAfterImage(Source, State, Names, loc, kResLocator, PackageForm::Overlay);
}

// The compressed form: DATA09 locates the packed blocks at the end of the installer file.
Status LoadPackedForm(const ResourceSource& Source, PackageState& State, const LineList& Names,
                      std::span<const std::uint8_t> Locator) {
    PackedLocator loc;
    std::string why;
    if (!DecodePackedLocator(Locator, loc, why))
        return Invalid(std::string(kResPacked) + " " + why);
    if (auto s = PlaceAfterImage(Source, State, Names, loc, kResPacked, PackageForm::Compressed); !s)
        return s;
    std::uint64_t packed = 0, unpacked = 0;
    // Version 1's blocks: the runtime's locator never holds any.
    if (kReadsPackedBlocks) {
        for (const auto& block : loc.Blocks) {
            State.Blocks.push_back({block, packed, unpacked});
            packed += block.PackedSize;
            unpacked += block.UnpackedSize;
        }
    }
    for (const auto& stream : loc.Streams) {
        State.Streams.push_back({stream, packed, unpacked});
        packed += stream.PackedSize;
        unpacked += stream.UnpackedSize;
    }
    return Success();
}

// A packaged file whose bytes are not what the package says, named as the player knows it.
Error DamagedFile(const PackageState& State, const TSizeRec& File, const std::string& Why) {
    return Invalid("packaged file " + DecimalText(File.FileIndex) + " \"" +
                   CodePageToUtf8(File.FileName, State.CodePage) + "\" is damaged: " + Why);
}

std::string Mismatch(std::uint32_t Got, std::uint32_t Expected) {
    return "CRC-32 " + Crc32Text(Got) + ", expected " + Crc32Text(Expected);
}

// Hands File on from the installer file at At, read through Block. Its last run is checked
// before it goes on, so a damaged file never reaches its target whole and the command fails
// before anything names it.
Status PutFromFile(const PackageState& State, const TSizeRec& File, std::uint64_t At,
                   std::span<std::uint8_t> Block, BlockSink& Sink) {
    std::uint32_t crc = 0;
    for (std::uint64_t done = 0; done < File.FileSize;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(Block.size(), File.FileSize - done));
        if (auto r = State.ContentsFile->ReadAt(At + done, Block.first(n)); !r)
            return r;
        crc = Crc32(std::span<const std::uint8_t>(Block.data(), n), crc);
        done += n;
        if (done == File.FileSize && crc != File.Crc)
            return DamagedFile(State, File, Mismatch(crc, File.Crc));
        if (auto r = Sink.Put(Block.first(n)); !r)
            return r;
    }
    return Success();
}

// Hands a file's runs on, in pieces of the copy block's size, so that progress moves as usual.
Status PutRuns(std::span<const std::uint8_t> Run, std::size_t Piece, BlockSink& Sink) {
    while (!Run.empty()) {
        const std::size_t n = Run.size() < Piece ? Run.size() : Piece;
        if (auto s = Sink.Put(Run.first(n)); !s)
            return s;
        Run = Run.subspan(n);
    }
    return Success();
}

// A file longer than its stream's ring, handed on as it is unpacked: its CRC-32 is checked
// before the last run goes on, as the second form checks its files.
struct LongFileRuns {
    const PackageState& State;
    const TSizeRec& File;
    BlockSink& Sink;
    std::size_t Piece;
    std::uint64_t Left;
    std::uint32_t Crc = 0;

    static Status Take(void* Context, std::span<const std::uint8_t> Run) {
        auto& self = *static_cast<LongFileRuns*>(Context);
        self.Crc = Crc32(Run, self.Crc);
        self.Left -= Run.size();
        if (self.Left == 0 && self.Crc != self.File.Crc)
            return DamagedFile(self.State, self.File, Mismatch(self.Crc, self.File.Crc));
        return PutRuns(Run, self.Piece, self.Sink);
    }
};

// The compressed form's packaged file, from its solid stream. An LZMA stream's packed bytes are
// all checked before anything unpacked from it is handed on; a file no longer than the stream's
// ring is unpacked whole into it and its own CRC-32 checked too before a byte of it goes on. A
// stored file is read twice: checked first, then handed on.
Status ReadSolidFile(const PackageState& State, const TSizeRec& File, std::span<std::uint8_t> Block,
                     BlockSink& Sink) {
    auto damaged = [&](const std::string& Why) { return DamagedFile(State, File, Why); };
    if (File.FileSize == 0)
        return File.Crc == 0 ? Success() : damaged(Mismatch(0, File.Crc));
    const auto& streams = State.Streams;
    std::size_t s = 0;
    while (s + 1 < streams.size() && streams[s + 1].UnpackedOffset <= File.Offset)
        ++s;
    if (s >= streams.size() || File.Offset < streams[s].UnpackedOffset ||
        File.Offset + File.FileSize > streams[s].UnpackedOffset + streams[s].Stream.UnpackedSize)
        return damaged("it lies outside the package's contents");
    const SolidStreamPlace& place = streams[s];
    const std::uint64_t from = File.Offset - place.UnpackedOffset, end = from + File.FileSize;
    const std::uint64_t packedAt = State.ContentsBase + place.PackedOffset;
    const ContentReader& contents = *State.ContentsFile;

    // Sums Size packed bytes from At, read through Block.
    auto sum = [&](std::uint64_t At, std::uint64_t Size, std::uint32_t& Crc) -> Status {
        for (std::uint64_t done = 0; done < Size;) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(Block.size(), Size - done));
            if (auto r = contents.ReadAt(At + done, Block.first(n)); !r)
                return r;
            Crc = Crc32(std::span<const std::uint8_t>(Block.data(), n), Crc);
            done += n;
        }
        return Success();
    };

    if (place.Stream.Method == BlockMethod::Stored) {
        std::uint32_t crc = 0;
        if (auto r = sum(packedAt + from, File.FileSize, crc); !r)
            return r;
        if (crc != File.Crc)
            return damaged(Mismatch(crc, File.Crc));
        // Read again to be handed on, and checked again in case the installer file changed.
        return PutFromFile(State, File, packedAt + from, Block, Sink);
    }

    SolidDecoders& solid = State.Solid;
    solid.Checked.resize(streams.size());
    solid.Decoders.resize(streams.size());
    if (!solid.Checked[s]) {
        std::uint32_t crc = 0;
        if (auto r = sum(packedAt, place.Stream.PackedSize, crc); !r)
            return r;
        if (crc != place.Stream.Crc)
            return damaged("a packed stream has " + Mismatch(crc, place.Stream.Crc));
        solid.Checked[s] = 1;
    }
    if (!solid.Decoders[s]) {
        auto decoder = std::unique_ptr<SolidDecoder>(new (std::nothrow) SolidDecoder);
        if (!decoder)
            return MakeError(ErrorKind::Io, "out of memory");
        if (auto r = decoder->Open(contents, packedAt, place.Stream); !r)
            return r.error().kind == ErrorKind::Format ? damaged(r.error().message) : r;
        solid.Decoders[s] = std::move(decoder);
    }
    SolidDecoder& decoder = *solid.Decoders[s];
    const bool whole = File.FileSize <= decoder.RingSize();
    // Back to the stream's start when the ring no longer holds the file's first byte, or, for a
    // file longer than the ring, when any of it was unpacked already.
    if (whole ? (from < decoder.Position() && !decoder.Holds(from)) : from < decoder.Position())
        decoder.Rewind();
    auto unpack = [&](std::uint64_t Until, SolidDecoder::RunFn Fresh, void* Context) -> Status {
        if (auto r = decoder.Advance(Until, Fresh, Context); !r) {
            // A failed decoder starts again next time rather than from a state it cannot trust.
            decoder.Rewind();
            return r.error().kind == ErrorKind::Format ? damaged(r.error().message) : r;
        }
        return Success();
    };
    if (!whole) {
        if (auto r = unpack(from, nullptr, nullptr); !r)
            return r;
        LongFileRuns runs{State, File, Sink, Block.size(), File.FileSize};
        return unpack(end, &LongFileRuns::Take, &runs);
    }
    if (decoder.Position() < end) {
        if (auto r = unpack(end, nullptr, nullptr); !r)
            return r;
    }
    std::span<const std::uint8_t> held[2];
    decoder.Held(from, File.FileSize, held);
    const std::uint32_t crc = Crc32(held[1], Crc32(held[0], 0));
    if (crc != File.Crc)
        return damaged(Mismatch(crc, File.Crc));
    for (const auto& run : held) {
        if (auto r = PutRuns(run, Block.size(), Sink); !r)
            return r;
    }
    return Success();
}

// The compressed form's packaged file from version 1's blocks: every block it touches has its
// packed bytes checked before any of them is unpacked, so a damaged block stops the copy before a
// byte of the file is handed on. Blocks are unpacked whole, one at a time, and the last one is
// kept: the next file usually lies in it.
Status ReadPackedFile(const PackageState& State, const TSizeRec& File, std::span<std::uint8_t> Block,
                      BlockSink& Sink) {
    if (!kReadsPackedBlocks || !State.Streams.empty() || State.Blocks.empty())
        return ReadSolidFile(State, File, Block, Sink);
    const auto& blocks = State.Blocks;
    UnpackedBlock& cache = State.Unpacked;
    const std::uint64_t end = File.Offset + File.FileSize;
    auto damaged = [&](const std::string& Why) { return DamagedFile(State, File, Why); };
    std::size_t first = 0;
    while (first < blocks.size() && blocks[first].UnpackedOffset + blocks[first].Block.UnpackedSize <= File.Offset)
        ++first;
    cache.Checked.resize(blocks.size());
    for (std::size_t b = first; b < blocks.size() && blocks[b].UnpackedOffset < end; ++b) {
        if (cache.Checked[b])
            continue;
        const PackedBlockPlace& place = blocks[b];
        std::uint32_t crc = 0;
        for (std::uint64_t done = 0; done < place.Block.PackedSize;) {
            const auto n = static_cast<std::size_t>(
                std::min<std::uint64_t>(Block.size(), place.Block.PackedSize - done));
            if (auto s = State.ContentsFile->ReadAt(State.ContentsBase + place.PackedOffset + done, Block.first(n)); !s)
                return s;
            crc = Crc32(std::span<const std::uint8_t>(Block.data(), n), crc);
            done += n;
        }
        if (crc != place.Block.Crc)
            return damaged("a packed block has " + Mismatch(crc, place.Block.Crc));
        cache.Checked[b] = 1;
    }

    std::uint32_t crc = 0;
    std::uint64_t at = File.Offset;
    for (std::size_t b = first; at < end; ++b) {
        if (b >= blocks.size())
            return damaged("it lies outside the package's contents");
        const PackedBlockPlace& place = blocks[b];
        const std::size_t size = place.Block.UnpackedSize;
        if (cache.Index != b) {
            if (cache.Capacity < size) {
                cache.Bytes.reset();
                cache.Bytes.reset(new (std::nothrow) std::uint8_t[size]);
                cache.Capacity = cache.Bytes ? size : 0;
                if (!cache.Bytes)
                    return MakeError(ErrorKind::Io, "out of memory");
            }
            cache.Index = static_cast<std::size_t>(-1);
            const std::span<std::uint8_t> into(cache.Bytes.get(), size);
            const std::uint64_t from = State.ContentsBase + place.PackedOffset;
            if (auto s = place.Block.Method == BlockMethod::Stored ? State.ContentsFile->ReadAt(from, into)
                                                                  : UnpackLzmaBlock(*State.ContentsFile, from, place.Block, into, Block);
                !s)
                return damaged(s.error().message);
            cache.Index = b;
        }
        const std::uint64_t stop = std::min<std::uint64_t>(end, place.UnpackedOffset + size);
        const std::span<const std::uint8_t> piece(cache.Bytes.get() + (at - place.UnpackedOffset),
                                                  static_cast<std::size_t>(stop - at));
        crc = Crc32(piece, crc);
        if (stop == end && crc != File.Crc)
            return damaged(Mismatch(crc, File.Crc));
        if (auto s = Sink.Put(piece); !s)
            return s;
        at = stop;
    }
    if (File.FileSize == 0 && File.Crc != 0)
        return damaged(Mismatch(0, File.Crc));
    return Success();
}

} // namespace

Result<PackageState> LoadPackage(const ResourceSource& Source) {
    auto need = [&](std::string_view Name) -> Result<std::span<const std::uint8_t>> {
        auto found = Source.Find(kRtRcData, Name);
        if (!found)
            return Invalid(std::string(Name) + " is missing");
        return *found;
    };
    // DATA07 marks the second form, DATA09 the compressed one; without either the package is read
    // as it always was.
    const auto packed = Source.Find(kRtRcData, kResPacked);
    const auto locator = packed ? packed : Source.Find(kRtRcData, kResLocator);
    const bool overlay = locator.has_value();
    std::span<const std::uint8_t> part[5];
    static constexpr std::string_view kParts[] = {kResScript, kResSizes, kResContents, kResModInfo,
                                                  kResNames};
    for (int i = 0; i < 5; ++i) {
        if (overlay && (i == 1 || i == 2))
            continue;
        auto found = need(kParts[i]);
        if (!found)
            return found.error();
        part[i] = *found;
    }
    const auto codePage = Source.Find(kRtRcData, kResCodePage);
    const auto gameVersions = Source.Find(kRtRcData, kResGameVersions);
    {
        std::span<const std::uint8_t> checked[8];
        std::size_t n = 0;
        for (int i = 0; i < 5; ++i)
            if (!overlay || (i != 1 && i != 2))
                checked[n++] = part[i];
        if (overlay)
            checked[n++] = *locator;
        if (codePage)
            checked[n++] = *codePage;
        if (gameVersions)
            checked[n++] = *gameVersions;
        if (auto s = CheckChecksum(Source, std::span(checked, n)); !s)
            return s.error();
    }

    PackageState state;
    if (codePage) {
        std::int32_t page = 0;
        if (codePage->size() > 5 || !ParseSizeGroup(AsText(*codePage), page) ||
            !IsSupportedCodePage(page))
            return Invalid(std::string(kResCodePage) + " names no code page the installer knows");
        state.CodePage = page;
    }
    if (gameVersions) {
        // Strict: a release this installer cannot name would otherwise pass every copy unchecked.
        const auto set = ParseGameVersionSet(AsText(*gameVersions));
        if (!set || set->Empty())
            return Invalid(std::string(kResGameVersions) +
                           " names no release of the game the installer knows");
        state.GameVersions = *set;
    }
    state.CommandList = UnscrambleText(AsText(part[0]), PackageKey);
    LineList names = UnscrambleText(AsText(part[4]), PackageKey);
    if (auto s = packed  ? LoadPackedForm(Source, state, names, *packed)
                 : overlay ? LoadOverlayForm(Source, state, names, *locator)
                           : LoadResourceForm(state, names, part[1], part[2]);
        !s)
        return s.error();

    LineList info = UnscrambleText(AsText(part[3]), PackageKey);
    if (info.size() < 2)
        return Invalid(std::string(kResModInfo) + " holds fewer than two lines");
    state.AuthorName = info.back();
    info.pop_back();
    state.ModName = info.back();
    info.pop_back();
    state.ModInfoLines = std::move(info);

    if (auto title = Source.Find(kRtBitmap, kResTitle))
        state.TitleImage = *title;
    return state;
}

Status ReadPackagedFile(const PackageState& State, const TSizeRec& File,
                        std::span<std::uint8_t> Block, BlockSink& Sink) {
    if (State.Form == PackageForm::Compressed)
        return ReadPackedFile(State, File, Block, Sink);
    if (State.Form == PackageForm::Overlay && File.FileSize > 0) {
        if (!State.ContentsFile || File.Offset + File.FileSize > State.ContentsSize)
            return Invalid("packaged file " + DecimalText(File.FileIndex) + " lies outside the package's contents");
        return PutFromFile(State, File, State.ContentsBase + File.Offset, Block, Sink);
    }
    std::uint32_t crc = 0;
    for (std::uint64_t done = 0; done < File.FileSize;) {
        const auto n = static_cast<std::size_t>(
            std::min<std::uint64_t>(Block.size(), File.FileSize - done));
        const std::uint64_t at = File.Offset + done;
        if (at + n > State.FileDataStream.size())
            return Invalid("packaged file " + DecimalText(File.FileIndex) +
                           " lies outside the package's contents");
        // Written from where they lie, uncopied: the loaded package is this process's own
        // memory, so nothing changes the bytes between the check and the write.
        const std::span<const std::uint8_t> block = State.FileDataStream.subspan(static_cast<std::size_t>(at), n);
        if (File.HasCrc)
            crc = Crc32(block, crc);
        // The last block is checked before it is handed on, so a damaged file never reaches its
        // target whole and the command fails before anything names it.
        if (File.HasCrc && done + n == File.FileSize && crc != File.Crc)
            return DamagedFile(State, File, Mismatch(crc, File.Crc));
        if (auto s = Sink.Put(block); !s)
            return s;
        done += n;
    }
    if (File.HasCrc && File.FileSize == 0 && File.Crc != 0)
        return Invalid("packaged file " + DecimalText(File.FileIndex) + " is damaged");
    return Success();
}

std::uint64_t BytesToCopy(const PackageState& State) {
    std::uint64_t total = 0;
    for (const auto& line : State.CommandList) {
        CompiledLineParts parts = SplitCompiledLine(line);
        if (parts.opcode.empty() || parts.opcode[0] != '0' || parts.fields.size() < 2)
            continue;
        for (const auto& rec : State.FileTable)
            if (DecimalText(rec.FileIndex) == parts.fields[1])
                total += rec.FileSize;
    }
    return total;
}

} // namespace pellix
