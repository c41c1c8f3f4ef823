// Rebuilding the resource section of a PE image.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <system_error>
#include <type_traits>

#if defined(__linux__)
#include <fcntl.h>
#endif

#include "common/HostPath.h"
#include "common/pe/Pe.h"

namespace pellix::pe {

namespace {

struct NameLess {
    bool operator()(const ResName& a, const ResName& b) const { return ResNameLess(a, b); }
};

struct Leaf {
    ResData data;
    std::uint32_t codePage = 0;
};
using LangMap = std::map<std::uint16_t, Leaf>;
using NameMap = std::map<ResName, LangMap, NameLess>;
using TypeMap = std::map<ResName, NameMap, NameLess>;

std::uint64_t AlignUp(std::uint64_t v, std::uint64_t a) { return (v + a - 1) / a * a; }

// Folds the PE checksum over pieces written in order, so it needs no whole copy of the image.
class CheckSummer {
public:
    void Add(std::span<const std::uint8_t> b) {
        std::size_t i = 0;
        if (pendingOdd_ && !b.empty()) {
            AddWord(static_cast<std::uint16_t>(pending_ | (b[0] << 8)));
            pendingOdd_ = false;
            i = 1;
        }
        // Eight bytes at a time: as 2^16 is 1 modulo 0xFFFF, a 32-bit little-endian word adds the
        // same as its two 16-bit halves once Finish folds the carries. A 100 MB installer is
        // summed several times faster than word by word.
        if constexpr (std::endian::native == std::endian::little) {
            for (; i + 7 < b.size(); i += 8) {
                std::uint64_t w;
                std::memcpy(&w, b.data() + i, 8);
                sum_ += (w & 0xFFFFFFFFu) + (w >> 32);
            }
        }
        for (; i + 1 < b.size(); i += 2) AddWord(static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8)));
        if (i < b.size()) {
            pending_ = b[i];
            pendingOdd_ = true;
        }
        length_ += b.size();
    }
    std::uint32_t Finish() {
        if (pendingOdd_) AddWord(pending_);
        while (sum_ >> 16) sum_ = (sum_ & 0xFFFF) + (sum_ >> 16);
        return static_cast<std::uint32_t>(sum_ + length_);
    }

private:
    // The end-around carries are folded once in Finish: the same one's-complement sum, and a
    // 64-bit total cannot overflow below 2^48 words.
    void AddWord(std::uint16_t w) { sum_ += w; }
    std::uint64_t sum_ = 0;
    std::uint64_t length_ = 0;
    std::uint8_t pending_ = 0;
    bool pendingOdd_ = false;
};

// The output image as a list of pieces: patched copies of the headers and the new tables, and
// spans into the original image and into resource data, so large data is written, not copied.
struct Output {
    std::vector<Piece> pieces;
    std::deque<Bytes> owned;
    std::uint64_t size = 0;
    std::size_t checkSumOffset = 0; // where the checksum goes when the image has one
    bool streamed = false;

    void Add(std::span<const std::uint8_t> s) {
        if (s.empty()) return;
        pieces.push_back({s, nullptr});
        size += s.size();
    }
    void Add(const ResData& d) {
        if (!d.streamed) return Add(d.bytes);
        if (d.streamed->Size() == 0) return;
        pieces.push_back({{}, d.streamed.get()});
        size += d.streamed->Size();
        streamed = true;
    }
    void AddOwned(Bytes b) {
        owned.push_back(std::move(b));
        Add(owned.back());
    }
    void AddZeros(std::uint64_t n) {
        if (n) AddOwned(Bytes(static_cast<std::size_t>(n), 0));
    }
};

Error Io(const std::filesystem::path& p, const std::string& what) {
    return MakeError(ErrorKind::Io, PathUtf8(p) + ": " + what);
}

} // namespace

