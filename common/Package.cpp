#include "common/Package.h"
#include "common/Text.h"

#include <array>

// Carry-less multiplication folds sixteen bytes at a time, several times faster than the tables.
// The native 64-bit tools and the 32-bit installer runtime use it where the processor has it (the
// installer checks every byte it copies, so the tables' speed was most of its time per byte) and
// fall back to the tables elsewhere. The 64-bit Windows build keeps the tables.
#if (defined(__x86_64__) && !defined(_WIN32) || defined(__i386__)) && \
    (defined(__GNUC__) || defined(__clang__))
#define PELLIX_CRC32_CLMUL 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace pellix {

std::string ScrambleBytes(std::string_view Text, std::string_view Key, const ProgressFn& Gauge) {
    std::string out(Text.size(), '\0');
    if (Key.empty()) return std::string(Text);
    std::size_t k = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        unsigned v = static_cast<unsigned char>(Text[i]) + static_cast<unsigned char>(Key[k]);
        if (v > 255) v -= 255;
        out[i] = static_cast<char>(v);
        k = (k + 1 == Key.size()) ? 0 : k + 1;
        if (Gauge) Gauge(i + 1);
    }
    return out;
}

std::string UnscrambleBytes(std::string_view Text, std::string_view Key) {
    std::string out(Text.size(), '\0');
    if (Key.empty()) return std::string(Text);
    std::size_t k = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        int v = static_cast<unsigned char>(Text[i]) - static_cast<unsigned char>(Key[k]);
        if (v < 1) v += 255;
        out[i] = static_cast<char>(v);
        k = (k + 1 == Key.size()) ? 0 : k + 1;
    }
    return out;
}

LineList ScrambleText(const LineList& Lines, std::string_view Key, const ProgressFn& Gauge) {
    return LinesFromText(ScrambleBytes(LinesToText(Lines), Key, Gauge));
}

std::string MakeTextResourceFromText(std::string_view Text, std::string_view Key,
                                     const ProgressFn& Gauge) {
    std::string stored = ScrambleBytes(Text, Key, Gauge);
    stored += "\r\n";
    return stored;
}

std::string MakeTextResource(const LineList& Lines, std::string_view Key, const ProgressFn& Gauge) {
    return MakeTextResourceFromText(LinesToText(Lines), Key, Gauge);
}

LineList UnscrambleText(std::string_view Stored, std::string_view Key) {
    if (std::size_t z = Stored.find('\0'); z != std::string_view::npos) Stored = Stored.substr(0, z);
    std::string plain = UnscrambleBytes(Stored, Key);
    plain.resize(plain.size() >= 2 ? plain.size() - 2 : 0);
    return LinesFromText(plain);
}

std::string MakeCompiledLine(std::string_view Opcode, const std::vector<std::string>& Fields) {
    std::string line(Opcode);
    for (const auto& f : Fields) {
        line += kFieldSeparator;
        line += f;
    }
    return line;
}

CompiledLineParts SplitCompiledLine(std::string_view Line) {
    CompiledLineParts parts;
    std::size_t sep = Line.find(kFieldSeparator);
    parts.opcode = std::string(Line.substr(0, sep));
    while (sep != std::string_view::npos) {
        std::size_t next = Line.find(kFieldSeparator, sep + 1);
        parts.fields.push_back(
            std::string(Line.substr(sep + 1, next == std::string_view::npos ? next : next - sep - 1)));
        sep = next;
    }
    return parts;
}

std::string ReadableCompiledLine(std::string_view Line) {
    CompiledLineParts p = SplitCompiledLine(Line);
    std::string out = p.opcode;
    for (const auto& f : p.fields) out += " | " + f;
    return out;
}

namespace {
// Eight tables, so eight bytes go through per step: the builder sums every package it writes and
// the installer checks its whole package at start-up, a hundred megabytes or more for a large mod.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr void FillCrcTables(CrcTables& t) {
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int j = 0; j < 8; ++j) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
}
#ifdef PELLIX_RUNTIME_BUILD
// The installer counts its bytes and has one thread: it builds the 8 KB of tables on the heap at
// first use instead of carrying them in the image (MinGW would store even zeroed statics there).
const CrcTables& Tables() {
    static CrcTables* t = nullptr;
    if (!t) {
        t = new CrcTables;
        FillCrcTables(*t);
    }
    return *t;
}
#else
constexpr CrcTables MakeCrcTables() {
    CrcTables t{};
    FillCrcTables(t);
    return t;
}
constexpr CrcTables kCrcTables = MakeCrcTables();
const CrcTables& Tables() { return kCrcTables; }
#endif

