// The journal an interrupted run leaves in the game directory, as the next run reads it: any
// bytes there (a torn record, a damaged disk, a file that only shares the name) must neither
// crash the recovery nor let it touch anything outside the game directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "installer/core/Journal.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size > (1u << 20))
        return 0;
    fuzz::MemoryFileSystem fs;
    fs.Dirs = {"G:", "G:\\data", "G:\\models"};
    fs.Put("G:\\gta-vc.exe", "MZ");
    fs.Put("G:\\data\\default.ide", "objs\r\nend\r\n");
    fs.Put("G:\\models\\gta3.img", std::string(4096, 'x'));
    fs.Put("G:\\models\\gta3.dir", std::string(64, '\1'));
    fuzz::PutOutside(fs);
    fs.Put("G:\\" + std::string(kJournalFileName),
           std::string_view(reinterpret_cast<const char*>(Data), Size));
    (void)TJournal::Recover(fs, "G:\\");
    // Whatever the journal said, nothing outside the game directory changed.
    fuzz::AbortIfOutsideChanged(fs);
    return 0;
}