std::uint32_t ComputeCheckSum(std::span<const std::uint8_t> image, std::size_t checkSumOffset) {
    CheckSummer c;
    if (checkSumOffset + 4 > image.size()) {
        c.Add(image);
        return c.Finish();
    }
    static const std::uint8_t zero[4] = {0, 0, 0, 0};
    c.Add(image.subspan(0, checkSumOffset));
    c.Add(zero);
    c.Add(image.subspan(checkSumOffset + 4));
    return c.Finish();
}

struct ResourceUpdate::Tree {
    TypeMap types;
};

ResourceUpdate::ResourceUpdate() = default;
ResourceUpdate::ResourceUpdate(ResourceUpdate&&) noexcept = default;
ResourceUpdate& ResourceUpdate::operator=(ResourceUpdate&&) noexcept = default;
ResourceUpdate::~ResourceUpdate() = default;

Result<ResourceUpdate> ResourceUpdate::Begin(pellix::Bytes image) {
    return Begin(std::make_shared<const pellix::Bytes>(std::move(image)));
}

Result<ResourceUpdate> ResourceUpdate::Begin(std::shared_ptr<const pellix::Bytes> image) {
    auto parsed = Image::Parse(*image);
    if (!parsed) return parsed.error();
    ResourceUpdate u;
    u.bytes_ = std::move(image);
    u.image_ = std::make_unique<Image>(std::move(parsed.value()));
    u.tree_ = std::make_unique<Tree>();
    for (const Resource& r : u.image_->Resources()) {
        Leaf& leaf = u.tree_->types[r.type][r.name][r.language];
        leaf.data = ResData{u.bytes_, r.data};
        leaf.codePage = r.codePage;
    }
    return u;
}

Status ResourceUpdate::Put(const ResName& type, const ResName& name, std::uint16_t language, ResData data) {
    for (const ResName* n : {&type, &name})
        if (!n->IsId() && (n->Name().empty() || n->Name().size() > 0x7FFF))
            return MakeError(ErrorKind::Refused, "resource name must have 1 to 32767 characters");
    if (data.Size() > 0x7FFFFFFFu)
        return MakeError(ErrorKind::Unsupported, "resource data over 2 GB cannot go into a PE image");
    changed_ = true;
    auto stored = [](const ResName& n) { return n.IsId() ? n : ResName::FromUtf16(n.UpperName()); };
    auto& types = tree_->types;
    if (data.Size() == 0) {
        auto t = types.find(type);
        if (t == types.end()) return Success();
        auto n = t->second.find(name);
        if (n == t->second.end()) return Success();
        n->second.erase(language);
        if (n->second.empty()) t->second.erase(n);
        if (t->second.empty()) types.erase(t);
        return Success();
    }
    // An existing spelling of the name stays; a new one goes in upper-case.
    auto t = types.try_emplace(stored(type)).first;
    auto n = t->second.try_emplace(stored(name)).first;
    Leaf& leaf = n->second[language];
    leaf.data = std::move(data);
    leaf.codePage = 0;
    return Success();
}

Status ResourceUpdate::Update(const ResName& type, const ResName& name, std::uint16_t language,
                              std::span<const std::uint8_t> data) {
    if (data.empty()) return Put(type, name, language, {});
    auto copy = std::make_shared<const pellix::Bytes>(data.begin(), data.end());
    std::span<const std::uint8_t> view(*copy);
    return Put(type, name, language, ResData{std::move(copy), view});
}

Status ResourceUpdate::Update(const ResName& type, const ResName& name, std::uint16_t language,
                              std::shared_ptr<const pellix::Bytes> data) {
    std::span<const std::uint8_t> view;
    if (data) view = *data;
    return Put(type, name, language, ResData{std::move(data), view});
}

Status ResourceUpdate::UpdateBorrowed(const ResName& type, const ResName& name, std::uint16_t language,
                                      std::span<const std::uint8_t> data) {
    return Put(type, name, language, ResData{nullptr, data, nullptr});
}

Status ResourceUpdate::UpdateStreamed(const ResName& type, const ResName& name, std::uint16_t language,
                                      std::shared_ptr<const StreamedData> data) {
    return Put(type, name, language, ResData{nullptr, {}, std::move(data)});
}