// Both take and give the running register, not the finished checksum: no inversion here.
std::uint32_t Crc32Tables(const std::uint8_t* p, std::size_t n, std::uint32_t Crc) {
    const auto& t = Tables();
    for (; n >= 8; p += 8, n -= 8) {
        const std::uint32_t lo = Crc ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                        std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        Crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; ++p, --n) Crc = t[0][(Crc ^ *p) & 0xFF] ^ (Crc >> 8);
    return Crc;
}

#ifdef PELLIX_CRC32_CLMUL
// The constants, for the bit-reflected polynomial P = 0x104C11DB7: each folding constant is
// (x^d mod P) bit-reflected over 32 bits and shifted left by one, d being the fold distance in
// bits plus or minus 32; kMu is floor(x^64 / P) and kPoly is P, both reflected over 33 bits.
// tools/crc32_constants.py derives them.
constexpr long long kFold512Lo = 0x154442BD4; // x^(4*128+32)
constexpr long long kFold512Hi = 0x1C6E41596; // x^(4*128-32)
constexpr long long kFold128Lo = 0x1751997D0; // x^(128+32)
constexpr long long kFold128Hi = 0x0CCAA009E; // x^(128-32)
constexpr long long kFold64 = 0x163CD6124;    // x^64
constexpr long long kPoly = 0x1DB710641;
constexpr long long kMu = 0x1F7011641;

__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i X, __m128i K, __m128i Next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(X, K, 0x00), _mm_clmulepi64_si128(X, K, 0x11)),
                         Next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// N is at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t Crc32Clmul(const std::uint8_t* p, std::size_t n,
                                                                std::uint32_t Crc) {
    const __m128i k512 = _mm_set_epi64x(kFold512Hi, kFold512Lo);
    const __m128i k128 = _mm_set_epi64x(kFold128Hi, kFold128Lo);
    __m128i x0 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(Crc)));
    __m128i x1 = Load(p + 16), x2 = Load(p + 32), x3 = Load(p + 48);
    for (p += 64, n -= 64; n >= 64; p += 64, n -= 64) {
        x0 = Fold(x0, k512, Load(p));
        x1 = Fold(x1, k512, Load(p + 16));
        x2 = Fold(x2, k512, Load(p + 32));
        x3 = Fold(x3, k512, Load(p + 48));
    }
    x0 = Fold(Fold(Fold(x0, k128, x1), k128, x2), k128, x3);
    for (; n >= 16; p += 16, n -= 16) x0 = Fold(x0, k128, Load(p));

    // 128 bits to 64, to 32, then a Barrett reduction to the remainder.
    const __m128i mask32 = _mm_setr_epi32(-1, 0, 0, 0);
    x0 = _mm_xor_si128(_mm_srli_si128(x0, 8), _mm_clmulepi64_si128(x0, k128, 0x10));
    x0 = _mm_xor_si128(_mm_srli_si128(x0, 4),
                       _mm_clmulepi64_si128(_mm_and_si128(x0, mask32), _mm_set_epi64x(0, kFold64), 0x00));
    const __m128i barrett = _mm_set_epi64x(kMu, kPoly);
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x0, mask32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x0, t), 1));
}

// CPUID leaf 1, ECX: bit 1 carry-less multiplication, bit 19 SSE4.1. Asked directly, because the
// installer runtime links no library that would answer __builtin_cpu_supports.
// The answer is kept as 1 (no) or 2 (yes); 0, not asked yet, keeps it out of the runtime's
// initialised data, which would cost the image a file block of its own.
bool HaveClmul() {
    static int have = 0;
    if (have == 0) {
        unsigned a = 0, b = 0, c = 0, d = 0;
        have = __get_cpuid(1, &a, &b, &c, &d) && (c & (1u << 1)) && (c & (1u << 19)) ? 2 : 1;
    }
    return have == 2;
}
#endif
} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> Data, std::uint32_t Crc) {
    const std::uint8_t* p = Data.data();
    std::size_t n = Data.size();
    Crc = ~Crc;
#ifdef PELLIX_CRC32_CLMUL
    if (n >= 64 && HaveClmul()) {
        const std::size_t bulk = n & ~std::size_t(15);
        Crc = Crc32Clmul(p, bulk, Crc);
        p += bulk;
        n -= bulk;
    }
#endif
    return ~Crc32Tables(p, n, Crc);
}

std::uint32_t Crc32(std::string_view Data, std::uint32_t Crc) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(Data.data()), Data.size()), Crc);
}

std::string Crc32Text(std::uint32_t Crc) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, Crc >>= 4) s[i] = kHex[Crc & 0xF];
    return s;
}

