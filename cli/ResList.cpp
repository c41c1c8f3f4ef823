// pellixc res list: the resources of a PE file.
#include <cstdio>

#include "cli/Cli.h"
#include "common/pe/Pe.h"
#include "common/HostPath.h"

namespace pellix::cli {
namespace {

// Reads the whole file, parses it as a PE image and prints one fixed-width row per resource under
// a header row.
int RunResList(const std::vector<std::string>& args) {
    ArgParser p("pellixc res list EXE",
                "Lists every resource of the executable EXE: type, name or id, language and size.");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one executable");
    const std::string& path = p.Positionals()[0];
    auto bytes = pe::ReadFileBytes(HostPath(path));
    if (!bytes) {
        PrintError(bytes.error().message);
        return kExitFailure;
    }
    auto image = pe::Image::Parse(*bytes);
    if (!image) {
        // Parse errors get the path put in front of them; read errors are printed as they come
        // back.
        PrintError(path + ": " + image.error().message);
        return kExitFailure;
    }
    Printf(stdout, "%-16s %-20s %8s %10s\n", "TYPE", "NAME", "LANGUAGE", "SIZE");
    for (const pe::Resource& r : image->Resources())
        Printf(stdout, "%-16s %-20s %8u %10zu\n", pe::TypeName(r.type).c_str(), r.name.ToString().c_str(),
                    static_cast<unsigned>(r.language), r.data.size());
    return kExitOk;
}

Registration reg({"res list", "List the resources of an executable", RunResList});

} // namespace
} // namespace pellix::cli
