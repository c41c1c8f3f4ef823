#include "authoring/core/FileIndexes.h"

#include "authoring/core/ScriptCompiler.h"
#include "common/Package.h"

namespace pellix {

namespace {

// The line with its file index replaced by Index, or nothing when the line is no compiled
// addFile line that reads back with exactly that index.
std::optional<std::string> WithIndex(const std::string& Line, const std::string& Compiled, int Old,
                                     int Index) {
    const CompiledLineParts Parts = SplitCompiledLine(Compiled);
    // The index runs from an unquoted comma to the end of the line; the first comma whose rest
    // reads as the old index is the compiler's.
    bool Quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        if (Line[i] == '"')
            Quoted = !Quoted;
        if (Line[i] != ',' || Quoted)
            continue;
        const std::string_view Rest = std::string_view(Line).substr(i + 1);
        if (ConvertScriptNumber(Rest) != Old)
            continue;
        const std::size_t Blanks = Rest.find_first_not_of(' ');
        std::string Out =
            Line.substr(0, i + 1) + std::string(Rest.substr(0, Blanks)) + std::to_string(Index);
        const LineOutcome Check = CompileLine(Out);
        if (!Check.compiled)
            return std::nullopt;
        const CompiledLineParts After = SplitCompiledLine(*Check.compiled);
        if (After.opcode != Parts.opcode || After.fields.size() != 2 ||
            After.fields[0] != Parts.fields[0] || After.fields[1] != std::to_string(Index))
            return std::nullopt;
        return Out;
    }
    return std::nullopt;
}

} // namespace

TFileIndexRemap RemapFileIndexes(const LineList& Lines, const std::vector<int>& NewIndex) {
    TFileIndexRemap Out;
    Out.Lines.reserve(Lines.size());
    for (std::size_t n = 0; n < Lines.size(); ++n) {
        const std::string& Line = Lines[n];
        Out.Lines.push_back(Line);
        const LineOutcome Compiled = CompileLine(Line);
        if (!Compiled.compiled || Compiled.kind != kAddFile)
            continue;
        const CompiledLineParts Parts = SplitCompiledLine(*Compiled.compiled);
        if (Parts.fields.size() != 2)
            continue;
        const std::optional<std::int32_t> Old = ConvertScriptNumber(Parts.fields[1]);
        if (!Old || *Old < 0 || static_cast<std::size_t>(*Old) >= NewIndex.size())
            continue;
        const int New = NewIndex[static_cast<std::size_t>(*Old)];
        if (New == *Old)
            continue;
        std::optional<std::string> Moved;
        if (New >= 0)
            Moved = WithIndex(Line, *Compiled.compiled, *Old, New);
        if (Moved) {
            Out.Lines.back() = std::move(*Moved);
        } else {
            // A line whose index cannot be rewritten in place is safer silent than pointing at
            // another file.
            Out.Lines.back() = std::string(kFileGonePrefix) + Line;
            Out.GoneLines.push_back(static_cast<int>(n + 1));
        }
        ++Out.Changed;
    }
    return Out;
}

std::vector<int> RestoredIndexes(const std::vector<int>& Removed, std::size_t OldCount) {
    std::vector<int> Out;
    Out.reserve(OldCount - Removed.size());
    std::size_t Next = 0;
    for (std::size_t Old = 0; Old < OldCount; ++Old) {
        if (Next < Removed.size() && static_cast<std::size_t>(Removed[Next]) == Old) {
            ++Next;
            continue;
        }
        Out.push_back(static_cast<int>(Old));
    }
    return Out;
}

std::string LineOfGoneFile(std::string_view Line) {
    if (!Line.starts_with(kFileGonePrefix))
        return {};
    return std::string(Line.substr(kFileGonePrefix.size()));
}

} // namespace pellix
