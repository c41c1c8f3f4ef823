// pellixc img extract: copy entries out of an archive.
#include "cli/FileIo.h"
#include "cli/ImgCommon.h"
#include "common/Bytes.h"

namespace pellix::cli {
namespace {

// Stops at the first name that fails, and files already written for earlier names stay in DIR.
// Each name is looked up with IndexOf, where -1 means the archive has no such entry.
int RunImgExtract(const std::vector<std::string>& args) {
    ArgParser p("pellixc img extract ARCHIVE.img NAME... -o DIR",
                "Writes entries of an IMG archive into DIR under their stored names. An archive "
                "records sizes in whole 2048-byte sectors only, so each file comes out padded to "
                "its last sector.");
    p.Option("output", "DIR", "directory to write into (default: the current one)", 'o');
    if (!p.Parse(args))
        return kExitUsage;
    if (p.helpShown())
        return kExitOk;
    const auto& pos = p.Positionals();
    if (pos.size() < 2)
        return p.UsageError("give an archive and at least one name");
    // An empty value stays empty, so names are written relative to the current directory. Any
    // other value gets one trailing slash, so "out" becomes "out/" and "out/" stays as it is.
    std::string dir = p.Get("output").value_or(".");
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    auto fs = MakeHostFileSystem();
    auto archive = OpenArchiveOrReport(*fs, pos[0], false);
    if (!archive)
        return kExitFailure;
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const int index = archive->IndexOf(pos[i]);
        if (index == -1) {
            PrintError(pos[0] + ": holds no entry \"" + pos[i] + "\"");
            return kExitFailure;
        }
        const TDirEntry& e = archive->Entries()[static_cast<std::size_t>(index)];
        const std::string name = e.NameText();
        // The stored name becomes part of the output path, so a name that is empty, "." or "..",
        // or that holds a slash or backslash, is refused rather than written outside DIR or onto a
        // directory.
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of("/\\") != std::string::npos) {
            PrintError(pos[0] + ": entry name \"" + name + "\" is not a usable file name");
            return kExitFailure;
        }
        auto data = archive->ReadEntryData(e);
        if (!data) {
            PrintError(data.error().message);
            return kExitFailure;
        }
        // The bytes are written as ReadEntryData returned them, which per the help text runs to
        // the end of the entry's last sector.
        if (Status s = WriteWholeFile(dir + name, std::string(AsText(*data))); !s) {
            PrintError(s.error().message);
            return kExitFailure;
        }
    }
    return kExitOk;
}

Registration reg({"img extract", "Extract entries from an IMG archive", RunImgExtract});

} // namespace
} // namespace pellix::cli
