#include "authoring/core/ProjectFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "authoring/core/NumberText.h"
#include "common/Package.h"

namespace pellix {

// The codec's arithmetic is x87 extended precision; with a narrower long double the 15-digit
// number texts would no longer round-trip the same way and old project files would not open.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the project codec needs an 80-bit long double (x86, GCC)");

namespace {

constexpr std::string_view kHeaderTitle = "# Pellix Project File";
constexpr std::string_view kHeaderSaved = "# Saved ";
constexpr std::string_view kHeaderCredit = "# Made with Pellix, the Vice City mod installer maker";
constexpr std::string_view kHeaderCodePage = "# Code page: Windows-";
// Said at the end of the saved line, which every reader skips as a comment.
constexpr std::string_view kHeaderCompress = "; compress the installer";
// The releases of the game the mod supports, said on the saved line before the compress marker,
// so that readers which know neither still skip the line and still find that marker at its end.
constexpr std::string_view kHeaderGameVersions = "; game releases ";
constexpr std::string_view kHeaderIcon = "# Icon: ";
constexpr std::string_view kMarkerFiles = ".files";
constexpr std::string_view kMarkerCode = ".code";
constexpr std::string_view kMarkerModInfo = ".modinfo";

// The codec letters. C, D and E are the mnemonic ones (Comma, Dash, End), and they are adjacent,
// so A, B and F (the letters a token never holds) are easy to spot in a hex dump of a damaged
// file. They are part of the file format: changing them makes every saved project unreadable.
constexpr char kCommaLetter = 'C';
constexpr char kMinusLetter = 'D';
constexpr char kEndLetter = 'E';

constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The position fraction of a 1-based position: the value of "0," followed by its digits.
long double PositionFraction(std::size_t p) {
    char digits[24];
    int n = std::snprintf(digits, sizeof digits, "0,%zu", p);
    long double v = 0;
    ReadNumberText(std::string_view(digits, static_cast<std::size_t>(n)), v);
    return v;
}

std::string_view StripTrailingBreaksAndSpaces(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' '))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string BuildProjectText(const ProjectTextInput& In) {
    LineList entries;
    entries.emplace_back(kHeaderTitle);
    std::string saved = std::string(kHeaderSaved) + In.SavedStamp;
    if (!In.GameVersions.Empty())
        saved += std::string(kHeaderGameVersions) + GameVersionSetText(In.GameVersions);
    if (In.Compress)
        saved += kHeaderCompress;
    entries.push_back(std::move(saved));
    entries.push_back(std::string(kHeaderCodePage) + std::to_string(In.CodePage));
    if (In.IconPath.empty()) entries.emplace_back(kHeaderCredit);
    else entries.push_back(std::string(kHeaderIcon) + In.IconPath);
    entries.push_back(In.ModName);
    entries.push_back(In.AuthorName);
    entries.push_back(In.TitleImagePath);
    entries.emplace_back(kMarkerFiles);
    for (const auto& path : In.FilePaths) entries.push_back(path);
    entries.emplace_back(kMarkerCode);
    // One entry for the whole code, so that with its own break it ends in one empty line, which
    // the reader trims off again.
    entries.push_back(LinesToText(In.CodeLines));
    entries.emplace_back(kMarkerModInfo);
    entries.push_back(In.ModInfo);
    entries.emplace_back(kProjectTrailer);
    return LinesToText(entries);
}

bool HasProjectTrailer(std::string_view Text) {
    // The last line is the trailer followed by CR LF; the break itself is not examined.
    if (Text.size() >= 12) return Text.substr(Text.size() - 12, kProjectTrailer.size()) == kProjectTrailer;
    return Text.substr(0, kProjectTrailer.size()) == kProjectTrailer;
}

Result<ParsedProject> ParseProjectText(std::string_view Text) {
    LineList lines = LinesFromText(Text);
    constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
    std::size_t files = kUnset, code = kUnset, modInfo = kUnset;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kMarkerFiles) files = i;
        else if (lines[i] == kMarkerCode) code = i;
        else if (lines[i] == kMarkerModInfo) modInfo = i;
        if (files != kUnset && code != kUnset && modInfo != kUnset) break;
    }
    if (files == kUnset || code == kUnset || modInfo == kUnset)
        return MakeError(ErrorKind::Format, "no sections");
    // Without lines 4 to 6 there is no name, author or title picture to read: such a text was not
    // written by a project save.
    if (lines.size() < 7) return MakeError(ErrorKind::Format, "no project header");

    ParsedProject out;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with(kHeaderSaved) && line.ends_with(kHeaderCompress)) out.Compress = true;
        if (const std::size_t at = line.find(kHeaderGameVersions);
            line.starts_with(kHeaderSaved) && at != line.npos) {
            std::string_view list = line.substr(at + kHeaderGameVersions.size());
            list = list.substr(0, list.find(';'));
            // A release this program does not know leaves the mod open to every release rather
            // than refusing players for a reason nobody can see.
            if (auto set = ParseGameVersionSet(list))
                out.GameVersions = *set;
        }
        if (line.starts_with(kHeaderIcon)) out.IconPath = std::string(line.substr(kHeaderIcon.size()));
        if (!line.starts_with(kHeaderCodePage)) continue;
        const std::string_view digits = line.substr(kHeaderCodePage.size());
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const int page = std::stoi(std::string(digits));
        if (IsSupportedCodePage(page)) out.CodePage = page;
    }
    if (lines[4].starts_with('#') || lines[5].starts_with('#') || lines[6].starts_with('#')) {
        out.TitleImagePath = std::string(kNoTitleImage);
    } else {
        out.ModName = lines[4];
        out.AuthorName = lines[5];
        out.TitleImagePath = lines[6];
    }
    for (std::size_t i = files + 1; i < code; ++i)
        if (!IsBlankLine(lines[i])) out.FilePaths.push_back(lines[i]);
    std::string code_text;
    for (std::size_t i = code + 1; i < modInfo; ++i) {
        code_text += lines[i];
        code_text += "\r\n";
    }
    out.CodeText = std::string(StripTrailingBreaksAndSpaces(code_text));
    // The last line is the trailer's.
    for (std::size_t i = modInfo + 1; i + 1 < lines.size(); ++i) out.ModInfoLines.push_back(lines[i]);
    return out;
}

