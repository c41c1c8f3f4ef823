// Reading PE images: headers, sections and the resource tree.
#include <algorithm>
#include <cstdio>
#include <set>

#include "common/pe/Pe.h"

namespace pellix::pe {

namespace {

// Windows-1252 0x80..0x9F as Unicode; the rest of the code page is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Upper-cases one UTF-16 unit the way UpperAnsi upper-cases the Windows-1252 byte it came from:
// a-z and the Latin-1 small letters except the division sign 0xF7 move down 32 (0xE9 becomes
// 0xC9), y diaeresis goes to 0x178, and s caron, oe and z caron each go to the unit just below.
// Any other unit is returned unchanged.
char16_t UpperUnit(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c == 0x161 || c == 0x153 || c == 0x17E) return static_cast<char16_t>(c - 1);
    return c;
}

// Writes one unit as UTF-8 in one, two or three bytes, chosen by its value. For example, 0x20AC
// becomes E2 82 AC: 0xE0|2, 0x80|0x02 and 0x80|0x2C.
void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Lower-case hexadecimal with a 0x prefix, used only in error texts. The buffer holds "0x",
// sixteen digits and the terminator.
std::string Hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
    return buf;
}

// Every parse failure is a Format error, and all of them share this prefix.
Error FormatError(std::string what) { return MakeError(ErrorKind::Format, "not a valid PE image: " + std::move(what)); }

} // namespace

// Each byte becomes exactly one unit, so the name keeps its length. Bytes 0x80-0x9F go through
// kCp1252High, and every other byte is taken as Latin-1.
ResName::ResName(std::string_view ansiName) : isId_(false) {
    name_.reserve(ansiName.size());
    for (char ch : ansiName) {
        auto u = static_cast<unsigned char>(ch);
        name_.push_back(u >= 0x80 && u < 0xA0 ? kCp1252High[u - 0x80] : static_cast<char16_t>(u));
    }
}

// The units are kept exactly as given; their case is only folded when names are compared or
// ordered.
ResName ResName::FromUtf16(std::u16string name) {
    ResName r;
    r.isId_ = false;
    r.name_ = std::move(name);
    return r;
}

// Only "#" followed by nothing but decimal digits, with a value of at most 0xFFFF, is an id.
// "#0014" is the id 14, while "#", "#1a" and "#65536" all stay names.
ResName ResName::Parse(std::string_view text) {
    if (text.size() > 1 && text[0] == '#') {
        unsigned v = 0;
        bool digits = true;
        for (char c : text.substr(1)) {
            // Testing v before each multiplication keeps v at most 65535*10+9, so the unsigned
            // value never wraps.
            if (c < '0' || c > '9' || v > 0xFFFF) {
                digits = false;
                break;
            }
            v = v * 10 + static_cast<unsigned>(c - '0');
        }
        if (digits && v <= 0xFFFF) return ResName(static_cast<std::uint16_t>(v));
    }
    return ResName(text);
}

std::u16string ResName::UpperName() const {
    std::u16string out = name_;
    for (char16_t& c : out) c = UpperUnit(c);
    return out;
}

std::string ResName::ToString() const {
    if (isId_) return std::to_string(id_);
    std::string out;
    for (char16_t c : name_) AppendUtf8(out, c);
    return out;
}

// An id never matches a name. Two names match when their UpperUnit forms are equal, so "data01"
// matches "DATA01".
bool ResName::Matches(const ResName& other) const {
    if (isId_ != other.isId_) return false;
    if (isId_) return id_ == other.id_;
    return UpperName() == other.UpperName();
}

// ResName("A") sorts before ResName(1), and "ICON" sorts before "MAIN" by comparing their
// upper-case units.
bool ResNameLess(const ResName& a, const ResName& b) {
    if (a.IsId() != b.IsId()) return !a.IsId(); // names first
    if (a.IsId()) return a.Id() < b.Id();
    return a.UpperName() < b.UpperName();
}

