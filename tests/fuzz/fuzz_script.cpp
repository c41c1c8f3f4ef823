// The script compiler on any text an author can type, one line at a time and as a whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const LineList lines = LinesFromText(text);
    const LineList compiled = CompileCode(lines);
    if (compiled.size() > lines.size())
        std::abort();
    for (const auto& line : lines) {
        const LineOutcome out = CompileLine(line);
        // A line either compiles or says why not.
        if (out.compiled.has_value() != (out.reason == DropReason::None))
            std::abort();
        if (out.compiled) {
            (void)SplitCompiledLine(*out.compiled);
            (void)ReadableCompiledLine(*out.compiled);
        }
        (void)DropReasonText(out.reason);
    }
    (void)ConvertScriptNumber(text.substr(0, 64));
    return 0;
}
