#pragma once
// One definition of the installer package for both sides: the builder includes it to write a
// package, the installer runtime to read one back.
#include <cstdint>
#include <functional>
#include <optional>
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
// The code page of the package's texts (script, names, information) as decimal digits, "1251".
// Written only for a code page other than Windows-1252, which a package without it is in; the
// checksum DATA06 then covers it too, after the other parts.
inline constexpr std::string_view kResCodePage = "DATA08";
// The releases of the game the mod supports, as their names joined by commas, "1.0,1.1" (see
// common/GameVersion.h). Written only when the project names some; a package without it installs
// on any release, as packages always did. The checksum DATA06 covers it last, after DATA08 when
// the package has that.
inline constexpr std::string_view kResGameVersions = "DATA10";
inline constexpr std::string_view kResTitle = "TITLEIMG";
inline constexpr std::string_view kResIcon = "MAINICON";
// Language of every package resource but the icon.
inline constexpr std::uint16_t kLangNeutral = 0;

// Largest packaged file the 7-digit size list can describe.
inline constexpr std::uint32_t kMaxPackagedFileSize = 9'999'999;
inline constexpr std::size_t kSizeDigits = 7;

// The second form, for big payloads.
//
// The first form above (DATA01 to DATA06, contents in DATA03) is written for every project whose
// files are all below 10,000,000 bytes and whose contents fit kMaxResourceContents, byte for byte
// as it always was. Any other project gets the second form:
//
//   DATA01, DATA04, DATA05  as in the first form.
//   DATA02, DATA03          absent (a reader that knows only the first form refuses the
//                           installer instead of misreading it).
//   DATA07                  the contents locator, below.
//   DATA06                  CRC-32 of DATA01, DATA04, DATA05 and DATA07 in that order, as
//                           8 hexadecimal digits.
//   contents                the packaged files' bytes, concatenated in package order, as the
//                           file's last bytes: an overlay after the PE image. Counting from the
//                           file's end keeps them found when a resource edit moves the overlay.
//
// DATA07, little-endian, 24 + 24 * N bytes:
//   0   4  "PXBG"
//   4   4  version, 1
//   8   8  L, the length of the contents: they are the installer file's last L bytes
//   16  4  N, the number of packaged files
//   20  4  zero
//   24  24 per file, in package order: offset in the contents (8), size (8, below 4 GiB),
//          CRC-32 of the file's bytes (4), zero (4)
// Files lie in order, each starting where the one before it ends and the last ending at L, so
// the CRC-32s of the files cover every byte of the contents; a reader refuses anything else. The
// installer checks each file's CRC-32 as it copies it, and undoes the install on a mismatch.
inline constexpr std::string_view kResLocator = "DATA07";
inline constexpr std::string_view kLocatorMagic = "PXBG";
inline constexpr std::uint32_t kLocatorVersion = 1;
inline constexpr std::size_t kLocatorHeaderSize = 24;
inline constexpr std::size_t kLocatorEntrySize = 24;
// Largest file of the second form: its size must fit 32 bits on the installer's side.
inline constexpr std::uint64_t kMaxBigFileSize = 0xFFFFFFFFull;
// Where the first form ends: a project whose contents add up to more gets the second form even
// when its files are small. The first form's contents are a resource, and Wine's loader reads the
// whole image into memory before the installer starts (12 MB of its own, plus the payload); this
// keeps a first-form installer below 64 MB under Wine, and the second form's memory does not grow
// with its payload at all.
inline constexpr std::uint64_t kMaxResourceContents = std::uint64_t(32) << 20;

struct LocatorEntry {
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
};
struct ContentsLocator {
    std::uint64_t Length = 0;
    std::vector<LocatorEntry> Files;
};
std::string EncodeLocator(const ContentsLocator& Locator);
// The locator, or a message saying what is wrong with it.
bool DecodeLocator(std::span<const std::uint8_t> Bytes, ContentsLocator& Out, std::string& Why);

