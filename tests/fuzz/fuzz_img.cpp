// IMG directory files of any bytes: loading, IndexOf, then the changes the executor makes
// (mark, rewrite, add), after which the directory must still describe itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "installer/core/IMG.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size > (1u << 20))
        return 0;
    fuzz::MemoryFileSystem fs;
    // The first byte picks the name to look up and the image's length in sectors.
    const std::uint8_t pick = Size ? Data[0] : 0;
    std::string_view dir(reinterpret_cast<const char*>(Data), Size);
    fs.Put("a.img", std::string(std::size_t(pick % 4) * kImgSectorSize, '\x5a'));
    fs.Put("a.dir", dir);

    auto archive = TGTA3Archive::Create(fs, "a.img", false);
    if (!archive)
        std::abort(); // both files exist: opening cannot fail
    auto& a = **archive;
    if (a.Entries().size() != Size / kDirEntrySize)
        std::abort();

    // Names taken from the input itself, so the fuzzer can make them match.
    std::string name = dir.size() > 8
                           ? std::string(dir.substr(8, std::min<std::size_t>(30, dir.size() - 8)))
                           : "x";
    // A packaged file's name comes from a line of text, which never holds a zero byte.
    name = name.substr(0, name.find('\0'));
    if (pick & 4)
        name += std::string(40, 'a');
    const int found = a.IndexOf(name);
    if (found < -1 || found >= static_cast<int>(a.Entries().size()))
        std::abort();
    (void)a.IndexOf("");
    (void)a.IndexOf(std::string_view("\0\0", 2));
    for (const auto& e : a.Entries()) {
        (void)e.NameText();
        if (pick & 8)
            (void)a.ReadEntryData(e);
    }

    if (found >= 0) {
        if (!a.MarkDeleted(found))
            std::abort();
        if (!a.RewriteDirectory())
            std::abort();
    }
    static const std::uint8_t kPayload[3000] = {1, 2, 3};
    if (!a.AddFile(name, std::span(kPayload, (pick & 16) ? 0 : sizeof kPayload)))
        std::abort();
    const std::size_t count = a.Entries().size();
    archive->reset();

    // The directory on disk lists exactly what the object held, in whole entries.
    const auto& written = *fs.Files.at("a.dir");
    if (written.size() != count * kDirEntrySize)
        std::abort();
    auto again = TGTA3Archive::Create(fs, "a.img", false);
    if (!again || (*again)->Entries().size() != count)
        std::abort();
    if ((*again)->IndexOf(name) != static_cast<int>(count) - 1)
        std::abort();
    return 0;
}