std::vector<Resource> ResourceUpdate::Pending() const {
    std::vector<Resource> out;
    for (const auto& [type, names] : tree_->types)
        for (const auto& [name, langs] : names)
            for (const auto& [lang, leaf] : langs) {
                Resource r;
                r.type = type;
                r.name = name;
                r.language = lang;
                r.codePage = leaf.codePage;
                r.data = leaf.data.bytes;
                out.push_back(std::move(r));
            }
    return out;
}

namespace {

// Lays out a resource section at `va` the way the MinGW tools do, so that an image rebuilt with
// no change comes out byte for byte the same: the directory tables depth-first (the root, then
// each type's name table followed by its language tables), the name strings, then, aligned to
// 8, the data entries and the data, each data aligned to 8 and the whole padded to 8.
struct SectionBuild {
    Bytes tables; // everything before the first data
    std::vector<std::pair<std::uint32_t, const ResData*>> data; // offset, bytes
    std::uint32_t size = 0;
};

Result<SectionBuild> BuildSection(const TypeMap& types, std::uint32_t va) {
    std::size_t dirBytes = 16 + 8 * types.size();
    std::size_t leaves = 0;
    std::size_t stringBytes = 0;
    auto countName = [&](const ResName& n) {
        if (!n.IsId()) stringBytes += 2 + 2 * n.Name().size();
    };
    if (types.size() > 0xFFFF) return MakeError(ErrorKind::Unsupported, "too many resource types");
    for (const auto& [type, names] : types) {
        countName(type);
        if (names.size() > 0xFFFF) return MakeError(ErrorKind::Unsupported, "too many resources of one type");
        dirBytes += 16 + 8 * names.size();
        for (const auto& [name, langs] : names) {
            countName(name);
            dirBytes += 16 + 8 * langs.size();
            leaves += langs.size();
        }
    }
    const std::size_t stringAt = dirBytes;
    const std::size_t leafAt = static_cast<std::size_t>(AlignUp(stringAt + stringBytes, 8));
    const std::size_t dataAt = leafAt + 16 * leaves;

    SectionBuild b;
    b.tables.assign(dataAt, 0);
    std::uint8_t* p = b.tables.data();
    std::size_t nextDir = 16 + 8 * types.size();
    std::size_t nextLeaf = leafAt;
    std::size_t nextString = stringAt;
    std::uint64_t dataOffset = dataAt;

    auto writeDir = [&](std::size_t at, const auto& m) {
        std::size_t named = 0;
        for (const auto& kv : m)
            if constexpr (std::is_same_v<std::decay_t<decltype(kv.first)>, ResName>) named += kv.first.IsId() ? 0 : 1;
        PutU16(p + at + 12, static_cast<std::uint16_t>(named));
        PutU16(p + at + 14, static_cast<std::uint16_t>(m.size() - named));
    };
    auto nameField = [&](const ResName& n) -> std::uint32_t {
        if (n.IsId()) return n.Id();
        std::size_t at = nextString;
        PutU16(p + at, static_cast<std::uint16_t>(n.Name().size()));
        for (std::size_t k = 0; k < n.Name().size(); ++k) PutU16(p + at + 2 + 2 * k, n.Name()[k]);
        nextString += 2 + 2 * n.Name().size();
        return 0x80000000u | static_cast<std::uint32_t>(at);
    };

    writeDir(0, types);
    std::size_t typeEntry = 16;
    for (const auto& [type, names] : types) {
        const std::size_t nameDir = nextDir;
        nextDir += 16 + 8 * names.size();
        PutU32(p + typeEntry, nameField(type));
        PutU32(p + typeEntry + 4, 0x80000000u | static_cast<std::uint32_t>(nameDir));
        typeEntry += 8;
        writeDir(nameDir, names);
        std::size_t nameEntry = nameDir + 16;
        for (const auto& [name, langs] : names) {
            const std::size_t langDir = nextDir;
            nextDir += 16 + 8 * langs.size();
            PutU32(p + nameEntry, nameField(name));
            PutU32(p + nameEntry + 4, 0x80000000u | static_cast<std::uint32_t>(langDir));
            nameEntry += 8;
            writeDir(langDir, langs);
            std::size_t langEntry = langDir + 16;
            for (const auto& [lang, leaf] : langs) {
                PutU32(p + langEntry, lang);
                PutU32(p + langEntry + 4, static_cast<std::uint32_t>(nextLeaf));
                langEntry += 8;
                std::uint64_t rva = va + dataOffset;
                if (rva + leaf.data.Size() > 0xFFFFFFFFull)
                    return MakeError(ErrorKind::Unsupported, "resources too large for a PE image");
                PutU32(p + nextLeaf, static_cast<std::uint32_t>(rva));
                PutU32(p + nextLeaf + 4, static_cast<std::uint32_t>(leaf.data.Size()));
                PutU32(p + nextLeaf + 8, leaf.codePage);
                nextLeaf += 16;
                b.data.emplace_back(static_cast<std::uint32_t>(dataOffset), &leaf.data);
                dataOffset = AlignUp(dataOffset + leaf.data.Size(), 8);
            }
        }
    }
    if (dataOffset > 0x7FFFFFFFull) return MakeError(ErrorKind::Unsupported, "resources too large for a PE image");
    b.size = static_cast<std::uint32_t>(dataOffset);
    return b;
}

constexpr std::uint32_t kRsrcCharacteristics = 0x40000040; // initialised data, readable

Result<Output> Rebuild(const Image& img, const TypeMap& types, bool Overlay) {
    std::span<const std::uint8_t> in = img.Bytes();
    ByteView v(in);
    const std::uint32_t pe = *v.U32(0x3C);
    const std::size_t opt = pe + 24;
    const std::uint16_t optSize = *v.U16(pe + 20);
    const std::size_t table = opt + optSize;
    const std::size_t dirs = opt + (img.Is64() ? 112 : 96);
    if (*v.U32(opt + (img.Is64() ? 108 : 92)) < 3)
        return MakeError(ErrorKind::Unsupported, "the image has no resource data directory slot");
    const auto& secs = img.Sections();
    const std::uint32_t fa = img.FileAlignment(), sa = img.SectionAlignment();
    // The new section is padded to these: an absurd alignment would pad a small image to
    // gigabytes. The format allows powers of two up to 64 KB for the file alignment.
    const auto powerOfTwo = [](std::uint32_t x) { return x != 0 && (x & (x - 1)) == 0; };
    if (!powerOfTwo(fa) || fa > 0x10000)
        return MakeError(ErrorKind::Format, "file alignment " + std::to_string(fa) +
                                                " is not a power of two up to 65536");
    if (!powerOfTwo(sa) || sa > 0x10000000)
        return MakeError(ErrorKind::Format, "section alignment " + std::to_string(sa) +
                                                " is not a power of two up to 256 MB");

    std::uint64_t rawEnd = img.SizeOfHeaders();
    std::uint64_t vaEnd = 0;
    std::size_t lastByVa = 0;
    for (std::size_t i = 0; i < secs.size(); ++i) {
        const Section& s = secs[i];
        if (s.rawSize) rawEnd = std::max<std::uint64_t>(rawEnd, std::uint64_t(s.rawPointer) + s.rawSize);
        std::uint64_t e = std::uint64_t(s.virtualAddress) + (s.virtualSize ? s.virtualSize : s.rawSize);
        if (e >= vaEnd) {
            vaEnd = e;
            lastByVa = i;
        }
    }
    rawEnd = std::min<std::uint64_t>(rawEnd, in.size());

    // Where the new section goes. The old one is rebuilt where it stands when it holds nothing
    // but resources and either nothing follows it (in the file or in memory), so it may grow, or
    // the new tables fit into its raw size and below the next section's address. Otherwise a
    // new section is appended and the old one is left as it is: what follows it cannot move.
    enum class Place { Last, Fits, Append };
    std::optional<std::size_t> rs = img.ResourceSection();
    bool last = rs && *rs == lastByVa && std::uint64_t(secs[*rs].rawPointer) + secs[*rs].rawSize == rawEnd;
    // Another section whose raw data or addresses reach into the resource section's (overlapping
    // sections are malformed, but parse) would be cut off when the resource section shrinks, or
    // overlaid when it grows.
    for (std::size_t i = 0; last && i < secs.size(); ++i) {
        if (i == *rs)
            continue;
        if (secs[i].rawSize &&
            std::uint64_t(secs[i].rawPointer) + secs[i].rawSize > secs[*rs].rawPointer)
            last = false;
        const std::uint64_t vaEndOf = std::uint64_t(secs[i].virtualAddress) +
                                      (secs[i].virtualSize ? secs[i].virtualSize : secs[i].rawSize);
        if (vaEndOf > secs[*rs].virtualAddress)
            last = false;
    }
    Place place = Place::Append;
    std::optional<SectionBuild> built;
    if (rs && secs[*rs].virtualAddress == img.ResourceRva()) {
        const Section& old = secs[*rs];
        auto b = BuildSection(types, old.virtualAddress);
        if (!b) return b.error();
        std::uint64_t nextVa = 0xFFFFFFFFull;
        for (const Section& s : secs)
            if (s.virtualAddress > old.virtualAddress) nextVa = std::min<std::uint64_t>(nextVa, s.virtualAddress);
        if (last) {
            place = Place::Last;
        } else if (AlignUp(b->size, fa) <= old.rawSize && std::uint64_t(old.virtualAddress) + b->size <= nextVa) {
            place = Place::Fits;
        }
        if (place != Place::Append) built = std::move(b.value());
    }

    std::size_t secIndex;
    std::uint32_t va, rawPtr;
    std::uint64_t keepUntil; // original bytes kept before the section
    std::uint64_t tailFrom;  // original bytes kept after it
    std::uint32_t oldRawSize = 0;
    if (place != Place::Append) {
        secIndex = *rs;
        va = secs[secIndex].virtualAddress;
        rawPtr = secs[secIndex].rawPointer;
        oldRawSize = secs[secIndex].rawSize;
        keepUntil = rawPtr;
        tailFrom = std::uint64_t(rawPtr) + oldRawSize;
    } else {
        secIndex = secs.size();
        if (secs.size() >= 0xFFFF) return MakeError(ErrorKind::Unsupported, "too many sections");
        std::uint64_t headerEnd = table + 40ull * (secs.size() + 1);
        std::uint64_t firstRaw = img.SizeOfHeaders();
        for (const Section& s : secs)
            if (s.rawSize) firstRaw = std::min<std::uint64_t>(firstRaw, s.rawPointer);
        if (headerEnd > firstRaw)
            return MakeError(ErrorKind::Unsupported, "no room in the headers for a new resource section");
        std::uint64_t newVa = AlignUp(std::max<std::uint64_t>(vaEnd, img.SizeOfHeaders()), sa);
        std::uint64_t newRaw = AlignUp(rawEnd, fa);
        if (newVa > 0xFFFFFFFFull || newRaw > 0xFFFFFFFFull) return MakeError(ErrorKind::Unsupported, "image too large");
        va = static_cast<std::uint32_t>(newVa);
        rawPtr = static_cast<std::uint32_t>(newRaw);
        keepUntil = rawEnd;
        tailFrom = rawEnd;
        auto b = BuildSection(types, va);
        if (!b) return b.error();
        built = std::move(b.value());
    }
    SectionBuild& sb = *built;

    const std::uint64_t rawSize = place == Place::Fits ? oldRawSize : AlignUp(sb.size, fa);
    // The section's addresses must end within the 4 GB an image can have, raw size included
    // (it is larger than the data when the file alignment is larger than the section's).
    if (std::uint64_t(va) + std::max<std::uint64_t>(sb.size, rawSize) > 0xFFFFFFFFull)
        return MakeError(ErrorKind::Unsupported, "image too large");
    const std::uint64_t newRawEnd = std::uint64_t(rawPtr) + rawSize;
    if (newRawEnd + (in.size() - tailFrom) > 0xFFFFFFFFull) return MakeError(ErrorKind::Unsupported, "image too large");
    const std::int64_t shift = static_cast<std::int64_t>(newRawEnd) - static_cast<std::int64_t>(tailFrom);

    // Patched headers: everything up to the end of the section table, a new entry included.
    std::size_t headerLen = table + 40 * (secs.size() + (place == Place::Append ? 1 : 0));
    if (headerLen > keepUntil) return MakeError(ErrorKind::Unsupported, "section data overlaps the headers");
    Bytes head(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(headerLen, in.size())));
    head.resize(headerLen, 0);
    std::uint8_t* h = head.data();
    std::uint8_t* sh = h + table + 40 * secIndex;
    if (place == Place::Append) {
        static const char kName[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
        std::copy(kName, kName + 8, sh);
        std::fill(sh + 24, sh + 36, std::uint8_t{0});
        PutU32(sh + 36, kRsrcCharacteristics);
        PutU16(h + pe + 6, static_cast<std::uint16_t>(secs.size() + 1));
    }
    PutU32(sh + 8, sb.size);
    PutU32(sh + 12, va);
    PutU32(sh + 16, static_cast<std::uint32_t>(rawSize));
    PutU32(sh + 20, rawPtr);
    std::uint64_t sizeOfImage = AlignUp(std::uint64_t(va) + sb.size, sa);
    for (std::size_t i = 0; i < secs.size(); ++i)
        if (i != secIndex)
            sizeOfImage = std::max<std::uint64_t>(
                sizeOfImage, AlignUp(std::uint64_t(secs[i].virtualAddress) + (secs[i].virtualSize ? secs[i].virtualSize : secs[i].rawSize), sa));
    if (sizeOfImage > 0xFFFFFFFFull) return MakeError(ErrorKind::Unsupported, "image too large");
    PutU32(h + opt + 56, static_cast<std::uint32_t>(sizeOfImage));
    std::uint32_t initData = *ByteView(head).U32(opt + 8);
    PutU32(h + opt + 8, static_cast<std::uint32_t>(initData + rawSize - oldRawSize));
    PutU32(h + dirs + 16, va);
    PutU32(h + dirs + 20, sb.size);
    // What lay after the sections moves with them: the COFF symbol table and a signature.
    std::uint32_t symbols = *ByteView(head).U32(pe + 12);
    if (symbols && symbols >= tailFrom) PutU32(h + pe + 12, static_cast<std::uint32_t>(symbols + shift));
    if (*v.U32(opt + (img.Is64() ? 108 : 92)) > 4) {
        std::uint32_t cert = *ByteView(head).U32(dirs + 32);
        if (cert && cert >= tailFrom) PutU32(h + dirs + 32, static_cast<std::uint32_t>(cert + shift));
    }
    PutU32(h + opt + 64, 0);

    Output out;
    out.AddOwned(std::move(head));
    out.Add(in.subspan(headerLen, static_cast<std::size_t>(keepUntil) - headerLen));
    out.AddZeros(rawPtr - keepUntil);
    std::uint64_t written = sb.tables.size();
    out.AddOwned(std::move(sb.tables));
    for (const auto& [offset, data] : sb.data) {
        out.AddZeros(offset - written);
        out.Add(*data);
        written = offset + data->Size();
    }
    out.AddZeros(rawSize - written);
    out.Add(in.subspan(static_cast<std::size_t>(tailFrom)));

    if (img.CheckSum() != 0) {
        out.checkSumOffset = opt + 64;
        if (!out.streamed && !Overlay) {
            CheckSummer c;
            for (auto piece : out.pieces) c.Add(piece.bytes);
            PutU32(out.owned.front().data() + opt + 64, c.Finish());
        }
    }
    return out;
}

} // namespace