// The compressed form, for projects that ask for it (any size).
//
//   DATA01, DATA04, DATA05  as in the first form.
//   DATA02, DATA03, DATA07  absent (a reader that knows only the other forms refuses it).
//   DATA09                  the packed-contents locator, below.
//   DATA06                  CRC-32 of DATA01, DATA04, DATA05 and DATA09 in that order, as
//                           8 hexadecimal digits.
//   contents                the packed blocks in order, as the installer file's last bytes
//                           (an overlay after the image, found as in the second form).
//
// The packaged files, concatenated in package order, make one unpacked stream; the blocks cut it
// into consecutive runs, each packed on its own, so that one block's bytes decode without any
// other's and the installer holds at most one unpacked block (kMaxPackedBlock) at a time.
//
// DATA09, little-endian, 32 + 20 * B + 16 * N bytes:
//   0   4  "PXLZ"
//   4   4  version, 1
//   8   8  L, the length of the packed contents: the installer file's last L bytes
//   16  4  N, the number of packaged files
//   20  4  B, the number of blocks
//   24  8  zero
//   32  20 per block, in order: packed size (4), unpacked size (4), CRC-32 of the packed bytes
//          (4), method (1: 0 stored, 1 LZMA), LZMA properties (5: lc/lp/pb byte, dictionary
//          size; zero when stored), zero (2)
//   ..  16 per file, in package order: size (8, below 4 GiB), CRC-32 of the file's bytes (4),
//          zero (4)
// Blocks lie in order, the first at the contents' start and the last ending at L; the unpacked
// sizes add up to the files' sizes. A reader refuses anything else, and checks a block's packed
// CRC-32 before anything it decodes from it is written.
inline constexpr std::string_view kResPacked = "DATA09";
inline constexpr std::string_view kPackedMagic = "PXLZ";
inline constexpr std::uint32_t kPackedVersion = 1;
inline constexpr std::size_t kPackedHeaderSize = 32;
inline constexpr std::size_t kPackedBlockEntrySize = 20;
inline constexpr std::size_t kPackedFileEntrySize = 16;
inline constexpr std::size_t kLzmaPropsSize = 5;
// The installer's memory bound: one unpacked block and the LZMA dictionary inside it. pellixc
// writes blocks of 8 MiB; a package that asks for more was not made by it and is refused.
inline constexpr std::uint32_t kMaxPackedBlock = std::uint32_t(8) << 20;
// The literal context and position bits (lc + lp) pellixc writes at most: they set the size of
// the decoder's probability tables, 3 KB for each of their 2^(lc + lp) contexts.
inline constexpr unsigned kMaxLzmaLiteralBits = 4;

enum class BlockMethod : std::uint8_t { Stored = 0, Lzma = 1 };

struct PackedBlock {
    std::uint32_t PackedSize = 0;
    std::uint32_t UnpackedSize = 0;
    std::uint32_t Crc = 0; // of the packed bytes
    BlockMethod Method = BlockMethod::Stored;
    std::uint8_t Props[kLzmaPropsSize] = {};
};
struct PackedFile {
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0; // of the file's own bytes
};
struct PackedLocator {
    std::uint64_t Length = 0;
    std::vector<PackedBlock> Blocks;
    std::vector<PackedFile> Files;
};
std::string EncodePackedLocator(const PackedLocator& Locator);
// The locator, or a message saying what is wrong with it.
bool DecodePackedLocator(std::span<const std::uint8_t> Bytes, PackedLocator& Out, std::string& Why);
// A signing tool appends a certificate table to the installer file and names it in the PE's
// security directory (a file offset, not an address). The first HeadBytes of the file are
// enough to find it.
inline constexpr std::size_t kPeHeadBytes = 1024;
struct CertificateTable {
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
};
// The certificate table the PE headers in Head name, if any.
std::optional<CertificateTable> FindCertificateTable(std::span<const std::uint8_t> Head);
// Where the second form's contents of Length bytes end in an installer file of FileSize bytes:
// the file's end, or where a certificate table at the end begins, less the zeros that aligned
// it to 8 bytes (the contents start at an aligned offset, right after the image).
std::uint64_t ContentsEnd(std::span<const std::uint8_t> Head, std::uint64_t FileSize,
                          std::uint64_t Length);

// True when a project with these file sizes keeps the first form.
bool UsesFirstForm(std::span<const std::uint64_t> Sizes);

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
