#pragma once
// An addFile line names its file by position in the project's file list. When files leave the
// list, or come back, the positions move; these keep every line pointing at the file it named.
#include <string>
#include <string_view>
#include <vector>

#include "common/Text.h"

namespace pellix {

// A line whose file left the project becomes a comment starting with this, the line kept whole
// after it, so that it installs nothing else and undoing the removal can bring it back.
inline constexpr std::string_view kFileGonePrefix = "# file removed: ";

struct TFileIndexRemap {
    LineList Lines;
    // 1-based numbers of the lines that were turned into comments.
    std::vector<int> GoneLines;
    // How many lines changed in all.
    std::size_t Changed = 0;
};

// NewIndex[i] is where file i of the old list stands now, or -1 when it was removed. Lines whose
// index names no file of the old list, and lines the compiler drops, stay as they are.
TFileIndexRemap RemapFileIndexes(const LineList& Lines, const std::vector<int>& NewIndex);

// The index mapping that puts removed files back: Removed are the old positions (ascending) of
// the files taken out of a list that had OldCount files. The result maps the shortened list's
// positions to the old ones.
std::vector<int> RestoredIndexes(const std::vector<int>& Removed, std::size_t OldCount);

// The line a gone-file comment stood for; empty when Line is no such comment.
std::string LineOfGoneFile(std::string_view Line);

} // namespace pellix
