// pellixc compile: the script compiler on its own, to see what each line becomes.
#include <cstdio>

#include "authoring/core/ScriptCompiler.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "common/Package.h"

namespace pellix::cli {
namespace {

// Reads the script, compiles it with CompileCode and writes each compiled line to stdout. With
// --raw a line is written as CompileCode returned it, otherwise through ReadableCompiledLine.
// Output goes through fwrite rather than Print, so the bytes reach stdout unconverted.
int RunCompile(const std::vector<std::string>& args) {
    ArgParser p("pellixc compile SCRIPT [--raw]",
                "Compiles an install script and prints each compiled line as its opcode and\n"
                "fields joined by \" | \". Lines that are not valid commands yield nothing.");
    p.Flag("raw", "write the compiled lines as stored: fields after byte 8, each line then LF");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one SCRIPT file");

    const std::string& path = p.Positionals()[0];
    Result<std::string> text = ReadWholeFile(path);
    if (!text) {
        PrintError(text.error().message);
        return kExitFailure;
    }
    const bool raw = p.Has("raw");
    // Lines that compile to nothing are absent from the result, so the output can have fewer lines
    // than the script.
    for (const std::string& line : CompileCode(LinesFromText(*text))) {
        const std::string out = (raw ? line : ReadableCompiledLine(line)) + '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    // Output is only known to have been written once the flush succeeds; a failed flush is
    // reported as a failure.
    if (std::fflush(stdout) != 0) {
        PrintError("cannot write the output");
        return kExitFailure;
    }
    return kExitOk;
}

const Registration reg({"compile", "Compile an install script and print the compiled lines",
                        RunCompile});

} // namespace
} // namespace pellix::cli
