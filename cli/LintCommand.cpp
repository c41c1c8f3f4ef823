// pellixc lint: the editor's script diagnostics on the command line.
#include <cstdio>

#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptLint.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "common/Package.h"

namespace pellix::cli {
namespace {

int RunLint(const std::vector<std::string>& args) {
    ArgParser p("pellixc lint SCRIPT [--files N | --project PROJECT.tbx]",
                "Checks an install script and prints \"line N: message\" for every line that the\n"
                "compiler would drop or that would fail when the mod is installed. Exits with 1\n"
                "when there is any such line, 0 when there is none.");
    p.Option("files", "N", "the project has N files: addFile indexes must be 0 to N-1");
    p.Option("project", "PROJECT.tbx",
             "take the file list from a project file (indexes and archive name lengths)");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one SCRIPT file");
    if (p.Has("files") && p.Has("project"))
        return p.UsageError("--files and --project cannot be combined");

    TLintProject project;
    if (std::optional<std::string> n = p.Get("files")) {
        // Accepts only 1 to 9 decimal digits, so std::stoul cannot throw and the largest value is
        // 999999999. A sign, space or empty value is refused.
        if (n->empty() || n->find_first_not_of("0123456789") != std::string::npos || n->size() > 9)
            return p.UsageError("--files takes a number of files, not \"" + *n + "\"");
        // FileCount comes from --files only. With --project, the list of files is set instead and
        // FileCount is left at its default.
        project.FileCount = static_cast<std::size_t>(std::stoul(*n));
    }
    if (std::optional<std::string> tbx = p.Get("project")) {
        Result<ParsedProject> parsed = LoadProjectFile(*tbx);
        if (!parsed) {
            PrintError(parsed.error().message);
            return kExitFailure;
        }
        // The project file supplies the file paths and the code page that LintScript checks
        // against.
        project.FileNames = std::move(parsed->FilePaths);
        project.CodePage = parsed->CodePage;
    }

    const std::string& path = p.Positionals()[0];
    Result<std::string> text = ReadWholeFile(path);
    if (!text) {
        PrintError(text.error().message);
        return kExitFailure;
    }
    const std::vector<TDiagnostic> found = LintScript(LinesFromText(*text), project);
    for (const TDiagnostic& d : found) {
        const std::string out = path + ": " + FormatDiagnostic(d) + '\n';
        // Each diagnostic is prefixed with the script path and written to stdout. A write error is
        // caught by the flush check below.
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    if (std::fflush(stdout) != 0) {
        PrintError("cannot write the output");
        return kExitFailure;
    }
    // Any diagnostic gives kExitFailure, even though the output was written without trouble.
    return found.empty() ? kExitOk : kExitFailure;
}

const Registration reg({"lint", "Explain the script lines that would be dropped or fail", RunLint});

} // namespace
} // namespace pellix::cli