Result<pellix::Bytes> ResourceUpdate::End() {
    auto out = Rebuild(*image_, tree_->types, false);
    if (!out) return out.error();
    if (out->streamed) return MakeError(ErrorKind::Internal, "streamed resource data can only be written to a file");
    pellix::Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(out->size));
    for (auto piece : out->pieces) bytes.insert(bytes.end(), piece.bytes.begin(), piece.bytes.end());
    return bytes;
}

Status ResourceUpdate::EndToFile(const std::filesystem::path& path, std::span<const Piece> overlay) {
    auto out = Rebuild(*image_, tree_->types, !overlay.empty());
    if (!out) return out.error();
    for (const Piece& p : overlay) {
        if (p.Size() == 0) continue;
        out->pieces.push_back(p);
        out->streamed = out->streamed || p.streamed;
    }
    // An image with a checksum sums every byte of the file; streamed bytes are summed from the
    // file once they are written.
    std::optional<std::size_t> checksum;
    if (out->checkSumOffset && (out->streamed || !overlay.empty())) checksum = out->checkSumOffset;
    return WriteFileReplacing(path, out->pieces, checksum);
}

Result<pellix::Bytes> ReadFileBytes(const std::filesystem::path& path) {
    std::FILE* f = OpenHostFile(path, "rb");
    if (!f) return Io(path, "cannot open the file");
    // Straight into the buffer in one piece when the size is known; a file that changes size
    // meanwhile is still read whole.
    pellix::Bytes b;
    std::error_code ec;
    auto expected = std::filesystem::file_size(path, ec);
    std::size_t have = 0;
    if (!ec && expected > 0) {
        b.resize(static_cast<std::size_t>(expected));
        have = std::fread(b.data(), 1, b.size(), f);
        b.resize(have);
    }
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) return Io(path, "cannot read the file");
    return b;
}

