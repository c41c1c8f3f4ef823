// pellixc img delete: drop entries from an archive's directory; the image keeps the bytes.
#include <algorithm>

#include "cli/ImgCommon.h"
#include "common/Text.h"

namespace pellix::cli {
namespace {

int RunImgDelete(const std::vector<std::string>& args) {
    ArgParser p("pellixc img delete ARCHIVE.img NAME...",
                "Removes entries from an IMG archive's directory (names compared ignoring the case "
                "of A-Z; of several entries with one name, the last). The image file keeps their "
                "data.");
    if (!p.Parse(args))
        return kExitUsage;
    if (p.helpShown())
        return kExitOk;
    const auto& pos = p.Positionals();
    if (pos.size() < 2)
        return p.UsageError("give an archive and at least one name");
    auto fs = MakeHostFileSystem();
    auto archive = OpenArchiveOrReport(*fs, pos[0], false);
    if (!archive)
        return kExitFailure;
    // All marks first and one rewrite: a name that is missing leaves the archive untouched. A
    // name given twice takes two entries of that name, the later first, as two deletes would.
    std::vector<bool> marked(archive->Entries().size(), false);
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const std::string key = UpperAscii(pos[i].substr(0, std::min(pos[i].size(), kDirNameSize)));
        int index = -1;
        for (std::size_t e = archive->Entries().size(); e-- > 0;) {
            if (!marked[e] && UpperAscii(archive->Entries()[e].NameText()) == key) {
                index = static_cast<int>(e);
                break;
            }
        }
        if (index == -1) {
            PrintError(pos[0] + ": holds no entry \"" + pos[i] + "\"");
            return kExitFailure;
        }
        marked[static_cast<std::size_t>(index)] = true;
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
