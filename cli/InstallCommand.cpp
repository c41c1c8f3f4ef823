// pellixc install: the installer's silent install without Windows, for players running the
// game under Wine or Proton and for tests.
#include <cstdio>
#include <cstdlib>

#include "authoring/core/PeResourceSource.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "cli/GameDir.h"
#include "cli/ProgressBar.h"
#include "installer/core/PackageLoader.h"
#include "installer/core/ProgressFileSystem.h"
#include "installer/core/ExitAfter.h"
#include "installer/core/FileSystem.h"
#include "installer/core/InstallFlow.h"
#include "common/HostPath.h"

namespace pellix::cli {
namespace {

// The bar counts the bytes written against the bytes the script's addFile lines copy.
class TerminalProgress final : public WriteProgress {
public:
    // The maximum is the total number of bytes to copy. Written then receives the running total,
    // not each increment.
    explicit TerminalProgress(std::uint64_t Total) {
        bar_.SetMaximum(static_cast<std::int64_t>(Total));
    }
    void Written(std::uint64_t Total) override { bar_.SetProgress(static_cast<std::int64_t>(Total)); }
    // Clears the bar so that later messages do not land on the bar's line.
    void Done() { bar_.Clear(); }

private:
    ProgressBar bar_;
};

int RunInstall(const std::vector<std::string>& args) {
    ArgParser parser("pellixc install INSTALLER.exe [GAMEDIR] [--any-version]",
                     "Installs the mod packaged in INSTALLER.exe into the game directory GAMEDIR,\n"
                     "exactly as the installer would; without GAMEDIR, into the first copy of the\n"
                     "game that pellixc games lists. Exit codes: 0 installed, 1 wrong game\n"
                     "directory (no gta-vc.exe), 2 invalid package, 3 a command failed and\n"
                     "everything was undone, or another installation is running there, 5 no\n"
                     "GAMEDIR and no copy of the game found, 7 the mod names the releases of the\n"
                     "game it supports and gta-vc.exe is another release (nothing was changed; a\n"
                     "release that is not recognised installs).\n"
                     "Names are matched without regard to case, as on Windows.");
    parser.Flag("any-version", "install whatever release of the game the directory holds");
    if (!parser.Parse(args))
        return kExitUsage;
    if (parser.helpShown())
        return kExitOk;
    const auto& positionals = parser.Positionals();
    if (positionals.empty() || positionals.size() > 2)
        return parser.UsageError("expected an installer and, if you like, a game directory");
    const std::string& installer = positionals[0];
    // The second positional is the game directory. Without it, the first copy of the game found is
    // used.
    const auto found = GameDirOrFirstCopy(parser, positionals.size() == 2 ? &positionals[1] : nullptr);
    if (!found)
        return static_cast<int>(InstallExit::NoGameFound);
    const std::string& gameDir = *found;

    auto source = PeResourceSource::FromFile(HostPath(installer));
    if (!source) {
        PrintError(source.error().kind == ErrorKind::Io ? source.error().message
                                                        : installer + ": " + source.error().message);
        return static_cast<int>(InstallExit::InvalidPackage);
    }
    auto fs = MakeHostFileSystem();
    // When the variable named by kExitAfterVariable is set, the file system is wrapped so that it
    // can end the process with std::_Exit, which skips destructors and stdio flushing.
    if (const char* n = std::getenv(std::string(kExitAfterVariable).c_str()))
        fs = WrapExitAfter(std::move(fs), ParseExitAfter(n), [](int Code) { std::_Exit(Code); });
    auto package = LoadPackage(**source);
    // A package that fails to load still goes on to InstallFromSource, whose outcome carries the
    // error. The bar then simply has a maximum of 0.
    TerminalProgress progress(package ? BytesToCopy(*package) : 0);
    // The progress wrapper goes outermost, around the exit-after wrapper when there is one.
    fs = WrapProgress(std::move(fs), progress);
    InstallOutcome outcome =
        InstallFromSource(**source, gameDir, *fs, nullptr, Texts(), parser.Has("any-version"));
    // Cleared before any message is printed, whether the install succeeded or failed.
    progress.Done();
    if (outcome.InterruptedRunUndone)
        Printf(stderr, "%s\n", std::string(kInterruptedRunUndone).c_str());
    if (outcome.Exit == InstallExit::Installed) {
        Printf(stdout, "Installation done.\n");
        return kExitOk;
    }
    std::string message = outcome.Message;
    // Removes the CR of each CRLF pair, so "a\r\nb" becomes "a\nb".
    for (std::size_t at = 0; (at = message.find("\r\n", at)) != std::string::npos;)
        message.erase(at, 1);
    if (outcome.Exit == InstallExit::InvalidPackage)
        message = installer + ": " + message;
    if (outcome.Exit == InstallExit::WrongGameDir)
        message += " (no gta-vc.exe in " + gameDir + ")";
    PrintError(message);
    // The exit code is the numeric value of InstallExit, which the help text lists.
    return static_cast<int>(outcome.Exit);
}

const Registration reg({"install", "Install an installer's mod into a game directory", RunInstall});

} // namespace
} // namespace pellix::cli