Status WriteFileReplacing(const std::filesystem::path& path,
                          std::span<const std::span<const std::uint8_t>> pieces) {
    std::vector<Piece> all;
    all.reserve(pieces.size());
    for (auto p : pieces) all.push_back({p, nullptr});
    return WriteFileReplacing(path, all);
}

namespace {
// Sums the file as written and stores the checksum at Offset.
Status StoreCheckSum(std::FILE* f, std::size_t Offset) {
    if (std::fflush(f) != 0 || std::fseek(f, 0, SEEK_SET) != 0) return MakeError(ErrorKind::Io, "cannot reread");
    CheckSummer c;
    std::vector<std::uint8_t> block(std::size_t(1) << 20);
    std::uint64_t at = 0;
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), f)) > 0; at += n) {
        // The checksum field counts as zero.
        for (std::size_t i = 0; i < n; ++i)
            if (at + i >= Offset && at + i < Offset + 4) block[i] = 0;
        c.Add(std::span<const std::uint8_t>(block.data(), n));
    }
    if (std::ferror(f)) return MakeError(ErrorKind::Io, "cannot reread");
    std::uint8_t sum[4];
    PutU32(sum, c.Finish());
    if (std::fseek(f, static_cast<long>(Offset), SEEK_SET) != 0 || std::fwrite(sum, 1, 4, f) != 4)
        return MakeError(ErrorKind::Io, "cannot write the checksum");
    return Success();
}
} // namespace

