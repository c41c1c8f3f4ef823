// pellixc img add: put files into an archive, the way an installer does.
#include "cli/FileIo.h"
#include "cli/ImgCommon.h"
#include "common/Bytes.h"

namespace pellix::cli {
namespace {

// Without --replace, every name is also checked against the archive before any entry is written,
// so a name clash leaves the archive unchanged too.
int RunImgAdd(const std::vector<std::string>& args) {
    ArgParser p("pellixc img add ARCHIVE.img FILE... [--replace]",
                "Appends files to an IMG archive under their own names (at most 24 characters). "
                "An archive that does not exist yet is created.");
    p.Flag("replace", "replace an entry of the same name instead of refusing");
    if (!p.Parse(args))
        return kExitUsage;
    if (p.helpShown())
        return kExitOk;
    const auto& pos = p.Positionals();
    if (pos.size() < 2)
        return p.UsageError("give an archive and at least one file");
    const bool replace = p.Has("replace");

    // Every file is read and every name checked before the archive changes, so a refusal leaves
    // it as it was.
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const std::string name = BareName(pos[i]);
        // The empty case comes from a path that ends in a separator; kDirNameSize is the upper
        // bound on a name's length.
        if (name.empty() || name.size() > kDirNameSize) {
            PrintError(pos[i] + ": an archive name has 1 to 24 characters, \"" + name + "\" has " +
                       std::to_string(name.size()));
            return kExitFailure;
        }
        Result<std::string> data = ReadWholeFile(pos[i]);
        if (!data) {
            PrintError(data.error().message);
            return kExitFailure;
        }
        files.emplace_back(name, std::move(*data));
    }
    auto fs = MakeHostFileSystem();
    // true lets the archive be created when neither it nor its directory file exists. It is opened
    // only after every input has been read and checked.
    auto archive = OpenArchiveOrReport(*fs, pos[0], true);
    if (!archive)
        return kExitFailure;
    if (!replace) {
        for (const auto& [name, data] : files) {
            if (archive->IndexOf(name) != -1) {
                PrintError(pos[0] + ": already holds \"" + name + "\" (use --replace)");
                return kExitFailure;
            }
        }
    }
    for (const auto& [name, data] : files) {
        // With --replace an existing entry is replaced at its index; a name not yet in the archive
        // is appended.
        const int i = archive->IndexOf(name);
        const Status s = i != -1 ? archive->ReplaceFile(i, name, AsBytes(data))
                                 : archive->AddFile(name, AsBytes(data));
        // A failure stops the loop at once, and the remaining files are not added.
        if (!s) {
            PrintError(s.error().message);
            return kExitFailure;
        }
    }
    return kExitOk;
}

Registration reg({"img add", "Add files to an IMG archive", RunImgAdd});

} // namespace
} // namespace pellix::cli