std::string TypeName(const ResName& type) {
    if (!type.IsId()) return type.ToString();
    switch (type.Id()) {
    case 1: return "RT_CURSOR";
    case 2: return "RT_BITMAP";
    case 3: return "RT_ICON";
    case 4: return "RT_MENU";
    case 5: return "RT_DIALOG";
    case 6: return "RT_STRING";
    case 9: return "RT_ACCELERATOR";
    case 10: return "RT_RCDATA";
    case 12: return "RT_GROUP_CURSOR";
    case 14: return "RT_GROUP_ICON";
    case 16: return "RT_VERSION";
    case 24: return "RT_MANIFEST";
    default: return type.ToString();
    }
}

// Fills an Image from bytes; each step returns an error naming the field that is wrong.
class ImageParser {
public:
    // img_ keeps the same span, so every Resource::data later points into the caller's bytes.
    explicit ImageParser(std::span<const std::uint8_t> bytes) : v_(bytes) { img_.bytes_ = bytes; }

    // Headers must run first, because Resources needs the section table and the resource RVA that
    // it fills in.
    Result<Image> Run() {
        if (auto s = Headers(); !s) return s.error();
        if (auto s = Resources(); !s) return s.error();
        return std::move(img_);
    }

private:
    // Levels 0, 1 and 2 are type, name and language; a directory at level 3 is rejected.
    static constexpr int kMaxDepth = 3;

    Status Headers() {
        if (v_.size() < 64) return FormatError("file too short for a DOS header (" + std::to_string(v_.size()) + " bytes)");
        if (v_.U16(0) != 0x5A4D) return FormatError("no MZ signature");
        // The 64-byte check above guarantees that the offset at 0x3C can be read.
        std::uint32_t pe = *v_.U32(0x3C);
        // The 24 bytes cover the signature and the 20-byte file header, so the reads at pe+4, pe+6
        // and pe+20 are in range.
        if (!v_.Has(pe, 24)) return FormatError("PE header offset " + Hex(pe) + " is past the end of the file");
        if (v_.U32(pe) != 0x00004550u) return FormatError("no PE signature at " + Hex(pe));
        img_.machine_ = *v_.U16(pe + 4);
        std::uint16_t nSections = *v_.U16(pe + 6);
        std::uint16_t optSize = *v_.U16(pe + 20);
        std::size_t opt = pe + 24;
        // At least 96 bytes are required, so the fields read up to CheckSum at opt+64 are always
        // present.
        if (!v_.Has(opt, optSize) || optSize < 96) return FormatError("optional header truncated");
        std::uint16_t magic = *v_.U16(opt);
        if (magic != 0x10B && magic != 0x20B) return FormatError("unknown optional header magic " + Hex(magic));
        img_.is64_ = magic == 0x20B;
        img_.sectionAlignment_ = *v_.U32(opt + 32);
        img_.fileAlignment_ = *v_.U32(opt + 36);
        img_.sizeOfImage_ = *v_.U32(opt + 56);
        img_.sizeOfHeaders_ = *v_.U32(opt + 60);
        img_.checkSum_ = *v_.U32(opt + 64);
        // For example, 0x200 passes, while 0 and 0x300 fail.
        auto pow2 = [](std::uint32_t x) { return x != 0 && (x & (x - 1)) == 0; };
        if (!pow2(img_.fileAlignment_) || !pow2(img_.sectionAlignment_))
            return FormatError("file or section alignment is not a power of two");
        // NumberOfRvaAndSizes sits at offset 92 in PE32 and 108 in PE32+, because the PE32+ fields
        // before it are wider.
        std::size_t dirCountAt = opt + (img_.is64_ ? 108 : 92);
        std::size_t dirsAt = dirCountAt + 4;
        if (dirCountAt + 4 > opt + optSize) return FormatError("optional header too short for its data directories");
        std::uint32_t nDirs = *v_.U32(dirCountAt);
        // The count is capped at 16 entries of 8 bytes each. For example, a PE32 header with 16
        // directories needs optSize 224, because 96+4+128 = 228 bytes and the optional header
        // starts 4 bytes earlier, at the count offset minus 92.
        if (nDirs > 16 || dirsAt + 8ull * nDirs > opt + optSize)
            return FormatError("data directory count " + std::to_string(nDirs) + " does not fit the optional header");
        // The resource directory is entry 2, so it exists only when there are more than two
        // entries.
        if (nDirs > 2) {
            img_.resourceRva_ = *v_.U32(dirsAt + 16);
            img_.resourceSize_ = *v_.U32(dirsAt + 20);
        }
        std::size_t table = opt + optSize;
        // Each section header is 40 bytes; the 64-bit product cannot overflow.
        if (!v_.Has(table, 40ull * nSections)) return FormatError("section table is past the end of the file");
        for (std::uint16_t i = 0; i < nSections; ++i) {
            std::size_t at = table + 40ull * i;
            Section s;
            for (std::size_t k = 0; k < 8 && *v_.U8(at + k) != 0; ++k) s.name.push_back(static_cast<char>(*v_.U8(at + k)));
            s.virtualSize = *v_.U32(at + 8);
            s.virtualAddress = *v_.U32(at + 12);
            s.rawSize = *v_.U32(at + 16);
            s.rawPointer = *v_.U32(at + 20);
            s.characteristics = *v_.U32(at + 36);
            // A section whose raw size is zero has no file data to check.
            if (s.rawSize != 0 && !v_.Has(s.rawPointer, s.rawSize))
                return FormatError("section " + s.name + " raw data (" + Hex(s.rawPointer) + " + " + Hex(s.rawSize) +
                                   ") is past the end of the file (" + Hex(v_.size()) + " bytes)");
            // The end of the virtual range is summed in 64 bits, so a range past 4 GiB is rejected
            // rather than wrapping.
            if (std::uint64_t(s.virtualAddress) + std::max(s.virtualSize, s.rawSize) > 0xFFFFFFFFull)
                return FormatError("section " + s.name + " virtual range overflows");
            img_.sections_.push_back(std::move(s));
        }
        return Success();
    }