ParsedProject ProjectTextToHost(ParsedProject Raw) {
    const CodePageNumber page = Raw.CodePage;
    auto host = [page](std::string& Text) { Text = CodePageToUtf8(Text, page); };
    host(Raw.ModName);
    host(Raw.AuthorName);
    host(Raw.TitleImagePath);
    host(Raw.IconPath);
    for (std::string& path : Raw.FilePaths) host(path);
    host(Raw.CodeText);
    for (std::string& line : Raw.ModInfoLines) host(line);
    return Raw;
}

long double KeyNumber(std::string_view Key) {
    if (Key.empty()) return -1.0L;
    long double acc = 0;
    for (std::size_t i = 0; i < Key.size(); ++i) {
        long double v = 0;
        ReadNumberText(FormatNumberText(PositionFraction(i + 1) +
                                        static_cast<unsigned char>(Key[i])),
                       v);
        acc = (i == 0) ? v : acc - v;
    }
    return std::fabs(acc);
}

std::string HexEncode(std::string_view Text) {
    std::string out(Text.size() * 2, '0');
    for (std::size_t i = 0; i < Text.size(); ++i) {
        auto b = static_cast<unsigned char>(Text[i]);
        out[2 * i] = kHexDigits[b >> 4];
        out[2 * i + 1] = kHexDigits[b & 0xF];
    }
    return out;
}

long long HexValue(std::string_view Text) {
    // Unsigned so that an over-long text wraps instead of overflowing; the codec only ever passes
    // one or two digits.
    unsigned long long value = 0, weight = 1;
    for (std::size_t i = Text.size(); i-- > 0;) {
        int d = HexDigitValue(Text[i]);
        if (d > 0) value += static_cast<unsigned long long>(d) * weight;
        weight *= 16;
    }
    return static_cast<long long>(value);
}

std::string HexDecode(std::string_view Digits) {
    std::string out;
    out.reserve((Digits.size() + 1) / 2);
    for (std::size_t i = 0; i < Digits.size(); i += 2)
        out += static_cast<char>(HexValue(Digits.substr(i, 2)) & 0xFF);
    return out;
}

