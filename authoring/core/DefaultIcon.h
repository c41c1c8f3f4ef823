#pragma once
#include <cstdint>
#include <span>

namespace pellix {

// The icon an installer gets when the author chose none: one 32 by 32 16-colour image, a
// white "P" on a blue tile, as a whole .ico file of 766 bytes.
std::span<const std::uint8_t> DefaultIconFile();

} // namespace pellix