    Status Resources() {
        if (img_.resourceRva_ == 0) return Success();
        // As in RvaToOffset: a section that maps the address wins over raw data past another's
        // virtual size.
        for (const bool mappedOnly : {true, false}) {
            // Once a section is found, the test on resourceSection_ stops both passes. The second
            // pass runs only when no section maps the address.
            for (std::size_t i = 0; i < img_.sections_.size() && !img_.resourceSection_; ++i) {
                const Section& s = img_.sections_[i];
                if (img_.resourceRva_ < s.virtualAddress) continue;
                const std::uint64_t rel = img_.resourceRva_ - s.virtualAddress;
                if (rel >= s.rawSize || (mappedOnly && s.virtualSize && rel >= s.virtualSize)) continue;
                img_.resourceSection_ = i;
                std::size_t base = s.rawPointer + (img_.resourceRva_ - s.virtualAddress);
                // rsrc_ runs from the root directory to the end of that section's raw data, and
                // every directory offset is taken relative to it. Headers has already checked that
                // this raw data lies in the file.
                rsrc_ = *v_.Sub(base, s.rawPointer + s.rawSize - base);
            }
        }
        if (!img_.resourceSection_)
            return FormatError("resource directory at RVA " + Hex(img_.resourceRva_) + " is in no section's data");
        return Directory(0, 0, {});
    }

