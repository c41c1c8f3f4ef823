#include "common/Package.h"

#include <array>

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
        parts.fields.emplace_back(
            Line.substr(sep + 1, next == std::string_view::npos ? next : next - sep - 1));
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
// Four tables, so four bytes go through per step: the installer checks its whole package at
// start-up, which for a large mod is a hundred megabytes or more.
constexpr std::array<std::array<std::uint32_t, 256>, 4> MakeCrcTables() {
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int j = 0; j < 8; ++j) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i)
        for (int k = 1; k < 4; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr auto kCrcTables = MakeCrcTables();
} // namespace

std::uint32_t Crc32(std::string_view Data, std::uint32_t Crc) {
    const auto& t = kCrcTables;
    Crc = ~Crc;
    const auto* p = reinterpret_cast<const unsigned char*>(Data.data());
    std::size_t n = Data.size();
    for (; n >= 4; n -= 4, p += 4) {
        Crc ^= static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        Crc = t[3][Crc & 0xFF] ^ t[2][(Crc >> 8) & 0xFF] ^ t[1][(Crc >> 16) & 0xFF] ^ t[0][Crc >> 24];
    }
    for (; n; --n, ++p) Crc = t[0][(Crc ^ *p) & 0xFF] ^ (Crc >> 8);
    return ~Crc;
}

std::string Crc32Text(std::uint32_t Crc) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, Crc >>= 4) s[i] = kHex[Crc & 0xF];
    return s;
}

} // namespace pellix
