// pellixc img delete: drop entries from an archive's directory; the image keeps the bytes.
#include "cli/ImgCommon.h"

namespace pellix::cli {
namespace {

int RunImgDelete(const std::vector<std::string>& args) {
    ArgParser p("pellixc img delete ARCHIVE.img NAME...",
                "Removes entries from an IMG archive's directory (names compared ignoring the case "
                "of A-Z; of several entries with one name, the last). The image file keeps their "
                "data.");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    const auto& pos = p.Positionals();
    if (pos.size() < 2) return p.UsageError("give an archive and at least one name");
    auto fs = MakePosixFileSystem();
    auto archive = OpenArchiveOrReport(*fs, pos[0], false);
    if (!archive) return kExitFailure;
    // All marks first and one rewrite: a name that is missing leaves the archive untouched.
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const int index = archive->IndexOf(pos[i]);
        if (index == -1) {
            PrintError(pos[0] + ": holds no entry \"" + pos[i] + "\"");
            return kExitFailure;
        }
        (void)archive->MarkDeleted(index);
    }
    if (Status s = archive->RewriteDirectory(); !s) {
        PrintError(s.error().message);
        return kExitFailure;
    }
    return kExitOk;
}

Registration reg({"img delete", "Delete entries from an IMG archive", RunImgDelete});

} // namespace
} // namespace pellix::cli
