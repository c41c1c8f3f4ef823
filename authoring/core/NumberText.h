#pragma once
// Number texts of the project codec: a real value rounded to 15 significant digits, written in
// fixed form with a comma ("-602,9", "42", "0,000125"), never an exponent, whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellix {

// The number text of V: optional "-", integer digits ("0" when none), and a comma with the
// fractional digits only when the rounded value has a fraction. Zero is "0". Infinities and NaN
// (which the codec never forms) give "INF", "-INF" and "NAN", texts that do not read back.
std::string FormatNumberText(long double V);

// Reads an optional "-", then decimal digits with at most one comma and at least one digit.
// False for anything else (empty, a second comma, a misplaced minus, any other character).
bool ReadNumberText(std::string_view Text, long double& Value);

// An optional "-" and decimal digits that fit a 32-bit signed integer; nothing otherwise.
std::optional<std::int32_t> ReadInt32(std::string_view Text);

} // namespace pellix
