#pragma once
// One definition of the installer package for both sides: the builder includes it to write a
// package, the installer runtime to read one back.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Text.h"

namespace pellix {

// The key of the package scrambler and of the project file codec. It is part of both file
// formats: installers and project files already written depend on it, so it is not a setting.
inline constexpr std::string_view PackageKey = "Pv3kQ9zLm7";
static_assert(PackageKey.size() == 10);

// Resource types (Windows' numbering).
inline constexpr std::uint16_t kRtIcon = 3;
inline constexpr std::uint16_t kRtBitmap = 2;
inline constexpr std::uint16_t kRtRcData = 10;
inline constexpr std::uint16_t kRtGroupIcon = 14;

// Resource names of the package, all RT_RCDATA but TITLEIMG (RT_BITMAP) and MAINICON.
inline constexpr std::string_view kResScript = "DATA01";     // compiled script, scrambled
inline constexpr std::string_view kResSizes = "DATA02";      // 7-digit sizes, scrambled
inline constexpr std::string_view kResContents = "DATA03";   // file contents, raw
inline constexpr std::string_view kResModInfo = "DATA04";    // information, name, author, scrambled
inline constexpr std::string_view kResNames = "DATA05";      // bare file names, scrambled
inline constexpr std::string_view kResChecksum = "DATA06";   // CRC-32 of DATA01..DATA05, 8 hex digits
inline constexpr std::string_view kResTitle = "TITLEIMG";
inline constexpr std::string_view kResIcon = "MAINICON";
// Language of every package resource but the icon.
inline constexpr std::uint16_t kLangNeutral = 0;

// Largest packaged file the 7-digit size list can describe.
inline constexpr std::uint32_t kMaxPackagedFileSize = 9'999'999;
inline constexpr std::size_t kSizeDigits = 7;

// The longest entry name the game reads from an archive directory (the directory holds 24
// bytes, and the game wants a terminating zero).
inline constexpr std::size_t kMaxArchiveNameLength = 23;

using ProgressFn = std::function<void(std::size_t bytesDone)>;

// Adds the key byte by byte (wrapping at 255, not 256); the key position runs on across line
// breaks. Never yields a zero byte.
std::string ScrambleBytes(std::string_view Text, std::string_view Key,
                          const ProgressFn& Gauge = {});
std::string UnscrambleBytes(std::string_view Text, std::string_view Key);

// Scrambles the text form of Lines. Kept for callers that want the scrambled lines; the stored
// form of a resource comes from MakeTextResource.
LineList ScrambleText(const LineList& Lines, std::string_view Key, const ProgressFn& Gauge = {});

// The bytes of a scrambled text resource: the scrambled text form of Lines as it is, then one
// plain CR LF. A scrambled byte may be CR or LF; storing the bytes unsplit keeps them decodable.
std::string MakeTextResource(const LineList& Lines, std::string_view Key,
                             const ProgressFn& Gauge = {});
// Same for a text that already is in its stored form (DATA04 keeps the information box's text).
std::string MakeTextResourceFromText(std::string_view Text, std::string_view Key,
                                     const ProgressFn& Gauge = {});

// The reader's inverse: the resource's bytes up to the first zero byte, unscrambled as a whole,
// the last two bytes (the plain CR LF) dropped, then split into lines.
LineList UnscrambleText(std::string_view Stored, std::string_view Key);

// Compiled lines: an opcode, then each field preceded by byte 8.
inline constexpr char kFieldSeparator = '\x08';

namespace opcode {
inline constexpr std::string_view AddFileDirNoReplace = "000";
inline constexpr std::string_view AddFileDirReplace = "001";
inline constexpr std::string_view AddFileImgNoReplace = "010";
inline constexpr std::string_view AddFileImgReplace = "011";
inline constexpr std::string_view DelFileDir = "10";
inline constexpr std::string_view DelFileImg = "11";
inline constexpr std::string_view AddTextIndex = "20";
inline constexpr std::string_view AddTextTop = "21";
inline constexpr std::string_view AddTextEnd = "22";
inline constexpr std::string_view AddTextFindBefore = "23";
inline constexpr std::string_view AddTextFindAfter = "24";
inline constexpr std::string_view DelTextIndex = "30";
inline constexpr std::string_view DelTextFind = "31";
inline constexpr std::string_view CreateDir = "4";
inline constexpr std::string_view DeleteDir = "5";
} // namespace opcode

// The marker at the start of a delText find line that means "every line containing the rest".
inline constexpr std::string_view kContainsMarker = "*\\*";

// The compiled script of an empty script: one line of one blank, which the runtime skips.
inline constexpr std::string_view kEmptyScriptLine = " ";

std::string MakeCompiledLine(std::string_view Opcode, const std::vector<std::string>& Fields);

struct CompiledLineParts {
    std::string opcode;
    std::vector<std::string> fields;
};
CompiledLineParts SplitCompiledLine(std::string_view Line);

// "011 | models\my.img | 3": the readable form used by tools and tests.
std::string ReadableCompiledLine(std::string_view Line);

// IEEE CRC-32 (the zip polynomial), for DATA06.
std::uint32_t Crc32(std::string_view Data, std::uint32_t Crc = 0);
std::uint32_t Crc32(std::span<const std::uint8_t> Data, std::uint32_t Crc = 0);
// Eight upper-case hexadecimal digits.
std::string Crc32Text(std::uint32_t Crc);

} // namespace pellix
