// pellixc: the authoring core on the command line.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/Cli.h"
#include "common/Version.h"
#ifdef _WIN32
#include "installer/win32/WideText.h"
#endif

using namespace pellix::cli;

namespace {

// Commands are sorted by name, and each name is padded to column 22 before its summary, so "
// lint" gets 16 spaces.
void PrintOverview(std::FILE* to) {
    Printf(to, "usage: pellixc COMMAND [ARGS...]\n\nPellix mod installer compiler.\n\n"
                     "commands:\n");
    std::vector<const Command*> sorted;
    for (const auto& c : Commands()) sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    for (const Command* c : sorted) {
        std::string left = "  " + c->name;
        if (left.size() < 22) left.resize(22, ' ');
        Printf(to, "%s%s\n", left.c_str(), c->summary.c_str());
    }
    Printf(to, "\noptions:\n"
                     "  -h, --help            show this help\n"
                     "  --version             show the version\n"
                     "\nRun 'pellixc COMMAND --help' for the options of a command.\n");
#ifdef _WIN32
    Printf(to, "\nPaths are Windows paths: C:\\Mods\\sunshine.tbx, ..\\sunshine.tbx or\n"
                     "\\\\server\\share\\sunshine.tbx; forward slashes work too. Quote a path with spaces.\n"
                     "\nexamples:\n"
                     "  pellixc build C:\\Mods\\sunshine\\sunshine.tbx -o C:\\Mods\\sunshine-setup.exe\n"
                     "  pellixc install C:\\Mods\\sunshine-setup.exe \"C:\\Games\\Vice City\"\n");
#else
    Printf(to, "\nexamples:\n"
                     "  pellixc build ~/mods/sunshine/sunshine.tbx -o sunshine-setup.exe\n"
                     "  pellixc install sunshine-setup.exe ~/games/vice-city\n");
#endif
}

// The first one or two arguments choose the command, and only the arguments after them reach that
// command's run function.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        PrintOverview(stderr);
        return kExitUsage;
    }
    // "help" works like --help and -h, and prints to stdout with success, unlike the
    // missing-argument case, which prints to stderr.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintOverview(stdout);
        return kExitOk;
    }
    if (args[0] == "--version") {
        Printf(stdout, "pellixc %.*s\n", static_cast<int>(pellix::kVersion.size()), pellix::kVersion.data());
        return kExitOk;
    }
    // Two-word commands ("img list") win over one-word ones.
    const Command* best = nullptr;
    std::size_t used = 0;
    // A one-word name is taken only while nothing has matched yet (used < 1). A two-word match
    // always replaces it, so "img list a.img" runs "img list" with the arguments {"a.img"}.
    for (const auto& c : Commands()) {
        std::size_t space = c.name.find(' ');
        if (space == std::string::npos) {
            if (args[0] == c.name && used < 1) best = &c, used = 1;
        } else if (args.size() >= 2 && args[0] == c.name.substr(0, space) &&
                   args[1] == c.name.substr(space + 1)) {
            best = &c, used = 2;
        }
    }
    if (!best) {
        // If args[0] is the first word of some two-word command (for example "img" alone or with
        // an unknown second word), the error asks for a subcommand rather than calling the command
        // unknown.
        bool group = false;
        for (const auto& c : Commands())
            if (c.name.rfind(args[0] + " ", 0) == 0) group = true;
        PrintError(group ? "'" + args[0] + "' needs a subcommand"
                         : "unknown command '" + args[0] + "'");
        PrintOverview(stderr);
        return kExitUsage;
    }
    return best->run(std::vector<std::string>(args.begin() + used, args.end()));
}

} // namespace

#ifdef _WIN32
// The arguments as Windows holds them, in UTF-16: the narrow ones main would get are in the ANSI
// code page, which cannot hold every file name.
int wmain(int argc, wchar_t** argv) {
    // Commands write bytes (project dump, compile --raw): no CR may be put before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    // Each UTF-16 argument is converted to UTF-8, skipping the program name at argv[0].
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(pellix::Utf8(argv[i]));
    return Run(args);
}
#else
// Skips argv[0]. The arguments are passed on as the bytes the system gave.
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
