#pragma once
// The project file: the project text (lines holding the project's fields, files, code and mod
// information) and the keyed number codec that turns it into the bytes of a .tbx file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Bytes.h"
#include "common/Encoding.h"
#include "common/GameVersion.h"
#include "common/Result.h"
#include "common/Text.h"

namespace pellix {

inline constexpr std::string_view kProjectTrailer = "tamborix01";
inline constexpr std::string_view kNoTitleImage = "(none)";

struct ProjectTextInput {
    std::string ModName;
    std::string AuthorName;
    std::string TitleImagePath; // kNoTitleImage when there is none
    std::vector<std::string> FilePaths;
    std::string ModInfo;        // as the information box holds it
    LineList CodeLines;         // the code editor's lines
    std::string SavedStamp;     // short date ", " long time, in the user's formats
    CodePageNumber CodePage = kDefaultCodePage; // the code page the texts are written in
    bool Compress = false; // "Compress the installer"
    GameVersionSet GameVersions; // the releases the mod supports; empty for any
    std::string IconPath;       // the installer's icon; empty for the default one
};

// The project text, every line ending with CR LF. The code page is named on the third comment
// line of the header and the installer's icon, when there is one, on the fourth, in place of the
// credit: readers that know nothing of them skip them like every comment line. The saved line
// (the second) may say "; game releases 1.0,1.1" and, at its very end, "; compress the installer".
std::string BuildProjectText(const ProjectTextInput& In);

// True when the last 12 characters begin with the trailer (see the format notes).
bool HasProjectTrailer(std::string_view Text);

struct ParsedProject {
    std::string ModName;
    std::string AuthorName;
    std::string TitleImagePath;
    std::vector<std::string> FilePaths;
    std::string CodeText;
    LineList ModInfoLines;
    // From the header; Windows-1252 when the file names none or one this program does not know.
    CodePageNumber CodePage = kDefaultCodePage;
    // "Compress the installer", said at the end of the header's saved line; off when the file
    // does not say.
    bool Compress = false;
    // From the header's saved line; empty (any release) when the file does not say.
    GameVersionSet GameVersions;
    // From the header; empty when the file names no icon (the installer gets the default one).
    std::string IconPath;
};

// Fails with ErrorKind::Format ("no sections") when a marker is missing, or when the text has
// the markers but fewer than seven lines.
Result<ParsedProject> ParseProjectText(std::string_view Text);

// The parsed project's texts (names, paths, code, information) turned from its code page into
// host text (UTF-8). Every byte has a host form, so writing them back in the same code page gives
// the same bytes.
ParsedProject ProjectTextToHost(ParsedProject Raw);

// -1 for an empty key.
long double KeyNumber(std::string_view Key);
std::string HexEncode(std::string_view Text);
std::string HexDecode(std::string_view Digits);
long long HexValue(std::string_view Text);

// Nothing (nullopt) when the key is empty.
std::optional<Bytes> EncodeProjectStream(std::string_view Text, std::string_view Key);
// Nothing when the key is empty; ErrorKind::NumberConversion on a malformed token.
std::optional<Result<std::string>> DecodeProjectStream(ByteView File, std::string_view Key);

// The project text of a project file's bytes, decoded with PackageKey and taken up to its first
// zero byte. ErrorKind::NumberConversion when a token is no number (the tool restarts on it),
// ErrorKind::Format when the trailer is missing.
Result<std::string> DecodeProjectFileText(ByteView File);
// DecodeProjectFileText, then ParseProjectText.
Result<ParsedProject> ReadProjectFile(ByteView File);

} // namespace pellix
