#pragma once
// Conversions between the host's 8-bit text (UTF-8 on Linux) and the package's Windows-1252.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace pellix {

// The Windows-1252 bytes of a UTF-8 text. Fails at the first byte sequence that is not UTF-8 and
// at the first character Windows-1252 cannot hold; the message gives the character and its
// column (counted in characters from 1), and the caller adds the place.
Result<std::string> Utf8ToWindows1252(std::string_view Utf8);

// The UTF-8 form of a Windows-1252 text. The five bytes the code page leaves unassigned
// (81, 8D, 8F, 90, 9D) become the control characters of the same number, as Windows maps them,
// so every byte survives a round trip.
std::string Windows1252ToUtf8(std::string_view Ansi);

} // namespace pellix
