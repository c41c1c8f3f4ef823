#pragma once
// The package builder: turns a project into an installer, the installer runtime's image with the
// package added as resources. The compile dialog and `pellixc build` both run it; they show its
// progress and status lines their own way.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Bytes.h"
#include "common/Encoding.h"
#include "common/GameVersion.h"
#include "common/Result.h"
#include "common/Text.h"

namespace pellix {

// The status texts of a build, as the author sees them.
namespace BuildText {
inline constexpr std::string_view Started = "Compilation started.";
inline constexpr std::string_view MeasuringFiles = "Measuring files..";
inline constexpr std::string_view BuildingOutput = "Building output file..";
inline constexpr std::string_view CompilingCode = "Compiling code..";
inline constexpr std::string_view VerifyingSizes = "Verifying file sizes..";
inline constexpr std::string_view VerifyingNames = "Verifying filenames..";
inline constexpr std::string_view BuildingFiles = "Building files..";
inline constexpr std::string_view Done = "Compilation done.";
inline constexpr std::string_view UnknownError = "Could not compile project. Unknown error.";
// The caller's message box after a complete build; %s is the output path.
inline constexpr std::string_view CompiledTo = "Compiled to: %s";
} // namespace BuildText


// One mod file as the project records it.
struct BuildFile {
    std::string FileName;      // full path, host text (UTF-8 on Linux)
    // Measured when added or when the project was opened; the build measures every file again
    // and says so when the size changed. -1: not recorded.
    std::int64_t FileSize = -1;
};

// What the compile dialog reads from the project. Texts are in the host's 8-bit text; the
// builder converts them to the project's code page for the package.
struct BuildInput {
    LineList CodeLines;        // the code editor's lines
    std::vector<BuildFile> Files;
    std::string ModInfo;       // the information box's text, any line breaks
    std::string ModName;
    std::string AuthorName;
    std::string TitleImagePath; // "(none)" when there is none
    std::int32_t TitleImageSize = 0;
    Bytes IconFile;            // the icon chosen, the .ico file's bytes as loaded
    CodePageNumber CodePage = kDefaultCodePage; // the project's, for every text resource
    bool Compress = false; // the compressed form; otherwise the forms of old, byte for byte
    GameVersionSet GameVersions; // the releases the mod supports; empty for any
    std::filesystem::path OutputFileName;
    // The runtime image to build on; nothing means the one carried inside the program.
    std::optional<std::span<const std::uint8_t>> RuntimeImage;
};

// How a build shows itself. Every hook but AddStatus may be left alone.
class BuildReporter {
public:
    virtual ~BuildReporter() = default;
    // One status line; the dialog puts the time in front.
    virtual void AddStatus(std::string_view Message) = 0;
    virtual void SetMaximum(std::int64_t) {}
    virtual void SetProgress(std::int64_t) {}
    // Lets a window repaint: called at the start and before each packaged file.
    virtual void ProcessMessages() {}
    // The two short waits of a build (400 ms and 100 ms) that let the author read the status.
    virtual void Pause(int /*Milliseconds*/) {}
};

struct BuildOutput {
    // What the boxes of the main window hold after the build: a blank name or author became one
    // space, and the information text ends with a line break.
    std::string ModName;
    std::string AuthorName;
    std::string ModInfo;
    std::vector<std::string> Warnings; // also shown as status lines
    // A compressed build: the files' bytes, what they were packed into, and how long that took.
    bool Compressed = false;
    std::uint64_t ContentsBytes = 0;
    std::uint64_t PackedBytes = 0;
    double PackSeconds = 0;
};

// "Packed 46,080,000 bytes into 19,500,000 (42.3 %) in 31.4 s.": the status line of a compressed
// build.
std::string PackedStatus(const BuildOutput& Output);

// Builds the installer at Input.OutputFileName. The file appears only when the build is
// complete, written beside it and renamed over it; on any failure an older file of that name is
// left as it was. The error's message names what failed. A missing runtime image fails with
// BuildText::UnknownError, which the status list has already shown.
Result<BuildOutput> BuildInstaller(const BuildInput& Input, BuildReporter& Reporter);

// True for the failure whose only report is its status line (no message box).
bool IsRuntimeMissing(const Error& E);

// The file's name without its directory: everything after the last backslash, slash or colon.
std::string BareFileName(std::string_view Path);

// The size list's entry for one file: at least 7 digits, zero-padded.
std::string SizeGroup(std::uint32_t Size);

// The DATA04 text: the information lines joined by CR LF, then the name and the author as two
// more lines; a line break after the author only when the information text ended with one.
std::string ModInfoPackageText(std::string_view ModInfo, std::string_view ModName,
                               std::string_view AuthorName);

} // namespace pellix
