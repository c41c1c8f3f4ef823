// pellixc img list: the entries of an archive, in directory order.
#include <cstdio>

#include "cli/ImgCommon.h"

namespace pellix::cli {
namespace {

int RunImgList(const std::vector<std::string>& args) {
    ArgParser p("pellixc img list ARCHIVE.img",
                "Lists the entries of an IMG archive: position, offset and size in 2048-byte "
                "sectors, name.");
    if (!p.Parse(args))
        return kExitUsage;
    if (p.helpShown())
        return kExitOk;
    if (p.Positionals().size() != 1)
        return p.UsageError("give exactly one archive");
    auto fs = MakeHostFileSystem();
    auto archive = OpenArchiveOrReport(*fs, p.Positionals()[0], false);
    if (!archive)
        return kExitFailure;
    // The header widths (6, 10, 8) match the row format below, so the columns line up.
    Printf(stdout, "%6s %10s %8s  %s\n", "index", "offset", "sectors", "name");
    for (const auto& e : archive->Entries())
        Printf(stdout, "%6d %10u %8u  %s\n", e.Index, e.Offset, e.Size, e.NameText().c_str());
    return kExitOk;
}

Registration reg({"img list", "List the entries of an IMG archive", RunImgList});

} // namespace
} // namespace pellix::cli
