#pragma once
// The authoring tool's one open project and the parts of its operations that need no window:
// the texts shown to the author, the status bar summary, the caption, the checks before
// compiling, and turning a project into the bytes of a .tbx file and back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/core/ProjectFile.h"
#include "common/Bytes.h"
#include "common/Text.h"

namespace pellix {

inline constexpr std::string_view kApplicationTitle = "Pellix v0.1";
inline constexpr std::string_view kMessageCaption = "Pellix";
inline constexpr std::string_view kUntitled = "untitled";
inline constexpr std::string_view kNoProjectCaption = "(no project)";

// Every text the project operations show, exactly as the author sees it.
namespace ProjectText {
inline constexpr std::string_view NotSavedQuestion =
    "The current project is not saved.\rDo you want to do that now?";
inline constexpr std::string_view RemoveAllQuestion =
    "Are you sure you want to remove ALL files from the list?";
inline constexpr std::string_view Corrupt =
    "The project file you tried to load is probably corrupt\ror not a valid format.\r\r"
    "To keep the stability, the application will now restart.";
inline constexpr std::string_view NotValid = "The project file you tried to load is not a valid format.";
inline constexpr std::string_view TitleNotFound = "The title image was not found.";
inline constexpr std::string_view TitleNotBitmap = "The title image is not a valid format.\rOnly bitmaps can be used.";
inline constexpr std::string_view TitleWrongSize = "The size of the title image must be 314 * 71 pixels.";
inline constexpr std::string_view NoProjectActive = "No project active.";
inline constexpr std::string_view NoFilesAdded = "Can't compile project. No files added.";
inline constexpr std::string_view NoCodeWritten = "Can't compile project. No code written.";
inline constexpr std::string_view NoModInfo = "Can't compile project. No mod info written.";
inline constexpr std::string_view ReadingFile = "Reading project file, please wait..";
inline constexpr std::string_view ReadingData = "Reading data..";
inline constexpr std::string_view NewProjectStatus = "0 file(s), 4 lines code in untitled";
} // namespace ProjectText

struct TFile {
    std::string FileName;
    std::int64_t FileSize = 0; // up to 4 GiB - 1, the largest file an installer carries
};

struct TProject {
    bool Saved = true;
    bool Active = false;
    std::vector<TFile> Files;
    std::string DefaultCode;
    std::string ProjectPath;
    std::string ModName;
    std::string AuthorName;
    std::string ModInfo;
    std::string TitleImagePath;
    std::int32_t TitleImageSize = 0;
    // The code page the project's texts are written in, in its file and in the installer.
    CodePageNumber CodePage = kDefaultCodePage;
    // "Compress the installer": on for a new project; an opened one has what its file says.
    bool Compress = true;
    // The releases of the game the mod supports; empty for any, as a new project starts.
    GameVersionSet GameVersions;
    // The .ico file the installer gets; empty for the default icon.
    std::string IconPath;
};

// "Pellix v0.1 - " and what the project is called: "(no project)", "untitled" or its path.
std::string WindowCaption(bool Active, std::string_view ProjectPath);

// Lines of an editor text; a last line left empty by a final line break does not count.
std::size_t CountLines(std::string_view EditorText);

// "3 file(s), 12 lines code in D:\mods\bridge.tbx".
std::string ProjectSummary(std::size_t FileCount, std::size_t CodeLines, std::string_view ProjectPath);

// A file name made of the mod's name, without the characters Windows refuses in names; "untitled"
// when nothing is left.
std::string FileStemOf(std::string_view ModName);

// The Type column: the extension in upper case without its dot, empty when there is none.
std::string FileTypeOf(std::string_view Path);

// The first check that stops a compile, or nothing when the compile dialog may open.
std::optional<std::string_view> CompileRefusal(const TProject& Project, bool CodeEmpty, bool ModInfoEmpty);

// Nothing when the project's code page can hold the path (host text); else why not, naming the
// path and the code page. A path goes into a project whole or not at all, never with a "?" for a
// character lost on the way.
std::optional<std::string> PathNotHeld(std::string_view Utf8Path, CodePageNumber Page);

// The paths of a project text (files, title picture, icon; bytes in its code page) that cannot be
// what the author meant, one message each: a "?", which no Windows file name holds (what a
// conversion leaves for a character the code page lacks), or a name written in UTF-8 rather than
// in the code page.
std::vector<std::string> PathsNotHeld(const ParsedProject& Raw);

// The bytes of the project file: the project text in the project's code page, encoded with the
// package key. The fields are host text; one the code page cannot hold fails, the message naming
// the place ("Mod name, column 3: ...").
Result<Bytes> EncodeProjectFile(const TProject& Project, const LineList& CodeLines, std::string SavedStamp);

enum class ProjectFileState {
    Undecodable, // a token is no number: the tool restarts
    NotValid,    // the trailer or a section marker is missing
    Loaded,
};

struct ProjectFileContents {
    ProjectFileState State = ProjectFileState::NotValid;
    ParsedProject Parsed; // in host text
};

ProjectFileContents DecodeProjectFile(ByteView File);

} // namespace pellix
