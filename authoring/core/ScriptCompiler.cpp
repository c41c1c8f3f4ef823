/*
 * Turns the lines of the author's script into compiled lines, one command each. CompileCode hands
 * every line to CompileLine, which drops blank and '#' lines, picks the command by its first word
 * and passes the rest of the line to the matching Compile function. Each of those reads its
 * keyword and collects quoted values with ScanQuoted. Where a number follows, it is read after an
 * unquoted comma with ConvertScriptNumber. The result is either a line built from an opcode and
 * its fields, or a DropReason that DropReasonText turns into words.
 */
#include "authoring/core/ScriptCompiler.h"

#include <vector>

#include "common/Package.h"

namespace pellix {

namespace {

// The separator that the command word, its keywords and the parameter text are split on.
constexpr char kBlank = ' ';

// A successful outcome: the line built from the opcode and its fields.
LineOutcome Compiled(std::string_view Opcode, const std::vector<std::string>& Fields) {
    LineOutcome out;
    out.compiled = MakeCompiledLine(Opcode, Fields);
    return out;
}

// An outcome carrying only the reason; CompileCode leaves such a line out because it has no
// compiled line.
LineOutcome Dropped(DropReason Reason) {
    LineOutcome out;
    out.reason = Reason;
    return out;
}

// One pass over a parameter text: quoted characters make up the values, an unquoted comma ends
// a value. A comma inside quotes belongs to nothing; there is no escape for a quote.
struct QuotedScan {
    std::vector<std::string> values;        // one more than there are unquoted commas
    std::vector<std::size_t> commaPositions; // offsets of the unquoted commas

    // All quoted text from value First on, joined.
    std::string From(std::size_t First) const {
        // With values "a", "b" and "c", From(1) gives "bc", so the unquoted commas between values
        // are lost.
        std::string joined;
        for (std::size_t i = First; i < values.size(); ++i) joined += values[i];
        return joined;
    }
};

// Quote marks only toggle the state and are never kept. Characters outside quotes other than
// commas are dropped, so an unquoted number leaves its value empty. Example: "a,b","c" gives the
// values "ab" and "c" and one comma position, 5; the comma inside the first quotes is dropped
// unless KeepCommasInQuotes is set.
QuotedScan ScanQuoted(std::string_view Text, bool KeepCommasInQuotes = false) {
    QuotedScan scan;
    // values always holds at least one entry, even for an empty text, so callers read values[0]
    // without a size check.
    scan.values.emplace_back();
    bool quoted = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            scan.commaPositions.push_back(i);
            scan.values.emplace_back();
        } else if (quoted && (c != ',' || KeepCommasInQuotes)) {
            scan.values.back() += c;
        }
    }
    return scan;
}

// Only one backslash comes off; "\\x" keeps its second one.
std::string StripLeadingBackslash(std::string s) {
    if (!s.empty() && s.front() == '\\') s.erase(0, 1);
    return s;
}

std::string StripTrailingBackslash(std::string s) {
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

// One leading and one trailing backslash come off, then exactly one trailing backslash is added:
// "\mods\new\" and "mods\new" both give "mods\new\".
std::string CleanDirectory(std::string s) {
    return StripTrailingBackslash(StripLeadingBackslash(std::move(s))) + '\\';
}

// A keyword longer than the text gives an empty view instead of going past its end.
std::string_view AfterKeyword(std::string_view Params, std::size_t KeywordLength) {
    return Params.substr(std::min(KeywordLength, Params.size()));
}

// The number after the unquoted comma at CommaPos, to the end of the line.
struct NumberRead {
    std::optional<std::int32_t> value;
    DropReason reason = DropReason::None;
};
// The number runs from just after the comma to the end of the text. A text that is no number gives
// BadNumber and -1 gives NumberMinusOne; only other values are returned.
NumberRead ReadNumberAfter(std::string_view Text, std::size_t CommaPos) {
    NumberRead r;
    std::optional<std::int32_t> n = ConvertScriptNumber(Text.substr(CommaPos + 1));
    if (!n) r.reason = DropReason::BadNumber;
    else if (*n == -1) r.reason = DropReason::NumberMinusOne;
    else r.value = n;
    return r;
}

} // namespace

