#pragma once
// The thin file layer of pellixc's commands: parsers take bytes, these fetch and store them.
#include <memory>
#include <string>
#include <string_view>

#include "authoring/core/ProjectFile.h"
#include "installer/core/FileSystem.h"
#include "common/Encoding.h"
#include "common/Result.h"

namespace pellix::cli {

// The whole file as bytes; the error message names the file.
Result<std::string> ReadWholeFile(const std::string& Path);

// Writes Data to a temporary file beside Path, then renames it over Path, so that a failed write
// never leaves a half-written file under the real name.
Status WriteWholeFile(const std::string& Path, const std::string& Data);

// A project file read, decoded and parsed. Errors name the file: "P.tbx: not a valid project
// file (why)". The parsed texts are host text (read in the project's code page); Text, when given,
// receives the decoded project text, byte for byte.
Result<ParsedProject> LoadProjectFile(const std::string& Path, std::string* Text = nullptr);

// The host's file system for the commands that change game files: the installer runtime's own
// on Windows, so that pellixc.exe install behaves as the installer does there.
std::unique_ptr<FileSystem> MakeHostFileSystem();

// 8-bit text in the code page as a JSON string, quotes included.
std::string Json(std::string_view Ansi, CodePageNumber Page = kDefaultCodePage);
// Host text (UTF-8) as a JSON string.
std::string JsonUtf8(std::string_view Utf8);

} // namespace pellix::cli
