#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pellix {

// An ordered list of 8-bit strings: the form every editor text, the project text and the
// package's text resources pass through.
using LineList = std::vector<std::string>;

// Field N (from 1) of Line, fields separated by every Delimiter. With KeepRest, everything from
// the start of field N to the end. Empty for N < 1, for a missing field and for an empty one.
std::string ExtractField(std::string_view Line, char Delimiter, int N, bool KeepRest);

// Line without its leading spaces; a line of spaces only comes back unchanged.
std::string StripLeadingSpaces(std::string_view Line);

// True for an empty text and for one made only of spaces (a tab is not blank).
bool IsBlankLine(std::string_view Text);

// Splits at CR LF, lone CR and lone LF; a break at the very end adds no line; a zero byte ends
// the text.
LineList LinesFromText(std::string_view Text);

// Every line followed by CR LF, the last one included.
std::string LinesToText(const LineList& Lines);

// Whether Lines holds Line. A plain loop, where std::find's unrolled one is four times the code
// in the installer runtime, for lists of a few entries.
bool Contains(const LineList& Lines, std::string_view Line);

// The Windows-1252 upper-casing that CharUpperBuffA does in that code page, on any host.
char UpperAnsi(char c);
std::string UpperAnsi(std::string_view s);
bool SameTextAnsi(std::string_view a, std::string_view b);

// A file name's key as Windows compares names, ignoring case. A name in UTF-8 is upper-cased
// by character (the Latin, Greek and Cyrillic letters of the code pages a project may use); any
// other name (bytes in a code page) as UpperAnsi does.
std::string UpperName(std::string_view s);

// Upper-casing of a-z only, as the game's archive names are compared.
std::string UpperAscii(std::string_view s);

// Value / Divisor for a divisor below 65536, Rest set to the remainder. Worked in 16-bit pieces,
// so that the 32-bit installer runtime needs no 64-bit division from the compiler's library.
std::uint64_t DivideSmall(std::uint64_t Value, std::uint32_t Divisor, std::uint32_t& Rest);

// A number's decimal digits, as std::to_string writes them (a minus sign before a negative
// one). Ours, because the standard library's brings a table of digit pairs and a 64-bit
// division into the installer runtime.
std::string DecimalText(std::uint64_t Value);
std::string DecimalText(std::int64_t Value);
template <typename T>
    requires std::is_integral_v<T>
std::string DecimalText(T Value) {
    if constexpr (std::is_signed_v<T>)
        return DecimalText(static_cast<std::int64_t>(Value));
    else
        return DecimalText(static_cast<std::uint64_t>(Value));
}

} // namespace pellix
