#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "common/Package.h"

// Crc32 takes a faster path for longer buffers where the processor allows; every path must give
// the checksum of the plain bit-at-a-time definition, whatever the length, alignment or split.
namespace pellix {
namespace {

std::uint32_t ReferenceCrc(std::span<const std::uint8_t> Data, std::uint32_t Crc = 0) {
    Crc = ~Crc;
    for (std::uint8_t b : Data) {
        Crc ^= b;
        for (int i = 0; i < 8; ++i) Crc = (Crc & 1) ? 0xEDB88320u ^ (Crc >> 1) : Crc >> 1;
    }
    return ~Crc;
}

std::vector<std::uint8_t> RandomBytes(std::size_t Size, unsigned Seed) {
    std::mt19937 rng(Seed);
    std::vector<std::uint8_t> v(Size);
    for (auto& b : v) b = static_cast<std::uint8_t>(rng());
    return v;
}

TEST(Crc32, EveryShortLengthAtEveryAlignment) {
    const auto bytes = RandomBytes(300 + 16, 1);
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t length = 0; length <= 300; ++length) {
            std::span<const std::uint8_t> part(bytes.data() + offset, length);
            ASSERT_EQ(Crc32(part), ReferenceCrc(part)) << "offset " << offset << ", length " << length;
            ASSERT_EQ(Crc32(part, 0x12345678u), ReferenceCrc(part, 0x12345678u))
                << "offset " << offset << ", length " << length;
        }
}

TEST(Crc32, LargeBuffers) {
    const auto bytes = RandomBytes((1u << 20) + 77, 2);
    for (std::size_t length : {std::size_t(4096), std::size_t(65536 + 63), bytes.size() - 5, bytes.size()}) {
        std::span<const std::uint8_t> part(bytes.data() + bytes.size() - length, length);
        EXPECT_EQ(Crc32(part), ReferenceCrc(part)) << "length " << length;
    }
    // All ones and all zeros: no lane of the folding may cancel another.
    for (std::uint8_t fill : {std::uint8_t(0), std::uint8_t(0xFF)}) {
        const std::vector<std::uint8_t> same(100000, fill);
        EXPECT_EQ(Crc32(same), ReferenceCrc(same)) << "fill " << int(fill);
    }
}

TEST(Crc32, ChainsAcrossAnySplit) {
    const auto bytes = RandomBytes(5000, 3);
    const std::span<const std::uint8_t> all(bytes);
    const std::uint32_t whole = ReferenceCrc(all);
    for (std::size_t cut : {0, 1, 15, 16, 63, 64, 65, 127, 128, 1000, 4999, 5000}) {
        EXPECT_EQ(Crc32(all.subspan(cut), Crc32(all.first(cut))), whole) << "cut at " << cut;
        // Three pieces, as the builder sums a package file by file.
        const std::size_t second = cut + (5000 - cut) / 3;
        EXPECT_EQ(Crc32(all.subspan(second), Crc32(all.subspan(cut, second - cut), Crc32(all.first(cut)))),
                  whole)
            << "cuts at " << cut << " and " << second;
    }
}

} // namespace
} // namespace pellix