std::optional<Bytes> EncodeProjectStream(std::string_view Text, std::string_view Key) {
    const long double k = KeyNumber(Key);
    if (k == -1.0L) return std::nullopt;

    // Every x(p) is formed before any token is written; the values are what matters, so keep
    // them rather than their texts.
    std::vector<long double> x(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        ReadNumberText(FormatNumberText(PositionFraction(i + 1) +
                                        static_cast<unsigned char>(Text[i])),
                       x[i]);
    }

    Bytes out;
    out.reserve(Text.size() * 8);
    std::string token;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        token = FormatNumberText(x[i] - k);
        if (token.find(',') == std::string::npos) token += ",0";
        for (char& c : token) {
            if (c == ',') c = kCommaLetter;
            else if (c == '-') c = kMinusLetter;
        }
        token += kEndLetter;
        for (std::size_t j = 0; j < token.size(); j += 2) {
            int hi = HexDigitValue(token[j]);
            if (j + 1 < token.size()) out.push_back(static_cast<std::uint8_t>(hi * 16 + HexDigitValue(token[j + 1])));
            else out.push_back(static_cast<std::uint8_t>(hi)); // the odd end letter, high digit 0
        }
    }
    return out;
}

std::optional<Result<std::string>> DecodeProjectStream(ByteView File, std::string_view Key) {
    const long double k = KeyNumber(Key);
    if (k == -1.0L) return std::nullopt;

    auto fail = [](std::size_t index, const std::string& what) -> Result<std::string> {
        return MakeError(ErrorKind::NumberConversion,
                         "token " + std::to_string(index + 1) + ": " + what);
    };

    const std::uint8_t* data = File.data();
    const std::size_t nibbles = File.size() * 2;
    auto nibble = [data](std::size_t n) -> char {
        std::uint8_t b = data[n / 2];
        return kHexDigits[(n % 2 == 0) ? (b >> 4) : (b & 0xF)];
    };

    std::string out;
    out.reserve(File.size() / 4);
    std::string token;
    std::size_t pos = 0;
    for (std::size_t index = 0; pos < nibbles; ++index) {
        token.clear();
        bool ended = false;
        for (; pos < nibbles; ++pos) {
            char c = nibble(pos);
            if (c == kEndLetter) {
                ended = true;
                ++pos;
                break;
            }
            if (c == kCommaLetter) c = ',';
            else if (c == kMinusLetter) c = '-';
            token += c;
        }
        if (!ended) return fail(index, "the file ends inside a token (no end letter)");

        long double value = 0;
        if (!ReadNumberText(token, value)) return fail(index, "'" + token + "' is not a number");
        const long double y = value + k;
        // Far beyond any 32-bit integer; checked before formatting so that a hostile token cannot
        // make a number text thousands of digits long.
        if (!std::isfinite(y) || std::fabs(y) >= 1e12L)
            return fail(index, "'" + token + "' is out of range");
        std::string u = FormatNumberText(y);
        if (std::size_t comma = u.find(','); comma != std::string::npos) u.resize(comma);
        std::optional<std::int32_t> whole = ReadInt32(u);
        if (!whole) return fail(index, "'" + token + "' is out of range");
        out += static_cast<char>(static_cast<std::uint32_t>(*whole) & 0xFF);
    }
    return Result<std::string>(std::move(out));
}

Result<std::string> DecodeProjectFileText(ByteView File) {
    auto Decoded = DecodeProjectStream(File, PackageKey);
    if (!Decoded->ok()) return Decoded->error();
    std::string Text = std::move(Decoded->value());
    if (const auto Zero = Text.find('\0'); Zero != std::string::npos) Text.resize(Zero);
    if (!HasProjectTrailer(Text)) return MakeError(ErrorKind::Format, "the trailer is missing");
    return Text;
}

Result<ParsedProject> ReadProjectFile(ByteView File) {
    auto Text = DecodeProjectFileText(File);
    if (!Text) return Text.error();
    return ParseProjectText(*Text);
}

} // namespace pellix
