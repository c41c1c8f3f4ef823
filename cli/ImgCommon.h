#pragma once
// What the "img" commands share: opening an archive named on the command line, archive names.
#include <memory>
#include <string>

#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "installer/core/FileSystem.h"
#include "installer/core/IMG.h"

namespace pellix::cli {

// Opens the archive; with CreateIfMissing, an image and directory file that both do not exist
// are created empty. Prints the error and gives nothing on failure.
inline std::unique_ptr<TGTA3Archive> OpenArchiveOrReport(FileSystem& Fs, const std::string& Path,
                                                         bool CreateIfMissing) {
    const bool create = CreateIfMissing && !Fs.IsFile(Path) && !Fs.IsFile(DirectoryFileName(Path));
    auto archive = TGTA3Archive::Create(Fs, Path, create);
    if (!archive) {
        PrintError(archive.error().message);
        return nullptr;
    }
    return std::move(*archive);
}

// The name a file gets inside an archive: its name without the directory.
inline std::string BareName(const std::string& Path) {
    const std::size_t cut = Path.find_last_of("/\\");
    return cut == std::string::npos ? Path : Path.substr(cut + 1);
}

} // namespace pellix::cli
