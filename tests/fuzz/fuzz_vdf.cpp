// Steam's library file and the game's manifest, as the search for the game reads them: they are
// files anyone can edit, so whatever they say, the reader must neither crash nor guess, and the
// search must only ever name a folder directly inside a library's steamapps\common.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "installer/core/GameFinder.h"
#include "installer/core/Vdf.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;

namespace {

class SteamOnly final : public GameSearchHost {
public:
    std::string RegistryString(RegistryRoot Root, const char*, const char*, std::string&) override {
        return Root == RegistryRoot::CurrentUser ? "S:\\Steam" : "";
    }
    std::vector<std::string> ProgramFilesFolders() override { return {}; }
    std::string HomeFolder() override { return {}; }
};

// Only the folder the manifest names, one level inside steamapps\common, counts.
bool InsideCommon(const std::string& Dir) {
    for (const char* common : {"\\steamapps\\common\\", "/steamapps/common/"}) {
        const std::size_t at = Dir.rfind(common);
        if (at != std::string::npos)
            return Dir.find_first_of("\\/", at + 18) == std::string::npos;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    if (auto doc = ParseVdf(text)) {
        // Every block's range lies inside its parent's, so a walk always ends.
        for (std::size_t i = 0; i < doc->Entries.size(); ++i)
            if (doc->Entries[i].End <= i || doc->Entries[i].End > doc->Entries.size())
                std::abort();
        doc->ForEachChild(VdfDocument::kTop, [&](std::size_t i) { (void)doc->Find(i, "path"); });
    }
    // The same bytes as every Steam file the search reads; a library they name is searched too.
    fuzz::MemoryFileSystem fs;
    fs.Dirs = {"S:\\Steam"};
    for (const char* file : {"S:\\Steam\\steamapps\\libraryfolders.vdf", "S:\\Steam\\config\\libraryfolders.vdf",
                             "S:\\Steam\\steamapps\\appmanifest_12110.acf",
                             "L:\\steamapps\\appmanifest_12110.acf"})
        fs.Put(file, text);
    SteamOnly host;
    // A game everywhere the search could be led, so that a wrong folder would be taken.
    for (const char* dir : {"S:\\Steam", "S:\\Steam\\steamapps", "S:\\Windows", "L:", "L:\\steamapps\\common"})
        fs.Put(std::string(dir) + "\\gta-vc.exe", "MZ");
    for (const GameCopy& copy : FindGameCopies(host, fs).Copies)
        if (!InsideCommon(copy.Dir))
            std::abort();
    return 0;
}
