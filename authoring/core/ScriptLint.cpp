/*
 * Explains a script line by line to its author. LintLine compiles each line with CompileLine and
 * skips blank and comment lines. For a dropped line it splits the text again the way the compiler
 * does (SplitLine, ScanValues, NumberText) and turns the DropReason into a specific message. For a
 * compiled line it checks the code page conversion and then InstallProblems, which tests the
 * compiled fields against the project's file list and the install-time path rules in
 * PathLeavesGameDir. LintScript numbers lines from 1 and joins their diagnostics;
 * InstallerRefusals keeps only those every installation would fail on.
 */
#include "authoring/core/ScriptLint.h"

#include <string_view>

#include "authoring/core/ScriptCompiler.h"
#include "common/Encoding.h"
#include "common/Package.h"
#include "installer/core/Executor.h"

namespace pellix {

namespace {

// Only a space separates words, so a tab after a command word stays part of that word;
// NotACommandMessage relies on this.
constexpr char kBlank = ' ';
// Archive directory entries keep 24 bytes of name; the game reads them as zero-terminated text.

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Gives an empty word for any kind outside the six commands.
const char* CommandWord(int Kind) {
    switch (Kind) {
    case kAddFile: return "addFile";
    case kDelFile: return "delFile";
    case kAddText: return "addText";
    case kDelText: return "delText";
    case kCreateDir: return "createDir";
    case kDeleteDir: return "deleteDir";
    default: return "";
    }
}

// The quoted values of a parameter text as the compiler reads them: split at unquoted commas,
// commas inside quotes dropped.
struct Values {
    // Starts with one empty value, so a text with no unquoted comma still has values[0], and
    // values always holds one more entry than commas.
    std::vector<std::string> values{std::string()};
    // Positions of the unquoted commas in the scanned text; NumberText cuts the number off after
    // one of them.
    std::vector<std::size_t> commas;
};
// A quote toggles the quoted state, only characters inside quotes are collected, and a comma
// inside quotes is dropped, never kept. For example `"a,b", 5` gives values "ab" and "" and one
// comma at position 5; the blank and the 5 outside quotes are not collected.
Values ScanValues(std::string_view Text) {
    Values v;
    bool quoted = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) {
            v.commas.push_back(i);
            v.values.emplace_back();
        } else if (quoted && c != ',') v.values.back() += c;
    }
    return v;
}

// The pieces of a line the way the compiler splits them.
struct LineParts {
    std::string word;    // the command word
    std::string params;  // after the first blank, leading blanks removed
    std::string keyword; // the first word of params
    std::string second;  // the second word of params (addFile's rep/nrep)
};
LineParts SplitLine(std::string_view Trimmed) {
    // Takes the line with its leading blanks already removed, the same text CompileLine splits.
    LineParts p;
    p.word = ExtractField(Trimmed, kBlank, 1, false);
    p.params = StripLeadingSpaces(ExtractField(Trimmed, kBlank, 2, true));
    p.keyword = ExtractField(p.params, kBlank, 1, false);
    p.second = ExtractField(p.params, kBlank, 2, false);
    return p;
}

// Clamps the offset, so a length past the end gives an empty view instead of letting substr throw
// std::out_of_range.
std::string_view After(std::string_view s, std::size_t n) { return s.substr(std::min(n, s.size())); }

// The text that the command reads as its number, or nothing when it has no number.
std::optional<std::string> NumberText(int Kind, const LineParts& P) {
    // addFile skips its keyword and its rep/nrep word. addText index and delText index skip their
    // keyword. Every other form has no number.
    std::string rest;
    bool lastComma = false;
    if (Kind == kAddFile) {
        // The +2 counts one blank after each of the two words. For `img rep "x.img", 3` that is
        // 3+3+2 = 8 characters, which leaves `"x.img", 3`.
        rest = StripLeadingSpaces(After(P.params, P.keyword.size() + P.second.size() + 2));
    } else if (Kind == kAddText && SameTextAnsi(P.keyword, "index")) {
        rest = std::string(After(P.params, P.keyword.size()));
        // addText index carries a file, a text and then the index, so its number follows the last
        // unquoted comma; delText index has only a file before its number.
        lastComma = true;
    } else if (Kind == kDelText && SameTextAnsi(P.keyword, "index")) {
        rest = std::string(After(P.params, P.keyword.size()));
    } else {
        return std::nullopt;
    }
    const Values v = ScanValues(rest);
    // With no unquoted comma there is no number text, and BadNumberMessage reports the number as
    // missing.
    if (v.commas.empty()) return std::nullopt;
    // Keeps everything after the comma, blanks included, because BadNumberMessage looks at them.
    return rest.substr((lastComma ? v.commas.back() : v.commas.front()) + 1);
}

