#pragma once
#include <cstdint>
#include <span>

namespace pellix {

// The installer runtime's executable, carried inside pellix and pellixc.
// Empty when the build was configured without the runtime.
std::span<const std::uint8_t> EmbeddedRuntime();

} // namespace pellix
