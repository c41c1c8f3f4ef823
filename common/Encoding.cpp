/*
 * Converts between UTF-8 and Windows-1252 through one table for the bytes 80 to 9F; every other
 * byte stands for the code point of the same value. Utf8ToWindows1252 decodes each UTF-8 sequence
 * by hand, checks it and maps it with ToAnsi, failing with a column number at the first problem.
 * Windows1252ToUtf8 maps each byte with CodePointOf and encodes the result again.
 */
#include "common/Encoding.h"

#include <cstdint>
#include <cstdio>

namespace pellix {
namespace {

// Code points of the bytes 80 to 9F; zero where the code page assigns none.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char b) {
    // An unassigned table slot gives back the byte's own value, so 0x81 becomes U+0081 and
    // survives a round trip.
    if (b < 0x80 || b >= 0xA0) return b;
    char32_t c = kHigh[b - 0x80];
    return c ? c : b;
}

bool ToAnsi(char32_t c, unsigned char& out) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        out = static_cast<unsigned char>(c);
        return true;
    }
    // Scans all 32 slots through CodePointOf. U+0081 therefore finds byte 0x81, but U+0080 finds
    // nothing, since slot 0x80 gives U+20AC.
    for (unsigned i = 0; i < 32; ++i) {
        if (CodePointOf(static_cast<unsigned char>(0x80 + i)) == c) {
            out = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Three bytes at most are enough here: CodePointOf never yields anything past U+FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string CodePointText(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

} // namespace

Result<std::string> Utf8ToWindows1252(std::string_view Utf8) {
    std::string out;
    out.reserve(Utf8.size());
    std::size_t column = 0;
    // column counts characters, not bytes: in "é!" the ! is at column 2, though it is the third
    // byte.
    for (std::size_t i = 0; i < Utf8.size();) {
        ++column;
        const auto lead = static_cast<unsigned char>(Utf8[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        // A sequence cut short by the end of the text is refused before the loop reads any byte
        // past the end.
        bool valid = length != 0 && i + length <= Utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto b = static_cast<unsigned char>(Utf8[i + k]);
            if ((b & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if (valid && ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
                      (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid)
            return MakeError(ErrorKind::Refused,
                             "column " + std::to_string(column) + ": the text is not valid UTF-8");
        unsigned char ansi = 0;
        // Example: U+20AC (E2 82 AC) maps to byte 0x80. U+0100 is valid UTF-8 but has no byte, and
        // the message quotes its UTF-8 bytes.
        if (!ToAnsi(c, ansi))
            return MakeError(ErrorKind::Refused, "column " + std::to_string(column) + ": the character " +
                                                     CodePointText(c) + " (" +
                                                     std::string(Utf8.substr(i, length)) +
                                                     ") has no Windows-1252 form");
        out += static_cast<char>(ansi);
        i += length;
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view Ansi) {
    std::string out;
    out.reserve(Ansi.size());
    // Every byte has a code point, so this direction cannot fail.
    for (char ch : Ansi) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace pellix