std::string NumberName(int Kind) { return Kind == kAddFile ? "file index" : "line index"; }

std::string BadNumberMessage(int Kind, const LineParts& P) {
    const std::string what = NumberName(Kind);
    const std::optional<std::string> text = NumberText(Kind, P);
    // Decides between three cases. A missing or blank text is reported as missing. A text that
    // converts once its trailing blanks are removed is reported as a trailing blank, since
    // ConvertScriptNumber allows leading blanks but nothing after the digits. Anything else is not
    // a number. For example "5 " trims to "5", which converts, so the trailing-blank message is
    // given.
    if (!text || IsBlankLine(*text)) return "the " + what + " is missing after the comma";
    std::string trimmed = *text;
    while (!trimmed.empty() && trimmed.back() == kBlank) trimmed.pop_back();
    // The size comparison makes sure there really were trailing blanks before blaming them.
    if (trimmed.size() != text->size() && ConvertScriptNumber(trimmed))
        return "a blank after the " + what + ": nothing may follow the number, not even a blank";
    return "the " + what + " " + Quoted(StripLeadingSpaces(*text)) +
           " is not a whole number (decimal, or hexadecimal after $, x or 0x)";
}

std::string UnknownKeywordMessage(int Kind, const LineParts& P) {
    const char* expected = "";
    switch (Kind) {
    case kAddFile:
    case kDelFile: expected = "img or dir"; break;
    case kAddText: expected = "index, top, end, findt or finde"; break;
    case kDelText: expected = "index or find"; break;
    default: break;
    }
    const std::string word = CommandWord(Kind);
    // An empty keyword means nothing followed the command word, so the message asks for one of the
    // expected keywords instead of naming an unknown one.
    if (P.keyword.empty()) return word + " needs " + expected + " after it";
    return "unknown keyword " + Quoted(P.keyword) + " after " + word + ": expected " + expected;
}

std::string MissingCommaMessage(int Kind) {
    switch (Kind) {
    case kAddFile: return "missing comma before the file index: addFile img|dir rep|nrep \"destination\", index";
    case kAddText: return "missing comma before the line index: addText index \"file\", \"text\", index";
    // The default covers delText, the only other command with a comma before a number; each
    // message shows the form the command expects.
    default: return "missing comma before the line index: delText index \"file\", index";
    }
}

std::string EmptyValueMessage(int Kind, const LineParts& P) {
    switch (Kind) {
    case kAddFile: return "empty destination: name the IMG archive or directory between the quotes";
    case kDelFile: {
        // delFile has two quoted values; scanning again after the keyword tells whether the first
        // (the destination) or the second (the file name) is the empty one.
        const Values v = ScanValues(After(P.params, P.keyword.size()));
        if (v.values[0].empty())
            return "empty destination: name the IMG archive or directory between the first quotes";
        return "empty file name: name the file to delete between the second quotes";
    }
    case kAddText:
    case kDelText: return "empty file name: name the text file between the first quotes";
    default: return "empty directory name: name the directory between the quotes";
    }
}

std::string NotACommandMessage(const LineParts& P) {
    // A word like "addFile\timg" is one word because only a blank separates. If the part before
    // the first tab is a command, the tab is named as the cause. GetCommandKind accepts a bare
    // command word.
    const std::size_t tab = P.word.find('\t');
    if (tab != std::string::npos && GetCommandKind(P.word.substr(0, tab)) != kNotACommand)
        return "a tab follows " + Quoted(P.word.substr(0, tab)) +
               ": only a blank separates the command from its parameters";
    return "unknown command " + Quoted(P.word) +
           ": the commands are addFile, delFile, addText, delText, createDir and deleteDir";
}

