#include "common/Text.h"

#include <array>

namespace pellix {

std::string ExtractField(std::string_view Line, char Delimiter, int N, bool KeepRest) {
    if (N < 1) return {};
    std::size_t start = 0;
    for (int i = 1; i < N; ++i) {
        std::size_t d = Line.find(Delimiter, start);
        if (d == std::string_view::npos) return {};
        start = d + 1;
    }
    if (KeepRest) return std::string(Line.substr(start));
    std::size_t end = Line.find(Delimiter, start);
    return std::string(Line.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string StripLeadingSpaces(std::string_view Line) {
    std::size_t i = Line.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::string(Line);
    return std::string(Line.substr(i));
}

bool IsBlankLine(std::string_view Text) {
    return Text.find_first_not_of(' ') == std::string_view::npos;
}

LineList LinesFromText(std::string_view Text) {
    if (std::size_t z = Text.find('\0'); z != std::string_view::npos) Text = Text.substr(0, z);
    LineList lines;
    std::size_t start = 0, i = 0;
    while (i < Text.size()) {
        char c = Text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(Text.substr(start, i - start));
            i += (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < Text.size()) lines.emplace_back(Text.substr(start));
    return lines;
}

std::string LinesToText(const LineList& Lines) {
    std::size_t n = 0;
    for (const auto& l : Lines) n += l.size() + 2;
    std::string out;
    out.reserve(n);
    for (const auto& l : Lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

namespace {

constexpr std::array<unsigned char, 256> MakeUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    // Windows-1252 letters whose capital lives outside the Latin-1 block.
    t[0x9A] = 0x8A; // s caron
    t[0x9C] = 0x8C; // oe
    t[0x9E] = 0x8E; // z caron
    t[0xFF] = 0x9F; // y diaeresis
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32); // 0xF7 is the division sign
    return t;
}
constexpr auto kUpper = MakeUpperTable();

} // namespace

char UpperAnsi(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string UpperAnsi(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperAnsi(c);
    return out;
}

bool SameTextAnsi(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAnsi(a[i]) != UpperAnsi(b[i])) return false;
    return true;
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

} // namespace pellix