// A value outside the named reasons falls through to "unknown".
std::string_view DropReasonText(DropReason Reason) {
    switch (Reason) {
    case DropReason::None: return "compiled";
    case DropReason::Blank: return "empty line";
    case DropReason::Comment: return "comment";
    case DropReason::NotACommand: return "not a command";
    case DropReason::UnknownKeyword: return "unknown keyword";
    case DropReason::MissingReplaceKeyword: return "addFile needs rep or nrep after img or dir";
    case DropReason::MissingComma: return "missing comma before the number";
    case DropReason::BadNumber: return "the number is not a whole 32-bit number";
    case DropReason::NumberMinusOne: return "the number -1 is not allowed";
    case DropReason::EmptyValue: return "a required quoted value is empty";
    }
    return "unknown";
}

// Accepts leading blanks, an optional sign, then decimal digits, or hex digits after $, x, X or
// 0x. Any other character fails, including a trailing blank. While digits are read the magnitude
// may reach 2147483648, so -2147483648 (or -$80000000) passes, while 2147483648 without a minus
// fails the final check.
std::optional<std::int32_t> ConvertScriptNumber(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size() && Text[i] == kBlank) ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) negative = Text[i++] == '-';
    int base = 10;
    if (i < Text.size() && (Text[i] == '$' || Text[i] == 'x' || Text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or prefix with no digits after it, is no number.
    if (i == Text.size()) return std::nullopt;
    long long value = 0;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        value = value * base + d;
        if (value > 2'147'483'648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2'147'483'647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The first field is upper-cased before the compare, so command words match in any case. The
// result is the word's 1-based place in the list, or kNotACommand.
int GetCommandKind(std::string_view Line) {
    static constexpr std::string_view kWords[] = {"ADDFILE", "DELFILE",   "ADDTEXT",
                                                  "DELTEXT", "CREATEDIR", "DELETEDIR"};
    const std::string word = UpperAnsi(ExtractField(Line, kBlank, 1, false));
    for (int i = 0; i < 6; ++i)
        if (word == kWords[i]) return i + 1;
    return kNotACommand;
}

// Reads img or dir, then rep or nrep, then a quoted path, a comma and a number. The opcode is '0',
// then '1' for img or '0' for dir, then '1' for rep. Example: img rep "\gta3.img", 5 gives "011"
// with the fields "gta3.img" and "5". A dir path gets one trailing backslash.
LineOutcome CompileAddFile(std::string_view Params) {
    const std::string destination = ExtractField(Params, kBlank, 1, false);
    const std::string replaceWord = ExtractField(Params, kBlank, 2, false);
    const bool isImg = SameTextAnsi(destination, "img");
    if (!isImg && !SameTextAnsi(destination, "dir")) return Dropped(DropReason::UnknownKeyword);
    const bool replace = SameTextAnsi(replaceWord, "rep");
    // Without rep or nrep the first value is taken as that keyword and cut away with it; name
    // that instead of what it leads to.
    const bool replaceMissing =
        !replaceWord.empty() && !replace && !SameTextAnsi(replaceWord, "nrep");
    auto drop = [&](DropReason r) {
        return Dropped(replaceMissing ? DropReason::MissingReplaceKeyword : r);
    };

    // Cuts both keywords and one separator after each; leading spaces before the quoted path are
    // then stripped.
    const std::string rest = StripLeadingSpaces(
        AfterKeyword(Params, destination.size() + replaceWord.size() + 2));
    const QuotedScan scan = ScanQuoted(rest);
    // The checks run in this order: comma, then number, then empty path. A line failing several of
    // them reports the first one, or MissingReplaceKeyword when that word was wrong.
    if (scan.commaPositions.empty()) return drop(DropReason::MissingComma);
    const NumberRead index = ReadNumberAfter(rest, scan.commaPositions[0]);
    if (!index.value) return drop(index.reason);
    if (scan.values[0].empty()) return drop(DropReason::EmptyValue);

    std::string path = StripTrailingBackslash(StripLeadingBackslash(scan.values[0]));
    if (!isImg) path += '\\';
    std::string opcode = "0";
    opcode += isImg ? '1' : '0';
    opcode += replace ? '1' : '0';
    return Compiled(opcode, {path, std::to_string(*index.value)});
}

// The file is all quoted text after the first unquoted comma, joined. Without a comma it is empty
// and the line is dropped as EmptyValue; no number is read.
LineOutcome CompileDelFile(std::string_view Params) {
    const std::string destination = ExtractField(Params, kBlank, 1, false);
    const bool isImg = SameTextAnsi(destination, "img");
    if (!isImg && !SameTextAnsi(destination, "dir")) return Dropped(DropReason::UnknownKeyword);
    const QuotedScan scan = ScanQuoted(AfterKeyword(Params, destination.size()));
    const std::string container = scan.values[0];
    const std::string file = scan.From(1);
    if (container.empty() || file.empty()) return Dropped(DropReason::EmptyValue);
    std::string path = StripTrailingBackslash(StripLeadingBackslash(container));
    if (!isImg) path += '\\';
    return Compiled(isImg ? opcode::DelFileImg : opcode::DelFileDir, {path, file});
}

// The first quoted value is the target file and all later quoted text is the text to add. Only a
// leading backslash is stripped from the file.
LineOutcome CompileAddTextAt(std::string_view Rest, bool AtTop) {
    const QuotedScan scan = ScanQuoted(Rest);
    if (scan.values[0].empty()) return Dropped(DropReason::EmptyValue);
    return Compiled(AtTop ? opcode::AddTextTop : opcode::AddTextEnd,
                    {StripLeadingBackslash(scan.values[0]), scan.From(1)});
}

// The values are the file, the text to find, and then all quoted text from the third value on as
// the text to add. CompileAddText passes After as true for "finde" and false for "findt".
LineOutcome CompileAddTextFind(std::string_view Rest, bool After) {
    const QuotedScan scan = ScanQuoted(Rest);
    if (scan.values[0].empty()) return Dropped(DropReason::EmptyValue);
    const std::string text = scan.values.size() > 1 ? scan.values[1] : std::string();
    return Compiled(After ? opcode::AddTextFindAfter : opcode::AddTextFindBefore,
                    {StripLeadingBackslash(scan.values[0]), text, scan.From(2)});
}

LineOutcome CompileAddText(std::string_view Params) {
    const std::string keyword = ExtractField(Params, kBlank, 1, false);
    const std::string_view rest = AfterKeyword(Params, keyword.size());
    if (SameTextAnsi(keyword, "top")) return CompileAddTextAt(rest, true);
    if (SameTextAnsi(keyword, "end")) return CompileAddTextAt(rest, false);
    if (SameTextAnsi(keyword, "findt")) return CompileAddTextFind(rest, false);
    if (SameTextAnsi(keyword, "finde")) return CompileAddTextFind(rest, true);
    if (!SameTextAnsi(keyword, "index")) return Dropped(DropReason::UnknownKeyword);

    // Example: index "a.txt","x","y", 3 gives the file "a.txt", the text "xy" and the position 3.
    // The number's own value is empty because it is unquoted, so From(1) adds nothing for it.
    const QuotedScan scan = ScanQuoted(rest);
    // The text may hold commas outside quotes too; the last one starts the number.
    if (scan.commaPositions.size() < 2) return Dropped(DropReason::MissingComma);
    const NumberRead position = ReadNumberAfter(rest, scan.commaPositions.back());
    if (!position.value) return Dropped(position.reason);
    if (scan.values[0].empty()) return Dropped(DropReason::EmptyValue);
    return Compiled(opcode::AddTextIndex, {StripLeadingBackslash(scan.values[0]), scan.From(1),
                                           std::to_string(*position.value)});
}

LineOutcome CompileDelTextFind(std::string_view Rest) {
    const QuotedScan scan = ScanQuoted(Rest);
    if (scan.values[0].empty()) return Dropped(DropReason::EmptyValue);
    // A line starting with the contains marker passes through as written; the runtime reads it.
    return Compiled(opcode::DelTextFind, {StripLeadingBackslash(scan.values[0]), scan.From(1)});
}

LineOutcome CompileDelText(std::string_view Params) {
    const std::string keyword = ExtractField(Params, kBlank, 1, false);
    const std::string_view rest = AfterKeyword(Params, keyword.size());
    if (SameTextAnsi(keyword, "find")) return CompileDelTextFind(rest);
    if (!SameTextAnsi(keyword, "index")) return Dropped(DropReason::UnknownKeyword);

    // Here the number follows the first unquoted comma, so only the file comes before it.
    const QuotedScan scan = ScanQuoted(rest);
    if (scan.commaPositions.empty()) return Dropped(DropReason::MissingComma);
    const NumberRead position = ReadNumberAfter(rest, scan.commaPositions[0]);
    if (!position.value) return Dropped(position.reason);
    if (scan.values[0].empty()) return Dropped(DropReason::EmptyValue);
    return Compiled(opcode::DelTextIndex,
                    {StripLeadingBackslash(scan.values[0]), std::to_string(*position.value)});
}

namespace {
// createDir and deleteDir take one value: every quoted character of the whole parameter text,
// commas included, so a directory name may hold a comma.
LineOutcome CompileDirectoryCommand(std::string_view Params, std::string_view Opcode) {
    std::string value;
    bool quoted = false;
    for (char c : Params) {
        if (c == '"') quoted = !quoted;
        else if (quoted) value += c;
    }
    if (value.empty()) return Dropped(DropReason::EmptyValue);
    return Compiled(Opcode, {CleanDirectory(std::move(value))});
}
} // namespace

LineOutcome CompileCreateDir(std::string_view Params) {
    return CompileDirectoryCommand(Params, opcode::CreateDir);
}

LineOutcome CompileDeleteDir(std::string_view Params) {
    return CompileDirectoryCommand(Params, opcode::DeleteDir);
}

// A line that is empty after the strip, or starts with '#', is dropped before its command word is
// read, so its kind is not set. The parameters are taken from the second blank-separated field on.
LineOutcome CompileLine(std::string_view Line) {
    const std::string line = StripLeadingSpaces(Line);
    if (IsBlankLine(line)) return Dropped(DropReason::Blank);
    if (line.front() == '#') return Dropped(DropReason::Comment);
    const std::string params = StripLeadingSpaces(ExtractField(line, kBlank, 2, true));
    const int kind = GetCommandKind(line);
    LineOutcome out;
    switch (kind) {
    case kAddFile: out = CompileAddFile(params); break;
    case kDelFile: out = CompileDelFile(params); break;
    case kAddText: out = CompileAddText(params); break;
    case kDelText: out = CompileDelText(params); break;
    case kCreateDir: out = CompileCreateDir(params); break;
    case kDeleteDir: out = CompileDeleteDir(params); break;
    default: out = Dropped(DropReason::NotACommand); break;
    }
    // The kind is recorded for dropped lines too, kNotACommand included, so a caller can tell
    // which command a failed line was.
    out.kind = kind;
    return out;
}

// Dropped lines leave no trace in the result, whatever their reason. Compiled lines keep the order
// of the code.
LineList CompileCode(const LineList& CodeLines) {
    LineList compiled;
    for (const auto& line : CodeLines) {
        LineOutcome out = CompileLine(line);
        if (out.compiled) compiled.push_back(std::move(*out.compiled));
    }
    return compiled;
}

} // namespace pellix
