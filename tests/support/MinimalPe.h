#pragma once
// A minimal PE32 image for tests: headers and one .text section holding a `ret`, no resources.
// Small enough to reason about byte by byte; Windows' loader and pefile both accept it.
#include <algorithm>
#include <cstdint>

#include "common/Bytes.h"

namespace pellix::fixtures {

inline Bytes MinimalPe(std::uint32_t checkSum = 0) {
    Bytes b(0x400, 0);
    b[0] = 'M';
    b[1] = 'Z';
    PutU32(&b[0x3C], 0x40);
    PutU32(&b[0x40], 0x4550);
    PutU16(&b[0x44], 0x14C);
    PutU16(&b[0x46], 1);
    PutU16(&b[0x54], 224);
    PutU16(&b[0x56], 0x102);
    const std::size_t opt = 0x58;
    PutU16(&b[opt], 0x10B);
    PutU32(&b[opt + 16], 0x1000);
    PutU32(&b[opt + 28], 0x400000);
    PutU32(&b[opt + 32], 0x1000);
    PutU32(&b[opt + 36], 0x200);
    PutU16(&b[opt + 40], 4);
    PutU16(&b[opt + 48], 4);
    PutU32(&b[opt + 56], 0x2000);
    PutU32(&b[opt + 60], 0x200);
    PutU32(&b[opt + 64], checkSum);
    PutU16(&b[opt + 68], 2);
    PutU32(&b[opt + 92], 16);
    const std::size_t sec = opt + 224;
    std::copy_n(".text", 5, &b[sec]);
    PutU32(&b[sec + 8], 0x10);
    PutU32(&b[sec + 12], 0x1000);
    PutU32(&b[sec + 16], 0x200);
    PutU32(&b[sec + 20], 0x200);
    PutU32(&b[sec + 36], 0x60000020);
    b[0x200] = 0xC3;
    return b;
}

} // namespace pellix::fixtures