namespace {
void PutLe(std::string& Out, std::uint64_t V, int Bytes) {
    for (int i = 0; i < Bytes; ++i, V >>= 8) Out += static_cast<char>(V & 0xFF);
}
std::uint64_t GetLe(std::span<const std::uint8_t> B, std::size_t At, int Bytes) {
    std::uint64_t v = 0;
    for (int i = Bytes - 1; i >= 0; --i) v = (v << 8) | B[At + static_cast<std::size_t>(i)];
    return v;
}
} // namespace

std::string EncodeLocator(const ContentsLocator& Locator) {
    std::string out(kLocatorMagic);
    PutLe(out, kLocatorVersion, 4);
    PutLe(out, Locator.Length, 8);
    PutLe(out, Locator.Files.size(), 4);
    PutLe(out, 0, 4);
    for (const auto& f : Locator.Files) {
        PutLe(out, f.Offset, 8);
        PutLe(out, f.Size, 8);
        PutLe(out, f.Crc, 4);
        PutLe(out, 0, 4);
    }
    return out;
}

namespace {
// A locator's magic and version, which both locators keep in their first 8 bytes.
bool LocatorHeader(std::span<const std::uint8_t> Bytes, std::size_t HeaderSize, std::string_view Magic,
                   std::uint32_t Version, const char* What, std::string& Why) {
    if (Bytes.size() < HeaderSize || std::string_view(reinterpret_cast<const char*>(Bytes.data()), 4) != Magic) {
        Why = std::string("is not a ") + What;
        return false;
    }
    if (GetLe(Bytes, 4, 4) != Version) {
        Why = "has an unknown version";
        return false;
    }
    return true;
}
} // namespace

bool DecodeLocator(std::span<const std::uint8_t> Bytes, ContentsLocator& Out, std::string& Why) {
    if (!LocatorHeader(Bytes, kLocatorHeaderSize, kLocatorMagic, kLocatorVersion, "contents locator", Why))
        return false;
    Out.Length = GetLe(Bytes, 8, 8);
    const auto count = static_cast<std::uint32_t>(GetLe(Bytes, 16, 4));
    if ((Bytes.size() - kLocatorHeaderSize) / kLocatorEntrySize != count ||
        (Bytes.size() - kLocatorHeaderSize) % kLocatorEntrySize != 0) {
        Why = "does not hold the " + DecimalText(count) + " entries it counts";
        return false;
    }
    Out.Files.clear();
    std::uint64_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kLocatorHeaderSize + i * kLocatorEntrySize;
        LocatorEntry e{GetLe(Bytes, at, 8), GetLe(Bytes, at + 8, 8),
                       static_cast<std::uint32_t>(GetLe(Bytes, at + 16, 4))};
        if (e.Offset != next || e.Size > kMaxBigFileSize || e.Size > Out.Length - e.Offset) {
            Why = "places file " + DecimalText(i) + " outside the contents";
            return false;
        }
        next = e.Offset + e.Size;
        Out.Files.push_back(e);
    }
    if (next != Out.Length) {
        Why = "counts more contents than its files hold";
        return false;
    }
    return true;
}

std::string EncodePackedLocator(const PackedLocator& Locator) {
    std::string out(kPackedMagic);
    PutLe(out, kPackedVersion, 4);
    PutLe(out, Locator.Length, 8);
    PutLe(out, Locator.Files.size(), 4);
    PutLe(out, Locator.Blocks.size(), 4);
    PutLe(out, 0, 8);
    for (const auto& b : Locator.Blocks) {
        PutLe(out, b.PackedSize, 4);
        PutLe(out, b.UnpackedSize, 4);
        PutLe(out, b.Crc, 4);
        PutLe(out, static_cast<std::uint8_t>(b.Method), 1);
        for (std::uint8_t p : b.Props) PutLe(out, p, 1);
        PutLe(out, 0, 2);
    }
    for (const auto& f : Locator.Files) {
        PutLe(out, f.Size, 8);
        PutLe(out, f.Crc, 4);
        PutLe(out, 0, 4);
    }
    return out;
}