std::string DropMessage(const LineOutcome& Out, const LineParts& P) {
    switch (Out.reason) {
    case DropReason::NotACommand: return NotACommandMessage(P);
    case DropReason::UnknownKeyword: return UnknownKeywordMessage(Out.kind, P);
    case DropReason::MissingReplaceKeyword:
        return "missing rep or nrep keyword after " + P.keyword +
               ": addFile takes the next word for it and loses the destination";
    case DropReason::MissingComma: return MissingCommaMessage(Out.kind);
    case DropReason::BadNumber: return BadNumberMessage(Out.kind, P);
    case DropReason::NumberMinusOne:
        return "the " + NumberName(Out.kind) + " -1 is not allowed: the line is dropped";
    case DropReason::EmptyValue: return EmptyValueMessage(Out.kind, P);
    // The remaining reasons need no line parts and use the general text; Blank and Comment never
    // get here because LintLine returns before.
    default: return std::string(DropReasonText(Out.reason));
    }
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Cuts after the last separator of either kind, and gives the whole path when there is none;
// "mods\car.dff" gives "car.dff".
std::string BareName(std::string_view Path) {
    const std::size_t slash = Path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? Path : Path.substr(slash + 1));
}

// Problems of a compiled line that only show when the installer runs it.
std::vector<std::string> InstallProblems(std::string_view Compiled, const TLintProject& Project) {
    std::vector<std::string> problems;
    // Missing fields read as empty through the field lambda, so a compiled line with fewer fields
    // than expected is never indexed out of range.
    const CompiledLineParts parts = SplitCompiledLine(Compiled);
    const std::string& op = parts.opcode;
    auto field = [&](std::size_t i) -> std::string {
        return i < parts.fields.size() ? parts.fields[i] : std::string();
    };
    auto checkPath = [&](const std::string& Path) {
        if (std::string why = PathLeavesGameDir(Path); !why.empty()) problems.push_back(why);
    };
    auto checkArchiveName = [&](const std::string& Name, const char* Role) {
        if (Name.size() > kMaxArchiveNameLength)
            problems.push_back(std::string(Role) + " " + Quoted(Name) + " is " +
                               std::to_string(Name.size()) +
                               " characters long; an IMG archive holds names of at most " +
                               std::to_string(kMaxArchiveNameLength));
    };

    // A known file list overrides FileCount; with neither known, count stays empty and file
    // indexes are not checked.
    std::optional<std::size_t> count = Project.FileCount;
    if (Project.FileNames) count = Project.FileNames->size();

    // For the addFile and delFile opcodes, the ones whose second character is '1' are treated as
    // the archive forms: only they get the backslashes-only check and the archive name length
    // check.
    if (op.size() == 3 && op[0] == '0') { // addFile
        const std::string destination = field(0);
        // A directory of backslashes alone is the game directory itself; an archive is a file.
        if (op[1] == '1' && GameRelativePath(destination).empty())
            problems.push_back("empty destination: only backslashes between the quotes");
        else checkPath(destination);
        // A field that does not convert counts as index 0.
        const long long index = ConvertScriptNumber(field(1)).value_or(0);
        // For example, with 3 files an index of 5 is reported with "its files are 0 to 2".
        if (count && (index < 0 || static_cast<std::size_t>(index) >= *count)) {
            problems.push_back("file index " + field(1) + " names no file of the project (" +
                               (*count == 0 ? std::string("it has no files")
                                            : "its files are 0 to " + std::to_string(*count - 1)) +
                               ")");
        } else if (op[1] == '1' && Project.FileNames && index >= 0) {
            // Only reached with the index in range, because FileNames always sets count and so the
            // range check above has passed.
            checkArchiveName(BareName((*Project.FileNames)[static_cast<std::size_t>(index)]),
                             "the file name");
        }
    } else if (op.size() == 2 && op[0] == '1') { // delFile
        // In the archive form the entry name's length is checked. In the other form the directory
        // and the file name are joined and checked as one path.
        if (op[1] == '1' && GameRelativePath(field(0)).empty())
            problems.push_back("empty archive path: only backslashes between the quotes");
        else checkPath(field(0));
        if (op[1] == '1') checkArchiveName(field(1), "the entry name");
        else checkPath(field(0) + field(1));
    } else if (!op.empty() && (op[0] == '2' || op[0] == '3')) { // addText, delText
        // addText and delText opcodes start with '2' or '3'; only the text file's path is checked.
        checkPath(field(0));
    } else if (op == opcode::CreateDir || op == opcode::DeleteDir) {
        checkPath(field(0)); // the game directory itself: nothing to create, never empty
    }
    return problems;
}

} // namespace

