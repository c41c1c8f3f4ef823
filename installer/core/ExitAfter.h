#pragma once
// A test hook for crash consistency: a file system that passes every operation through and ends
// the process at once after the N-th one, as if it had been killed there. The installer and
// pellixc install turn it on when the environment variable PELLIX_EXIT_AFTER_FS_OPS holds N;
// otherwise it is not in the way.
#include <cstdint>
#include <memory>
#include <string_view>

#include "installer/core/FileSystem.h"

namespace pellix {

inline constexpr std::string_view kExitAfterVariable = "PELLIX_EXIT_AFTER_FS_OPS";
// The exit code of a process ended by the hook.
inline constexpr int kExitAfterCode = 86;

// N from the variable's text: decimal digits, 1 or more; anything else turns the hook off (0).
std::uint64_t ParseExitAfter(std::string_view Text);

// Exit ends the process without running anything of ours (no destructors, no flushes).
std::unique_ptr<FileSystem> WrapExitAfter(std::unique_ptr<FileSystem> Inner, std::uint64_t N,
                                          void (*Exit)(int Code));

} // namespace pellix