    // path is passed by value and holds the type, then the name, as the walk descends. Each entry
    // pushes its name and pops it again afterwards.
    Status Directory(std::uint32_t offset, int level, std::vector<ResName> path) {
        if (level >= kMaxDepth) return FormatError("resource directory nested deeper than type, name and language");
        // Any directory offset reached a second time is refused. This stops loops, and it also
        // refuses a subtree shared by two entries.
        if (!visited_.insert(offset).second)
            return FormatError("resource directory loops (directory at " + Hex(offset) + " is reached twice)");
        if (!rsrc_.Has(offset, 16)) return FormatError("resource directory at " + Hex(offset) + " is outside the resource section");
        // The number of named entries and the number of id entries are added, giving at most
        // 131070 entries of 8 bytes each after the 16-byte header.
        std::uint32_t count = std::uint32_t(*rsrc_.U16(offset + 12)) + *rsrc_.U16(offset + 14);
        if (!rsrc_.Has(offset + 16, 8ull * count))
            return FormatError("resource directory at " + Hex(offset) + " has " + std::to_string(count) +
                               " entries reaching outside the resource section");
        for (std::uint32_t i = 0; i < count; ++i) {
            std::size_t at = offset + 16 + 8ull * i;
            std::uint32_t nameField = *rsrc_.U32(at);
            std::uint32_t target = *rsrc_.U32(at + 4);
            auto name = EntryName(nameField);
            if (!name) return name.error();
            if (level == 2 && !name->IsId()) return FormatError("resource language entry has a name instead of an id");
            path.push_back(std::move(*name));
            if (target & 0x80000000u) {
                if (level == 2) return FormatError("resource directory nested deeper than type, name and language");
                if (auto s = Directory(target & 0x7FFFFFFFu, level + 1, path); !s) return s;
            } else {
                // Data entries are accepted only at the language level, so Leaf always receives a
                // path of exactly three names, the last of them an id.
                if (level != 2) return FormatError("resource data entry above the language level");
                if (auto s = Leaf(target, path); !s) return s;
            }
            path.pop_back();
        }
        return Success();
    }

    // When the high bit is set, the rest of the field is an offset in rsrc_ to a 16-bit length
    // followed by that many UTF-16 units, with no terminator. Otherwise the field is the id
    // itself.
    Result<ResName> EntryName(std::uint32_t field) {
        if (!(field & 0x80000000u)) {
            if (field > 0xFFFF) return FormatError("resource id " + std::to_string(field) + " is out of range");
            return ResName(static_cast<std::uint16_t>(field));
        }
        std::uint32_t at = field & 0x7FFFFFFFu;
        auto len = rsrc_.U16(at);
        if (!len || !rsrc_.Has(at + 2, 2ull * *len)) return FormatError("resource name at " + Hex(at) + " is outside the resource section");
        std::u16string s;
        s.reserve(*len);
        for (std::uint32_t k = 0; k < *len; ++k) s.push_back(static_cast<char16_t>(*rsrc_.U16(at + 2 + 2 * k)));
        return ResName::FromUtf16(std::move(s));
    }

    // A data entry holds the data RVA, the size and the code page. The RVA is relative to the
    // image, not to rsrc_, so it is mapped through RvaToOffset.
    Status Leaf(std::uint32_t at, const std::vector<ResName>& path) {
        if (!rsrc_.Has(at, 16)) return FormatError("resource data entry at " + Hex(at) + " is outside the resource section");
        Resource r;
        r.type = path[0];
        r.name = path[1];
        r.language = path[2].Id();
        r.dataRva = *rsrc_.U32(at);
        std::uint32_t size = *rsrc_.U32(at + 4);
        r.codePage = *rsrc_.U32(at + 8);
        auto off = img_.RvaToOffset(r.dataRva, size);
        if (!off)
            return FormatError("data of resource " + TypeName(r.type) + "/" + r.name.ToString() + " (RVA " + Hex(r.dataRva) +
                               ", " + std::to_string(size) + " bytes) is outside the file");
        // No copy is made; the span stays valid only while the parsed bytes live.
        r.data = img_.bytes_.subspan(*off, size);
        img_.resources_.push_back(std::move(r));
        return Success();
    }