// Runs four tests in order: a slash after the leading backslashes, any colon, a component that
// climbs upwards, and then the installer's own UnsafePathReason. The first test that fails gives
// the message.
std::string PathLeavesGameDir(std::string_view Path) {
    // Leading backslashes stay inside: GameDir already ends in one, and Windows reads doubled
    // separators as one. A slash after them starts an absolute path.
    if (const std::string inside = GameRelativePath(std::string(Path)); !inside.empty() && inside[0] == '/')
        return "the path " + Quoted(Path) +
               " leaves the game directory: a / after the leading backslashes starts an absolute path";
    if (Path.find(':') != std::string_view::npos)
        return "the path " + Quoted(Path) +
               " leaves the game directory: a drive letter or colon is not allowed";
    std::size_t begin = 0;
    // The <= lets the loop also look at the component after the last separator, and at an empty
    // path once; each pass moves begin past one separator.
    while (begin <= Path.size()) {
        std::size_t end = begin;
        while (end < Path.size() && !IsSeparator(Path[end])) ++end;
        const std::string_view component = Path.substr(begin, end - begin);
        // Windows ignores trailing dots and blanks of a component, so ". ." style names reach
        // upwards just as ".." does.
        std::string_view core = component;
        while (!core.empty() && (core.back() == '.' || core.back() == ' ')) core.remove_suffix(1);
        // Only a component made of dots and blanks that contains ".." is flagged. So "... " and
        // ".." are flagged, while "." and the empty component between doubled separators pass.
        if (core.empty() && component.find("..") != std::string_view::npos)
            return "the path " + Quoted(Path) +
                   " leaves the game directory: a .. component leads upwards";
        begin = end + 1;
    }
    // Whatever else the installer refuses (device names such as CON or NUL) is flagged in its
    // own words, so that a clean lint never meets a refusal at install time.
    if (std::string refused = UnsafePathReason(std::string(Path)); !refused.empty())
        return "the installer refuses this line: " + refused;
    return {};
}

std::vector<TDiagnostic> LintLine(std::string_view Line, int Number, const TLintProject& Project) {
    std::vector<TDiagnostic> out;
    const LineOutcome outcome = CompileLine(Line);
    if (outcome.reason == DropReason::Blank || outcome.reason == DropReason::Comment) return out;

    // Blank lines were returned above, so start always finds a character; every diagnostic of the
    // line gets the same span, the line without leading and trailing blanks.
    const std::size_t start = Line.find_first_not_of(kBlank);
    std::size_t endPos = Line.size();
    while (endPos > start && Line[endPos - 1] == kBlank) --endPos;
    auto add = [&](LintSeverity Severity, std::string Message) {
        TDiagnostic d;
        d.Line = Number;
        d.Severity = Severity;
        d.Message = std::move(Message);
        d.Start = start;
        d.Length = endPos - start;
        out.push_back(std::move(d));
    };

    if (!outcome.compiled) {
        // A dropped line gets exactly one diagnostic and no install checks, since it yields no
        // compiled line.
        add(LintSeverity::Dropped, DropMessage(outcome, SplitLine(Line.substr(start))));
        return out;
    }
    // The package holds text in the project's code page; the build refuses a line it cannot convert.
    if (auto ansi = Utf8ToCodePage(*outcome.compiled, Project.CodePage); !ansi)
        add(LintSeverity::FailsOnInstall, "the build refuses this line: " + ansi.error().message);
    for (std::string& p : InstallProblems(*outcome.compiled, Project))
        add(LintSeverity::FailsOnInstall, std::move(p));
    return out;
}

std::vector<TDiagnostic> LintScript(const LineList& Lines, const TLintProject& Project) {
    std::vector<TDiagnostic> out;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // Diagnostics keep line order because each line's list is appended in turn, numbered from
        // 1.
        std::vector<TDiagnostic> d = LintLine(Lines[i], static_cast<int>(i + 1), Project);
        out.insert(out.end(), std::make_move_iterator(d.begin()), std::make_move_iterator(d.end()));
    }
    return out;
}

std::vector<TDiagnostic> InstallerRefusals(const LineList& Lines, const TLintProject& Project) {
    std::vector<TDiagnostic> out = LintScript(Lines, Project);
    // Removing the Dropped diagnostics leaves only the lines that compile but fail on install.
    std::erase_if(out, [](const TDiagnostic& D) { return D.Severity != LintSeverity::FailsOnInstall; });
    return out;
}

std::string FormatDiagnostic(const TDiagnostic& D) {
    return "line " + std::to_string(D.Line) + ": " + D.Message;
}

} // namespace pellix
