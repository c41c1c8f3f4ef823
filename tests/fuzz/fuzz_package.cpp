// Package loading, from an arbitrary PE file (what pellixc inspect and install read) and from
// arbitrary resource contents (what a damaged installer holds), then the loaded package run
// against a game directory held in memory.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "authoring/core/PeResourceSource.h"
#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/PackageLoader.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;

namespace {

class PartsSource final : public ResourceSource {
public:
    std::map<std::string, std::string> Parts;
    std::optional<std::span<const std::uint8_t>> Find(std::uint16_t Type,
                                                      std::string_view Name) const override {
        auto it = Parts.find((Type == kRtBitmap ? "B:" : "R:") + std::string(Name));
        if (it == Parts.end())
            return std::nullopt;
        return std::span(reinterpret_cast<const std::uint8_t*>(it->second.data()),
                         it->second.size());
    }
};

void Run(const PackageState& Package) {
    fuzz::MemoryFileSystem fs;
    fs.Dirs = {"G:", "G:\\data", "G:\\models"};
    fs.Put("G:\\gta-vc.exe", "MZ");
    fs.Put("G:\\data\\default.ide", "objs\r\n100, a, a, 1, 50\r\nend\r\n");
    fs.Put("G:\\models\\gta3.img", std::string(2048, 'x'));
    std::string dir(32, '\0');
    dir[4] = 1;
    dir.replace(8, 5, "a.dff");
    fs.Put("G:\\models\\gta3.dir", dir);
    (void)RunCommands(Package, "G:\\", fs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 1 || Size > (1u << 20))
        return 0;
    const std::uint8_t mode = Data[0];
    ++Data;
    --Size;
    if (mode & 1) {
        auto source = PeResourceSource::FromBytes(Bytes(Data, Data + Size));
        if (!source)
            return 0;
        auto package = LoadPackage(**source);
        if (package)
            Run(*package);
        return 0;
    }
    // The resources as parts separated by a NUL byte: script, sizes, contents, information,
    // names, then an optional checksum. Text parts are scrambled here so the fuzzer's edits
    // reach the loader as the plain text it decodes.
    PartsSource source;
    static const char* const kNames[] = {"R:DATA01", "R:DATA02", "R:DATA03",  "R:DATA04",
                                         "R:DATA05", "R:DATA06", "B:TITLEIMG"};
    std::string_view rest(reinterpret_cast<const char*>(Data), Size);
    for (std::size_t i = 0; i < std::size(kNames) && !rest.empty(); ++i) {
        const std::size_t cut = rest.find('\0');
        std::string part(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        const bool text = i == 0 || i == 1 || i == 3 || i == 4;
        source.Parts[kNames[i]] =
            text && (mode & 2) ? MakeTextResourceFromText(part, PackageKey) : part;
    }
    auto package = LoadPackage(source);
    if (package)
        Run(*package);
    return 0;
}
