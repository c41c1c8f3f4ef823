#include "common/Text.h"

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
            lines.push_back(std::string(Text.substr(start, i - start)));
            i += (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < Text.size()) lines.push_back(std::string(Text.substr(start)));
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

// Windows-1252 capitals: ASCII and the Latin-1 block (the division sign 0xF7 has none, nor the
// sharp s 0xDF), and three letters whose capital lies outside it. Worked out rather than looked
// up: a 256-byte table would cost the installer runtime a file block of constant data.
char UpperAnsi(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) // s caron, oe, z caron
        return static_cast<char>(c - 0x10);
    if (c == 0xFF) // y diaeresis
        return static_cast<char>(0x9F);
    return ch;
}

std::string UpperAnsi(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperAnsi(c);
    return out;
}

bool Contains(const LineList& Lines, std::string_view Line) {
    for (const auto& line : Lines)
        if (line == Line)
            return true;
    return false;
}

bool SameTextAnsi(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAnsi(a[i]) != UpperAnsi(b[i])) return false;
    return true;
}

namespace {

char32_t UpperLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
        (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c == 0x3AC)
        return 0x386;
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 0x25;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;
    // Latin Extended-A and the Cyrillic of Ukrainian and Belarusian pair a capital with the
    // small letter after it, but for the odd stretch 0139-0148 and 0179-017E, where the small
    // letter is even.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) ||
        (c >= 0x490 && c <= 0x4BF))
        return (c & 1) == (oddRun ? 0u : 1u) ? c - 1 : c;
    return c;
}

} // namespace

std::string UpperName(std::string_view s) {
    // Every letter whose case changes here takes two bytes in UTF-8, as its capital does: the
    // name keeps its length and is upper-cased in place.
    std::string out(s);
    for (std::size_t at = 0; at < out.size();) {
        const auto b = static_cast<unsigned char>(out[at]);
        const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || out.size() - at < n) return UpperAnsi(s);
        for (std::size_t i = 1; i < n; ++i)
            if ((static_cast<unsigned char>(out[at + i]) & 0xC0) != 0x80) return UpperAnsi(s);
        if (n == 1) {
            out[at] = static_cast<char>(UpperLetter(b));
        } else if (n == 2) {
            const char32_t c = UpperLetter(((b & 0x1Fu) << 6) | (static_cast<unsigned char>(out[at + 1]) & 0x3Fu));
            out[at] = static_cast<char>(0xC0 | (c >> 6));
            out[at + 1] = static_cast<char>(0x80 | (c & 0x3F));
        }
        at += n;
    }
    return out;
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::uint64_t DivideSmall(std::uint64_t Value, std::uint32_t Divisor, std::uint32_t& Rest) {
    std::uint64_t quotient = 0;
    std::uint32_t rest = 0;
    for (int shift = 48; shift >= 0; shift -= 16) {
        const std::uint32_t part = (rest << 16) | static_cast<std::uint32_t>((Value >> shift) & 0xFFFF);
        quotient |= static_cast<std::uint64_t>(part / Divisor) << shift;
        rest = part % Divisor;
    }
    Rest = rest;
    return quotient;
}

std::string DecimalText(std::uint64_t Value) {
    char digits[20];
    std::size_t n = sizeof digits;
    do {
        std::uint32_t digit = 0;
        Value = DivideSmall(Value, 10, digit);
        digits[--n] = static_cast<char>('0' + digit);
    } while (Value != 0);
    return std::string(digits + n, sizeof digits - n);
}

std::string DecimalText(std::int64_t Value) {
    if (Value >= 0)
        return DecimalText(static_cast<std::uint64_t>(Value));
    return "-" + DecimalText(0 - static_cast<std::uint64_t>(Value));
}

} // namespace pellix