namespace {
bool SeekTo(std::FILE* f, std::uint64_t At) {
#if defined(_WIN32)
    return _fseeki64(f, static_cast<__int64>(At), SEEK_SET) == 0;
#else
    return fseeko(f, static_cast<off_t>(At), SEEK_SET) == 0;
#endif
}

// Puts the finished file Tmp at Path; at every instant Path names the old file or the new one.
// Over an existing file, Linux swaps the two names and then removes the old file: ext4 writes a
// file's data out at once when it is renamed over another one (it guards programs that skip
// fsync), which costs the installer's whole size in disk writes at every rebuild, while a swap
// is left to the usual writeback. Where the swap is not supported, a plain rename.
Status PutInPlace(const std::filesystem::path& Tmp, const std::filesystem::path& Path, bool Replacing) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (Replacing && ::renameat2(AT_FDCWD, Tmp.c_str(), AT_FDCWD, Path.c_str(), RENAME_EXCHANGE) == 0) {
        std::error_code ec;
        std::filesystem::remove(Tmp, ec);
        if (ec) return Io(Tmp, "the new file is in place, but the old one left here cannot be removed: " + ec.message());
        return Success();
    }
#else
    (void)Replacing;
#endif
    std::error_code ec;
    std::filesystem::rename(Tmp, Path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(Tmp, ignored);
        return Io(Path, "cannot replace the file: " + ec.message());
    }
    return Success();
}
} // namespace

