#pragma once
// A stand-in gta-vc.exe of a given release: a minimal PE image whose entry point is where that
// release's executable starts, which is all an installer reads to tell the release.
#include <string>

#include "common/GameVersion.h"
#include "tests/support/MinimalPe.h"

namespace pellix::fixtures {

inline std::string StandInGameExecutable(GameVersion Version) {
    Bytes pe = MinimalPe();
    std::uint32_t address = 0;
    switch (Version) {
    case GameVersion::V1_0:
        address = 0x667BF0;
        break;
    case GameVersion::V1_1:
        address = 0x667C40;
        break;
    case GameVersion::Steam:
        address = 0xA402ED;
        break;
    case GameVersion::Japanese:
        address = 0xACD0A2;
        break;
    case GameVersion::Unknown:
        return "MZ";
    }
    PutU32(&pe[0x58 + 16], address - 0x400000); // the optional header's AddressOfEntryPoint
    return std::string(pe.begin(), pe.end());
}

} // namespace pellix::fixtures
