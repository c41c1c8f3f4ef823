#pragma once
// Explains a script to its author: for every line that the compiler drops, or whose compiled
// command would not work when the mod is installed, one diagnostic in plain words. The compiler
// stays silent; the editor and `pellixc lint` ask here.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/Encoding.h"
#include "common/Text.h"

namespace pellix {

enum class LintSeverity {
    Dropped,        // the compiler yields nothing for the line
    FailsOnInstall, // it compiles, but the installer refuses or cannot carry it out
};

struct TDiagnostic {
    int Line = 0; // 1-based
    LintSeverity Severity = LintSeverity::Dropped;
    std::string Message;
    // The characters of the line the diagnostic is about (the line without its leading blanks).
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// What is known about the project the script belongs to. With nothing known, file indexes and
// archive name lengths are not checked.
struct TLintProject {
    std::optional<std::size_t> FileCount;
    // The project's files in order (full paths or bare names); sets the count when given.
    std::optional<std::vector<std::string>> FileNames;
    // The code page the package's text is written in.
    CodePageNumber CodePage = kDefaultCodePage;
};

std::vector<TDiagnostic> LintScript(const LineList& Lines, const TLintProject& Project = {});

// The diagnostics of one line (numbered Number), the same as LintScript gives for it.
std::vector<TDiagnostic> LintLine(std::string_view Line, int Number, const TLintProject& Project = {});

// The diagnostics of the lines every installation would fail on: a build refuses such a script.
// Lines the compiler drops are left out; they install nothing and stay warnings.
std::vector<TDiagnostic> InstallerRefusals(const LineList& Lines, const TLintProject& Project);

// "line N: message".
std::string FormatDiagnostic(const TDiagnostic& D);

// Why a path taken from the script would be refused at install time because it leaves the game
// directory; empty when it stays inside.
std::string PathLeavesGameDir(std::string_view Path);

} // namespace pellix
