// pellixc build: a project file in, an installer out, the way the compile dialog builds it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "authoring/core/Builder.h"
#include "authoring/core/DefaultIcon.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/core/ScriptLint.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "cli/ProgressBar.h"
#include "common/Bytes.h"
#include "common/Package.h"
#include "common/HostPath.h"

namespace pellix::cli {
namespace {

// Status lines on stdout; on a terminal a progress bar on stderr under them.
class ConsoleReporter final : public BuildReporter {
public:
    // Each BuildReporter call goes straight to the one ProgressBar, which places the status lines
    // and the bar. BuildInstaller makes these calls while it builds.
    void AddStatus(std::string_view Message) override { bar_.Line(Message); }
    void SetMaximum(std::int64_t Max) override { bar_.SetMaximum(Max); }
    void SetProgress(std::int64_t Position) override { bar_.SetProgress(Position); }
    // Done is not part of BuildReporter. RunBuild calls it once BuildInstaller returns, whether or
    // not the build succeeded, so the bar is cleared before the result or the error is printed.
    void Done() { bar_.Clear(); }

private:
    ProgressBar bar_;
};

// A BMP of 314 by 71 pixels, as opening a project accepts a title picture.
bool IsTitleBitmap(ByteView Bmp) {
    // Each read yields nothing when it cannot be made, and the next line treats that as not a
    // title picture. A file too short for these offsets is refused here, before any field is
    // compared.
    auto b = Bmp.U8(0), m = Bmp.U8(1);
    auto width = Bmp.U32(18), height = Bmp.U32(22);
    if (!b || !m || *b != 'B' || *m != 'M' || !width || !height) return false;
    // The height is compared as signed because a top-down bitmap stores a negative height, so both
    // 71 and -71 pass.
    const auto h = static_cast<std::int32_t>(*height);
    if (*width != 314 || (h != 71 && h != -71)) return false;
    // The installer hands the pixels to LoadBitmap as they stand: a file cut short, or one whose
    // pixels lie elsewhere than its header says, would have the installer read past its resource.
    auto offBits = Bmp.U32(10), infoSize = Bmp.U32(14);
    auto planes = Bmp.U16(26), bpp = Bmp.U16(28);
    auto compression = Bmp.U32(30);
    if (!offBits || !infoSize || !planes || !bpp || !compression) return false;
    // infoSize must be at least 40, the size of the info header whose fields were just read.
    // Compression 0 (uncompressed) and 3 (bit fields) are the only ones accepted.
    if (*infoSize < 40 || *planes != 1 || (*compression != 0 && *compression != 3)) return false;
    if (*bpp != 1 && *bpp != 4 && *bpp != 8 && *bpp != 16 && *bpp != 24 && *bpp != 32) return false;
    // Rows are padded to 4 bytes. At 24 bpp: (314*24+31)/32*4 = 7567/32*4 = 236*4 = 944 bytes per
    // row, so 944*71 = 67024 pixel bytes must follow offBits.
    const std::uint64_t stride = (314u * *bpp + 31) / 32 * 4;
    // offBits must lie past the 14-byte file header and the info header, and at least stride*71
    // bytes must remain after it. The subtraction comes after the offBits <= size check, so it
    // cannot wrap.
    return *offBits >= 14u + *infoSize && *offBits <= Bmp.size() && Bmp.size() - *offBits >= stride * 71;
}

// Parses the options, loads the project, then fills a BuildInput step by step. It stops with
// kExitFailure, before BuildInstaller runs, when a project file is missing, a script line would be
// refused or the icon cannot be used. A bad title image only costs a warning.
int RunBuild(const std::vector<std::string>& args) {
    ArgParser p("pellixc build PROJECT.tbx -o SETUP.exe [--icon ICON.ico]",
                "Builds the installer of a project file. The project's files are measured as\n"
                "opening the project does; the installer holds exactly that many bytes of each.\n"
                "Without --icon the installer gets the project's icon, or the default one.\n"
                "A script with lines that every installation would refuse is not built.\n"
                "The installer is compressed when the project says so (\"Compress the\n"
                "installer\"), or with --compress.\n"
                "The installer checks the game's release when the project names the releases\n"
                "the mod supports; --game-versions overrides the project: a comma list of 1.0,\n"
                "1.1, steam and japanese, or any (no check).");
    p.Option("output", "SETUP.exe", "the installer to write", 'o');
    p.Option("icon", "ICON.ico", "the installer's icon");
    p.Flag("compress", "compress the installer, whatever the project says");
    p.Flag("no-compress", "do not compress the installer, whatever the project says");
    p.Option("game-versions", "LIST",
             "the releases the mod supports, 1.0,1.1 for instance, or any");
    // Parse has already printed any usage error. After --help nothing else is checked, so help
    // works without the required arguments.
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one PROJECT.tbx file");
    if (!p.Has("output")) return p.UsageError("missing -o SETUP.exe");
    if (p.Has("compress") && p.Has("no-compress")) return p.UsageError("--compress and --no-compress exclude each other");
    const std::string& projectPath = p.Positionals()[0];
    // Stays empty unless --game-versions is given; when set, it replaces the project's set in
    // in.GameVersions below.
    std::optional<GameVersionSet> gameVersions;
    if (const auto list = p.Get("game-versions")) {
        gameVersions = ParseGameVersionSet(*list);
        if (!gameVersions)
            return p.UsageError(
                "--game-versions takes a comma list of 1.0, 1.1, steam and japanese, or any; not " +
                *list);
    }

    Result<ParsedProject> project = LoadProjectFile(projectPath);
    if (!project) {
        PrintError(project.error().message);
        return kExitFailure;
    }

    BuildInput in;
    // The script is split into lines once; the lint, the refusal check and the build all use this
    // same in.CodeLines.
    in.CodeLines = LinesFromText(project->CodeText);
    // As the main window's information box holds it after opening: the lines joined, with no
    // break after the last one, so that both builds give the same DATA04.
    for (std::size_t i = 0; i < project->ModInfoLines.size(); ++i)
        in.ModInfo += (i ? "\r\n" : "") + project->ModInfoLines[i];
    in.ModName = project->ModName;
    in.AuthorName = project->AuthorName;
    // Has("output") was checked above, so Get cannot come back empty here.
    in.OutputFileName = HostPath(*p.Get("output"));
    in.CodePage = project->CodePage;
    // --compress wins; without it the project's setting stands unless --no-compress is given. Both
    // flags together were refused above.
    in.Compress = p.Has("compress") || (project->Compress && !p.Has("no-compress"));
    in.GameVersions = gameVersions ? *gameVersions : project->GameVersions;

    // Every missing path is collected before failing, so one run names them all, each on its own
    // indented line.
    std::string missing;
    for (const auto& path : project->FilePaths) {
        std::error_code ec;
        const HostFileStatus status = StatHostPath(HostPath(path), ec);
        // A directory or any other non-regular entry counts as missing, just as a failed stat
        // does.
        if (ec || status.Type != std::filesystem::file_type::regular) {
            missing += "\n  " + path;
            continue;
        }
        // The size measured here, at build time, is the size the build records for the file.
        in.Files.push_back({path, static_cast<std::int64_t>(status.Size)});
    }
    if (!missing.empty()) {
        PrintError(projectPath + ": these files of the project do not exist; nothing was built:" +
                   missing);
        return kExitFailure;
    }

    // Every installation of such an installer would fail; lines that merely compile to nothing
    // install nothing and are only worth a warning.
    TLintProject known;
    // The lint and the refusal check get the same file list and code page as the project.
    known.FileNames = project->FilePaths;
    known.CodePage = project->CodePage;
    for (const TDiagnostic& d : LintScript(in.CodeLines, known))
        if (d.Severity == LintSeverity::Dropped) PrintError("warning: " + FormatDiagnostic(d));
    // Refusals come from InstallerRefusals, not from the lint. Any one stops the build, and all of
    // them are listed.
    if (const std::vector<TDiagnostic> refused = InstallerRefusals(in.CodeLines, known); !refused.empty()) {
        std::string lines;
        for (const TDiagnostic& d : refused) lines += "\n  " + FormatDiagnostic(d);
        PrintError(projectPath + ": the installer would refuse these lines; nothing was built:" + lines);
        return kExitFailure;
    }

    // kNoTitleImage stays when the project names no image, or when the named one cannot be read or
    // is not a valid title bitmap.
    in.TitleImagePath = std::string(kNoTitleImage);
    if (project->TitleImagePath != kNoTitleImage) {
        Result<std::string> title = ReadWholeFile(project->TitleImagePath);
        if (!title) {
            PrintError("warning: the title image was not found, the installer gets none: " +
                       project->TitleImagePath);
        } else if (!IsTitleBitmap(ByteView(reinterpret_cast<const std::uint8_t*>(title->data()),
                                           title->size()))) {
            PrintError("warning: the title image must be a bitmap of 314 * 71 pixels, the "
                       "installer gets none: " + project->TitleImagePath);
        } else {
            in.TitleImagePath = project->TitleImagePath;
            in.TitleImageSize = static_cast<std::int32_t>(title->size());
        }
    }

    // --icon overrides the project's icon, and with neither the default icon is used. Unlike the
    // title image, an icon that cannot be read or is not an icon fails the build.
    std::optional<std::string> iconPath = p.Get("icon");
    if (!iconPath && !project->IconPath.empty()) iconPath = project->IconPath;
    if (iconPath) {
        Result<std::string> icon = ReadWholeFile(*iconPath);
        if (!icon) {
            PrintError(icon.error().message);
            return kExitFailure;
        }
        ByteView view(reinterpret_cast<const std::uint8_t*>(icon->data()), icon->size());
        // The 16-bit word at offset 2 of the file is its type, and only the values 0 and 1 pass. A
        // file too short to hold that word yields nothing and is refused.
        auto type = view.U16(2);
        if (!type || (*type != 0 && *type != 1)) {
            PrintError(*iconPath + ": Invalid file format. You can only load icons.");
            return kExitFailure;
        }
        in.IconFile.assign(icon->begin(), icon->end());
    } else {
        const auto icon = DefaultIconFile();
        in.IconFile.assign(icon.begin(), icon.end());
    }

    ConsoleReporter reporter;
    Result<BuildOutput> built = BuildInstaller(in, reporter);
    // The bar is cleared before any error is printed, so the message does not end up under it.
    reporter.Done();
    if (!built) {
        // An error that IsRuntimeMissing recognises is not printed here; the exit code is still
        // kExitFailure.
        if (!IsRuntimeMissing(built.error())) PrintError(built.error().message);
        return kExitFailure;
    }
    Printf(stdout, "Compiled to: %s\n", PathUtf8(in.OutputFileName).c_str());
    // A failed flush of stdout turns success into kExitFailure, so a build whose confirmation
    // could not be written is not reported as done.
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

// A namespace-scope Registration adds the command to the registry during static initialisation,
// before main runs.
const Registration reg({"build", "Build the installer of a project file", RunBuild});

} // namespace
} // namespace pellix::cli
