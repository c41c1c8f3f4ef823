// pellixc mods and pellixc uninstall: the mods installed in a game directory, and taking one out
// again, as the installer's own removal does.
#include <cstdio>
#include <cstdlib>

#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "cli/GameDir.h"
#include "common/Encoding.h"
#include "installer/core/ExitAfter.h"
#include "installer/core/InstallFlow.h"
#include "installer/core/ModRecord.h"

namespace pellix::cli {
namespace {

// The time of an installation in UTC, as ISO 8601. Worked out here (days to a civil date) rather
// than with gmtime_r, which the Windows build of pellixc lacks.
std::string IsoTime(std::uint64_t Seconds) {
    // Splits the time into whole days since 1970-01-01 and the seconds left within that day.
    const std::int64_t days = static_cast<std::int64_t>(Seconds / 86400);
    const unsigned daySeconds = static_cast<unsigned>(Seconds % 86400);
    // Moves the epoch to 0000-03-01, so that February, with its leap day, ends each year. The era
    // is a 400-year cycle of 146097 days.
    const std::int64_t z = days + 719468;
    const std::int64_t era = z / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // yoe is the year within the era, and doy is the day counted from 1 March. For Seconds = 0: z
    // = 719468, era 4, doe 135080, yoe 369, doy 306.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March = 0. In the example mp = 10, so the day is 1 and the month is 1.
    // Because January is a month of the next year, year = 369 + 1600 + 1 = 1970.
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    // 40 bytes hold the 20 characters of a four-digit year with room to spare.
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02u:%02u:%02uZ",
                  static_cast<long long>(year), month, day, daySeconds / 3600,
                  daySeconds / 60 % 60, daySeconds % 60);
    return text;
}

// Messages come with the installer's line breaks.
std::string OneLineBreaks(std::string Text) {
    // Drops the CR of each CRLF pair, so the message has plain LF line breaks.
    for (std::size_t at = 0; (at = Text.find("\r\n", at)) != std::string::npos;)
        Text.erase(at, 1);
    return Text;
}

int RunMods(const std::vector<std::string>& args) {
    ArgParser parser("pellixc mods [GAMEDIR] [--json]",
                     "Lists the mods installed in the game directory GAMEDIR (without it, the first\n"
                     "copy of the game that pellixc games lists), oldest first: name, author and\n"
                     "when it was installed (UTC), separated by tabs. Exit codes: 0, 1 not a game\n"
                     "directory (no gta-vc.exe) or the records cannot be read, 5 no GAMEDIR and no\n"
                     "copy of the game found.");
    parser.Flag("json", "print one JSON array");
    if (!parser.Parse(args))
        return kExitUsage;
    if (parser.helpShown())
        return kExitOk;
    const auto& positionals = parser.Positionals();
    if (positionals.size() > 1)
        return parser.UsageError("expected at most a game directory");
    const auto given = GameDirOrFirstCopy(parser, positionals.empty() ? nullptr : &positionals[0]);
    if (!given)
        return static_cast<int>(InstallExit::NoGameFound);
    // File operations use the converted directory. Messages quote the text the user gave.
    const std::string gameDir = GameDirFromText(*given);
    auto fs = MakeHostFileSystem();
    // A directory without the game executable is refused before any record is read.
    if (!fs->IsFile(gameDir + std::string(kGameExecutable))) {
        PrintError("Wrong GTA directory. (no gta-vc.exe in " + *given + ")");
        return kExitFailure;
    }
    auto records = ReadModRecords(*fs, gameDir);
    if (!records) {
        PrintError(records.error().message);
        return kExitFailure;
    }
    const bool json = parser.Has("json");
    std::string out = json ? "[" : "";
    // Records are printed in the order ReadModRecords returns them. Name and author are decoded in
    // each record's own code page.
    for (std::size_t i = 0; i < records->size(); ++i) {
        const ModRecord& r = (*records)[i];
        if (json)
            out += std::string(i ? "," : "") + "\n  {\"name\": " + Json(r.Name, r.CodePage) +
                   ", \"author\": " + Json(r.Author, r.CodePage) + ", \"installed\": \"" +
                   IsoTime(r.InstalledAt) + "\"}";
        else
            out += ModNameText(r) + "\t" + CodePageToUtf8(r.Author, r.CodePage) + "\t" +
                   IsoTime(r.InstalledAt) + "\n";
    }
    if (json)
        out += records->empty() ? "]\n" : "\n]\n";
    Print(stdout, out);
    return kExitOk;
}

int RunUninstall(const std::vector<std::string>& args) {
    ArgParser parser(
        "pellixc uninstall [GAMEDIR] NAME",
        "Takes the mod NAME (as pellixc mods lists it; case does not matter) out of the game\n"
        "directory GAMEDIR (without it, the first copy of the game that pellixc games lists):\n"
        "files it added go, files and archive entries it replaced or\n"
        "deleted come back, lines it inserted go and lines it deleted come back. What mods\n"
        "installed later changed again stays, and is named. Exit codes: 0 removed, 1 not a\n"
        "game directory (no gta-vc.exe), 3 could not be carried out and nothing was changed,\n"
        "4 no such mod installed, 5 no GAMEDIR and no copy of the game found.");
    if (!parser.Parse(args))
        return kExitUsage;
    if (parser.helpShown())
        return kExitOk;
    const auto& positionals = parser.Positionals();
    if (positionals.empty() || positionals.size() > 2)
        return parser.UsageError("expected the name of a mod, after a game directory if you like");
    // With two positionals the first is the game directory, and the mod name is always the last
    // positional.
    const auto found = GameDirOrFirstCopy(parser, positionals.size() == 2 ? &positionals[0] : nullptr);
    if (!found)
        return static_cast<int>(InstallExit::NoGameFound);
    const std::string& gameDir = *found;
    auto fs = MakeHostFileSystem();
    if (const char* n = std::getenv(std::string(kExitAfterVariable).c_str()))
        fs = WrapExitAfter(std::move(fs), ParseExitAfter(n), [](int Code) { std::_Exit(Code); });
    // Typed in UTF-8; each record's name is read in its own mod's code page.
    const InstallOutcome outcome = RemoveByName(positionals.back(), gameDir, *fs);
    if (outcome.InterruptedRunUndone)
        Printf(stderr, "%s\n", std::string(kInterruptedRunUndone).c_str());
    // InstallExit::Installed also marks a successful removal, and its message goes to stdout.
    if (outcome.Exit == InstallExit::Installed) {
        Printf(stdout, "%s\n", OneLineBreaks(outcome.Message).c_str());
        return kExitOk;
    }
    std::string message = OneLineBreaks(outcome.Message);
    if (outcome.Exit == InstallExit::WrongGameDir)
        message += " (no gta-vc.exe in " + gameDir + ")";
    PrintError(message);
    // As with install, the exit code is the numeric value of InstallExit.
    return static_cast<int>(outcome.Exit);
}

const Registration mods({"mods", "List the mods installed in a game directory", RunMods});
const Registration uninstall({"uninstall", "Take an installed mod out of a game directory",
                              RunUninstall});

} // namespace
} // namespace pellix::cli
