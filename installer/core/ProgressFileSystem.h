#pragma once
// Progress of an installation, seen from below: a file system that passes every operation through
// and reports the bytes written so far. The executor needs to know nothing about it, and the
// window (or pellixc's terminal bar) turns the count into a bar; the window also keeps its
// messages flowing from here, so it stays responsive through a long copy.
#include <cstdint>
#include <memory>

#include "installer/core/FileSystem.h"

namespace pellix {

class WriteProgress {
public:
    virtual ~WriteProgress() = default;
    // Called after every write with the bytes written since the file system was wrapped.
    virtual void Written(std::uint64_t Total) = 0;
};

// Progress must outlive the file system returned.
std::unique_ptr<FileSystem> WrapProgress(std::unique_ptr<FileSystem> Inner, WriteProgress& Progress);

} // namespace pellix
