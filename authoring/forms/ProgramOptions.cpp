#include "authoring/forms/ProgramOptions.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

#include "common/Version.h"

namespace pellix {
namespace {

// A Windows program with a window gets no console of its own: write to the one it was started
// from, unless its output already goes to a file or pipe.
void ReachTerminal() {
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stdout);
#endif
}

constexpr const char* kHelp =
    "usage: pellix [PROJECT.tbx]\n"
    "\n"
    "Pellix mod installer authoring tool: opens the main window, and the project PROJECT.tbx\n"
    "when one is given.\n"
    "\n"
    "options:\n"
    "  -h, --help              show this help\n"
    "  --version               show the version\n";

} // namespace

std::optional<int> AnswerProgramOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        const bool version = std::strcmp(argv[i], "--version") == 0;
        if (!help && !version) continue;
        ReachTerminal();
        if (help)
            std::fputs(kHelp, stdout);
        else
            std::printf("pellix %.*s\n", static_cast<int>(kVersion.size()), kVersion.data());
        std::fflush(stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace pellix
