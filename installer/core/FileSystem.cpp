#include "installer/core/FileSystem.h"

#include <vector>

#include "common/Bytes.h"

namespace pellix {

Result<std::string> FileSystem::ReadWholeFile(const std::string& Path) {
    auto file = Open(Path, OpenMode::Read);
    if (!file)
        return file.error();
    auto size = (*file)->Size();
    if (!size)
        return size.error();
    std::string text(static_cast<std::size_t>(*size), '\0');
    std::size_t got = 0;
    auto bytes = std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
    while (got < text.size()) {
        auto r = (*file)->Read(bytes.subspan(got));
        if (!r)
            return r.error();
        if (*r == 0)
            break;
        got += *r;
    }
    text.resize(got);
    return text;
}

std::string FileSystem::UnusedNameBeside(const std::string& Path, const std::string& Tag) {
    for (unsigned n = 0;; ++n) {
        std::string name = Path + "." + Tag + (n ? std::to_string(n) : std::string());
        if (!IsFile(name) && !IsDirectory(name))
            return name;
    }
}

Status FileSystem::ReplaceFileContents(const std::string& Path,
                                       std::span<const std::uint8_t> Data) {
    const std::string temp = UnusedNameBeside(Path, "pellix-new");
    {
        auto file = Open(temp, OpenMode::CreateAlways);
        if (!file)
            return file.error();
        Status s = (*file)->Write(Data);
        // On the disk before the rename, so a power cut cannot leave an empty file in its place.
        if (s)
            s = (*file)->Flush();
        if (!s) {
            file->reset();
            (void)Unlink(temp);
            return s;
        }
    }
    if (auto s = Rename(temp, Path); !s) {
        (void)Unlink(temp);
        return s;
    }
    return Success();
}

Status FileSystem::ReplaceFileContents(const std::string& Path, const std::string& Data) {
    return ReplaceFileContents(Path, AsBytes(Data));
}

} // namespace pellix
