// pellixc res set-icon: replace an executable's icon group with an .ico file.
#include "authoring/core/IconFile.h"
#include "cli/Cli.h"
#include "common/HostPath.h"

namespace pellix::cli {
namespace {

int RunResSetIcon(const std::vector<std::string>& args) {
    ArgParser p("pellixc res set-icon EXE ICON.ico [--group NAME]",
                "Replaces the icon group NAME of the executable EXE with the images of ICON.ico.\n"
                "The old group's images are removed; the new ones keep the old group's language.");
    p.Option("group", "NAME", "icon group to replace (default MAINICON)");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 2) return p.UsageError("expected an executable and an icon file");
    std::string group = p.Get("group").value_or("MAINICON");
    if (group.empty()) return p.UsageError("--group needs a name");
    auto s = ReplaceExeIcon(HostPath(p.Positionals()[0]), HostPath(p.Positionals()[1]), group);
    if (!s) {
        PrintError(s.error().message); // it names the file and the failed step
        return kExitFailure;
    }
    return kExitOk;
}

Registration reg({"res set-icon", "Replace the icon of an executable", RunResSetIcon});

} // namespace
} // namespace pellix::cli