Status WriteFileReplacing(const std::filesystem::path& path, std::span<const Piece> pieces,
                          std::optional<std::size_t> ChecksumOffset) {
    // Renaming over a device or a directory would replace it (as root, /dev/null included):
    // only a regular file, or nothing yet, may be replaced.
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    const bool replacing = !ec && std::filesystem::exists(status);
    if (replacing && !std::filesystem::is_regular_file(status))
        return Io(path, "is not a regular file; refusing to replace it");
    std::filesystem::path tmp = path;
    tmp += ".pellix-tmp";
    std::FILE* f = OpenHostFile(tmp, "w+b");
    if (!f) return Io(tmp, "cannot create the file");
#if defined(__linux__)
    // The whole size at once: the writes then skip reserving space block by block. Where the
    // file system cannot, or the space is short, the writes themselves tell.
    std::uint64_t total = 0;
    for (const Piece& piece : pieces) total += piece.Size();
    if (total > 0) (void)::fallocate(fileno(f), 0, 0, static_cast<off_t>(total));
#endif
    bool ok = true;
    Status failed = Success();
    // Streamed pieces first, each at its place, then the bytes around them: a streamed piece may
    // fill in bytes it borrows to the others (sums of what it wrote) as it is written.
    for (bool streamed : {true, false}) {
        std::uint64_t at = 0;
        bool placed = false;
        for (const Piece& piece : pieces) {
            const std::uint64_t size = piece.Size();
            if ((piece.streamed != nullptr) != streamed || size == 0) {
                at += size;
                placed = false;
                continue;
            }
            if (!placed && !SeekTo(f, at)) {
                ok = false;
                break;
            }
            placed = true;
            if (piece.streamed) {
                if (auto s = piece.streamed->WriteTo(f); !s) {
                    failed = s;
                    break;
                }
            } else if (std::fwrite(piece.bytes.data(), 1, piece.bytes.size(), f) != piece.bytes.size()) {
                ok = false;
                break;
            }
            at += size;
        }
        if (!ok || !failed) break;
    }
    if (ok && failed && ChecksumOffset)
        if (auto s = StoreCheckSum(f, *ChecksumOffset); !s) ok = false;
    if (std::fclose(f) != 0) ok = false;
    if (!failed) {
        std::filesystem::remove(tmp, ec);
        return failed;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return Io(tmp, "cannot write the file");
    }
    return PutInPlace(tmp, path, replacing);
}

Status WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteFileReplacing(path, std::span<const std::span<const std::uint8_t>>(&bytes, 1));
}

Status UpdateResourcesInFile(const std::filesystem::path& path, std::span<const ResourceEdit> edits) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return bytes.error();
    auto upd = ResourceUpdate::Begin(std::move(bytes.value()));
    if (!upd) return MakeError(upd.error().kind, PathUtf8(path) + ": " + upd.error().message);
    for (const ResourceEdit& e : edits)
        if (auto s = upd->UpdateBorrowed(e.type, e.name, e.language, e.data); !s) return s;
    return upd->EndToFile(path);
}

} // namespace pellix::pe
