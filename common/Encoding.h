#pragma once
// Conversions between the host's 8-bit text (UTF-8 on Linux) and the 8-bit Windows code pages a
// project's text may be written in.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/Result.h"

namespace pellix {

// A Windows ANSI code page by its number (1250, 1251, ...).
using CodePageNumber = int;

inline constexpr CodePageNumber kDefaultCodePage = 1252;

// The code pages a project may use, in menu order.
std::span<const CodePageNumber> SupportedCodePages();
bool IsSupportedCodePage(CodePageNumber Page);
// "Windows-1251".
std::string CodePageName(CodePageNumber Page);
// "Windows-1251 (Cyrillic)".
std::string CodePageTitle(CodePageNumber Page);

// The bytes of a UTF-8 text in the code page. Fails at the first byte sequence that is not UTF-8
// and at the first character the code page cannot hold; the message gives the character and its
// column (counted in characters from 1), and the caller adds the place.
Result<std::string> Utf8ToCodePage(std::string_view Utf8, CodePageNumber Page);

// The UTF-8 form of a text in the code page. Every byte has a form, so every byte survives a
// round trip: the bytes 80 to 9F that the code page leaves unassigned become the control
// characters of the same number, as Windows maps them, and unassigned bytes above that become
// private-use characters U+F7xx.
std::string CodePageToUtf8(std::string_view Ansi, CodePageNumber Page);

// The same for Windows-1252, the code page of a project that names none.
Result<std::string> Utf8ToWindows1252(std::string_view Utf8);
std::string Windows1252ToUtf8(std::string_view Ansi);

} // namespace pellix
