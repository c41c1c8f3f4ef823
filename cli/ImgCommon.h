#pragma once
// What the "img" commands share: opening an archive named on the command line, host files.
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Cli.h"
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

inline std::optional<std::vector<std::uint8_t>> ReadHostFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), size);
    if (!in) return std::nullopt;
    return data;
}

inline bool WriteHostFile(const std::string& Path, const std::vector<std::uint8_t>& Data) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(Data.data()),
              static_cast<std::streamsize>(Data.size()));
    out.close();
    return static_cast<bool>(out);
}

// The name a file gets inside an archive: its name without the directory.
inline std::string BareName(const std::string& Path) {
    const std::size_t cut = Path.find_last_of("/\\");
    return cut == std::string::npos ? Path : Path.substr(cut + 1);
}

} // namespace pellix::cli