bool DecodePackedLocator(std::span<const std::uint8_t> Bytes, PackedLocator& Out, std::string& Why) {
    if (!LocatorHeader(Bytes, kPackedHeaderSize, kPackedMagic, kPackedVersion, "packed-contents locator", Why))
        return false;
    Out.Length = GetLe(Bytes, 8, 8);
    const std::uint64_t files = GetLe(Bytes, 16, 4), blocks = GetLe(Bytes, 20, 4);
    if (Bytes.size() != kPackedHeaderSize + blocks * kPackedBlockEntrySize + files * kPackedFileEntrySize) {
        // Both counts are 32-bit fields: std::size_t holds them on any host.
        Why = "does not hold the " + DecimalText(static_cast<std::size_t>(blocks)) + " blocks and " +
              DecimalText(static_cast<std::size_t>(files)) +
              " files it counts";
        return false;
    }
    Out.Blocks.clear();
    Out.Files.clear();
    std::uint64_t packed = 0, unpacked = 0;
    for (std::size_t i = 0; i < blocks; ++i) {
        const std::size_t at = kPackedHeaderSize + i * kPackedBlockEntrySize;
        PackedBlock b;
        b.PackedSize = static_cast<std::uint32_t>(GetLe(Bytes, at, 4));
        b.UnpackedSize = static_cast<std::uint32_t>(GetLe(Bytes, at + 4, 4));
        b.Crc = static_cast<std::uint32_t>(GetLe(Bytes, at + 8, 4));
        const auto method = GetLe(Bytes, at + 12, 1);
        for (std::size_t k = 0; k < kLzmaPropsSize; ++k)
            b.Props[k] = static_cast<std::uint8_t>(GetLe(Bytes, at + 13 + k, 1));
        const std::uint64_t dictionary = GetLe(Bytes, at + 14, 4);
        // The first properties byte is (pb * 5 + lp) * 9 + lc.
        const unsigned lc = b.Props[0] % 9, lp = b.Props[0] / 9 % 5;
        const bool known = method == 0 ? b.PackedSize == b.UnpackedSize
                                       : method == 1 && b.Props[0] < 9 * 5 * 5 &&
                                             lc + lp <= kMaxLzmaLiteralBits && dictionary <= kMaxPackedBlock;
        if (!known || b.UnpackedSize == 0 || b.UnpackedSize > kMaxPackedBlock || b.PackedSize == 0) {
            Why = "describes block " + DecimalText(i) + " in a way no installer can unpack";
            return false;
        }
        b.Method = static_cast<BlockMethod>(method);
        packed += b.PackedSize;
        unpacked += b.UnpackedSize;
        Out.Blocks.push_back(b);
    }
    if (packed != Out.Length) {
        Why = "places its blocks outside the contents";
        return false;
    }
    std::uint64_t sizes = 0;
    for (std::size_t i = 0; i < files; ++i) {
        const std::size_t at = kPackedHeaderSize + blocks * kPackedBlockEntrySize + i * kPackedFileEntrySize;
        PackedFile f{GetLe(Bytes, at, 8), static_cast<std::uint32_t>(GetLe(Bytes, at + 8, 4))};
        if (f.Size > kMaxBigFileSize) {
            Why = "gives file " + DecimalText(i) + " a size above 4 GiB";
            return false;
        }
        sizes += f.Size;
        Out.Files.push_back(f);
    }
    if (sizes != unpacked) {
        Why = "has blocks that do not unpack to its files";
        return false;
    }
    return true;
}

std::optional<CertificateTable> FindCertificateTable(std::span<const std::uint8_t> Head) {
    // Each read checked against the bytes there are: Head may be any file's start.
    const auto at = [&](std::uint64_t Offset, int Width) -> std::optional<std::uint64_t> {
        if (Offset > Head.size() || std::uint64_t(Width) > Head.size() - Offset)
            return std::nullopt;
        return GetLe(Head, static_cast<std::size_t>(Offset), Width);
    };
    const auto pe = at(0x3C, 4);
    if (at(0, 2) != 0x5A4Du || !pe || at(*pe, 4) != 0x00004550u)
        return std::nullopt;
    const std::uint64_t optional = *pe + 24;
    const auto magic = at(optional, 2);
    // The data directories follow the optional header's fixed part, longer in PE32+.
    const std::uint64_t dirs = optional + (magic == 0x20Bu ? 112 : 96);
    const auto count = at(dirs - 4, 4);
    const auto offset = at(dirs + 4 * 8, 4), size = at(dirs + 4 * 8 + 4, 4);
    if ((magic != 0x10Bu && magic != 0x20Bu) || !count || *count <= 4 || !offset || !size ||
        *size == 0)
        return std::nullopt;
    return CertificateTable{*offset, *size};
}

std::uint64_t ContentsEnd(std::span<const std::uint8_t> Head, std::uint64_t FileSize,
                          std::uint64_t Length) {
    const auto table = FindCertificateTable(Head);
    if (!table || table->Offset + table->Size != FileSize || table->Offset < Length)
        return FileSize;
    return table->Offset - (table->Offset - Length) % 8;
}

bool UsesFirstForm(std::span<const std::uint64_t> Sizes) {
    std::uint64_t total = 0;
    for (std::uint64_t s : Sizes) {
        if (s > kMaxPackagedFileSize) return false;
        total += s;
    }
    return total <= kMaxResourceContents;
}

} // namespace pellix