    ByteView v_;
    ByteView rsrc_;
    Image img_;
    std::set<std::uint32_t> visited_;
};

Result<Image> Image::Parse(std::span<const std::uint8_t> bytes) { return ImageParser(bytes).Run(); }

// Every read goes through ByteView on head, so a head that ends too soon gives nothing instead of
// a wrong end. The result is the larger of SizeOfHeaders and each section's raw pointer plus raw
// size. For example, headers of 0x400 and sections at 0x400+0x1000 and 0x1400+0x200 give 0x1600.
std::optional<std::uint64_t> ImageFileEnd(std::span<const std::uint8_t> head) {
    ByteView v(head);
    auto peAt = v.U32(0x3C);
    if (v.U16(0) != 0x5A4D || !peAt || v.U32(*peAt) != 0x00004550u) return std::nullopt;
    const std::size_t pe = *peAt;
    auto nSections = v.U16(pe + 6), optSize = v.U16(pe + 20);
    auto headers = v.U32(pe + 24 + 60);
    if (!nSections || !optSize || !headers) return std::nullopt;
    std::uint64_t end = *headers;
    const std::size_t table = pe + 24 + *optSize;
    for (std::size_t i = 0; i < *nSections; ++i) {
        auto rawSize = v.U32(table + 40 * i + 16), rawPointer = v.U32(table + 40 * i + 20);
        // A section entry past the end of head gives nothing, even if the entries before it were
        // read.
        if (!rawSize || !rawPointer) return std::nullopt;
        if (*rawSize) end = std::max<std::uint64_t>(end, std::uint64_t(*rawPointer) + *rawSize);
    }
    return end;
}

// In the first pass, a section counts only when both its raw size and its nonzero virtual size
// cover the whole range. In the second pass, raw size alone is enough. The first section that fits
// decides the result, including nothing when its raw data lies past the bytes.
std::optional<std::size_t> Image::RvaToOffset(std::uint32_t rva, std::uint32_t size) const {
    // The loader maps a section's virtual size, not the raw data past it: an address there
    // belongs to the next section. Raw data alone counts only when no section maps the address.
    for (const bool mappedOnly : {true, false}) {
        for (const Section& s : sections_) {
            if (rva < s.virtualAddress) continue;
            std::uint64_t rel = rva - s.virtualAddress;
            if (rel + size > s.rawSize) continue;
            if (mappedOnly && s.virtualSize && rel + size > s.virtualSize) continue;
            std::uint64_t off = s.rawPointer + rel;
            if (off + size > bytes_.size()) return std::nullopt;
            return static_cast<std::size_t>(off);
        }
    }
    return std::nullopt;
}

// Language 0 is returned as soon as it is seen. Otherwise the lowest language wins: with 1033 and
// 1031, the 1031 entry is returned.
const Resource* Image::Find(const ResName& type, const ResName& name) const {
    const Resource* first = nullptr;
    for (const Resource& r : resources_) {
        if (!r.type.Matches(type) || !r.name.Matches(name)) continue;
        if (r.language == 0) return &r;
        if (!first || r.language < first->language) first = &r;
    }
    return first;
}

// Returns the first exact match in directory order, or null when none matches.
const Resource* Image::Find(const ResName& type, const ResName& name, std::uint16_t language) const {
    for (const Resource& r : resources_)
        if (r.language == language && r.type.Matches(type) && r.name.Matches(name)) return &r;
    return nullptr;
}

// Collected in directory order, then sorted; the same language listed twice would appear twice.
std::vector<std::uint16_t> Image::Languages(const ResName& type, const ResName& name) const {
    std::vector<std::uint16_t> out;
    for (const Resource& r : resources_)
        if (r.type.Matches(type) && r.name.Matches(name)) out.push_back(r.language);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace pellix::pe
