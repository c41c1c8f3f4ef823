#pragma once
// Decoding the installer package from the resources it was written into.
#include "common/Result.h"
#include "installer/core/PackageState.h"
#include "installer/core/ResourceSource.h"

namespace pellix {

// Builds the package state from DATA01 to DATA05 (and TITLEIMG when present). Any fault is a
// Format error: the installer has one way to show it, its invalid-format state. The spans in the
// result point into Source's bytes.
Result<PackageState> LoadPackage(const ResourceSource& Source);

// The bytes the script's addFile lines copy out of the package: what a progress display counts.
std::uint64_t BytesToCopy(const PackageState& State);

// Where the blocks of a packaged file go.
class BlockSink {
public:
    virtual ~BlockSink() = default;
    virtual Status Put(std::span<const std::uint8_t> Block) = 0;
};

// Reads the packaged file in blocks of Block's size and hands each to Sink, in order. In the
// second form the file's CRC-32 is checked on the way; a mismatch fails before the last block is
// handed on. Never holds more than one block.
Status ReadPackagedFile(const PackageState& State, const TSizeRec& File,
                        std::span<std::uint8_t> Block, BlockSink& Sink);

} // namespace pellix
