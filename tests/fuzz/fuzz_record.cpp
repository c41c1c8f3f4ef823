// The record of an installed mod, as a removal reads it: whatever the record says (it is a file
// in the game directory, which anyone who can write there can change), the removal must neither
// crash nor touch anything outside the game directory. The input is a record without its
// checksum; the harness seals it, so the fuzzer reaches the removal rather than the check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Package.h"
#include "installer/core/Executor.h"
#include "installer/core/ModRecord.h"
#include "tests/fuzz/MemoryFileSystem.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size > (1u << 20))
        return 0;
    std::string record(reinterpret_cast<const char*>(Data), Size);
    const std::uint32_t crc = Crc32(record);
    for (int i = 0; i < 4; ++i)
        record += static_cast<char>((crc >> (8 * i)) & 0xFF);
    auto decoded = DecodeModRecord(record);
    if (!decoded)
        return 0;
    fuzz::MemoryFileSystem fs;
    fs.Dirs = {"G:", "G:\\data", "G:\\models", "G:\\pellix-mods"};
    fs.Put("G:\\gta-vc.exe", "MZ");
    fs.Put("G:\\data\\default.ide", "objs\r\nend\r\n");
    fs.Put("G:\\models\\gta3.img", std::string(4096, 'x'));
    fs.Put("G:\\models\\gta3.dir", std::string(64, '\1'));
    fs.Put("G:\\pellix-mods\\pellix-saved.default.ide", "objs\r\n");
    fs.Put("G:\\pellix-mods\\" + ModRecordName(1), record);
    fuzz::PutOutside(fs);
    (void)RemoveMod(ModNameText(*decoded), "G:\\", fs);
    fuzz::AbortIfOutsideChanged(fs);
    return 0;
}
