#pragma once
// The installer's in-memory package, decoded once at start-up and read by the executor.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/Text.h"

namespace pellix {

// One packaged file.
struct TSizeRec {
    std::int32_t FileSize = 0;
    std::int32_t FileIndex = 0;
    std::string FileName; // bare name, no directory
};

struct PackageState {
    LineList CommandList;            // compiled lines of DATA01, in script order
    std::vector<TSizeRec> FileTable; // one per 7-digit group of DATA02
    LineList ModInfoLines;           // DATA04 without its last two lines
    std::string ModName;             // DATA04's line before last
    std::string AuthorName;          // DATA04's last line
    // DATA03: file i starts at the sum of the sizes before it. A view: whoever loaded the package
    // keeps the bytes alive (the runtime's own module, or the installer file in pellixc).
    std::span<const std::uint8_t> FileDataStream;
    // TITLEIMG: a DIB without its file header; empty when the package has no title picture.
    std::span<const std::uint8_t> TitleImage;
};

} // namespace pellix
