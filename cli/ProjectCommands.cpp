// pellixc project dump / pack: a project file's text, decoded and encoded with the package key.
#include <cstdio>

#include "authoring/core/Project.h"
#include "authoring/core/ProjectFile.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "common/Package.h"

namespace pellix::cli {
namespace {

// Needs exactly one positional, the project file. Returns kExitUsage for bad arguments and
// kExitFailure when loading or writing fails.
int RunDump(const std::vector<std::string>& args) {
    ArgParser p("pellixc project dump PROJECT.tbx",
                "Decodes a project file and writes its project text to standard output.");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one PROJECT.tbx file");

    const std::string& path = p.Positionals()[0];
    std::string text;
    // The decoded text comes back through the pointer and is used only once the load has
    // succeeded.
    if (Result<ParsedProject> parsed = LoadProjectFile(path, &text); !parsed) {
        PrintError(parsed.error().message);
        return kExitFailure;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The fwrite count goes unchecked. A write error shows up here, since the flush fails as well
    // when earlier buffered output could not be written.
    if (std::fflush(stdout) != 0) {
        PrintError("cannot write the output");
        return kExitFailure;
    }
    return kExitOk;
}

// Needs one TEXT positional and -o. The text is read whole and encoded with PackageKey as it
// stands.
int RunPack(const std::vector<std::string>& args) {
    ArgParser p("pellixc project pack TEXT -o PROJECT.tbx",
                "Encodes a project text file (taken byte for byte) into a project file.");
    p.Option("output", "PROJECT.tbx", "the project file to write", 'o');
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one TEXT file");
    if (!p.Has("output")) return p.UsageError("missing -o PROJECT.tbx");

    const std::string& path = p.Positionals()[0];
    Result<std::string> text = ReadWholeFile(path);
    if (!text) {
        PrintError(text.error().message);
        return kExitFailure;
    }
    // Bytes are taken as they are, but a path that cannot name the file it meant is refused here,
    // not found missing at the build.
    if (Result<ParsedProject> parsed = ParseProjectText(*text)) {
        // Only text that parses gets the path check; text that does not parse is still encoded and
        // written as given.
        if (const std::vector<std::string> refused = PathsNotHeld(*parsed); !refused.empty()) {
            std::string lines;
            // Each refused path goes on its own indented line under the message.
            for (const std::string& line : refused) lines += "\n  " + line;
            PrintError(path + ": these paths cannot be stored; nothing was written:" + lines);
            return kExitFailure;
        }
    }
    std::optional<Bytes> encoded = EncodeProjectStream(*text, PackageKey);
    // The encoded bytes are copied into a std::string for WriteWholeFile.
    const std::string out(encoded->begin(), encoded->end());
    if (Status s = WriteWholeFile(*p.Get("output"), out); !s) {
        PrintError(s.error().message);
        return kExitFailure;
    }
    return kExitOk;
}

// Namespace-scope objects, built before main runs. Each pairs a command name and summary with its
// handler.
const Registration dumpReg({"project dump", "Write the decoded text of a project file", RunDump});
const Registration packReg({"project pack", "Encode a project text into a project file", RunPack});

} // namespace
} // namespace pellix::cli
