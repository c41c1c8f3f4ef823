#include "authoring/core/DefaultIcon.h"

#include <array>

#include "common/Bytes.h"

namespace pellix {

namespace {

constexpr int kSide = 32;
constexpr std::size_t kImageBytes = 40 + 16 * 4 + kSide * kSide / 2 + kSide * 4; // 744
constexpr std::size_t kFileBytes = 6 + 16 + kImageBytes;                        // 766

enum Colour : std::uint8_t { Clear = 0, Edge = 1, Tile = 2, Ink = 3, Shade = 4 };

// Colour of the pixel at (x, y), y counted from the top.
Colour Pixel(int x, int y) {
    // A tile with cut corners; outside it the icon is transparent.
    auto inside = [](int px, int py) {
        if (px < 1 || px > 30 || py < 1 || py > 30) return false;
        int dx = px < 5 ? 5 - px : (px > 26 ? px - 26 : 0);
        int dy = py < 5 ? 5 - py : (py > 26 ? py - 26 : 0);
        return dx * dx + dy * dy <= 16;
    };
    if (!inside(x, y)) return Clear;
    if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) return Edge;
    // The letter: a stem and a bowl made of two bars and a rounded right side.
    auto letter = [](int px, int py) {
        bool stem = px >= 9 && px <= 13 && py >= 6 && py <= 25;
        bool bars = px >= 9 && px <= 19 && ((py >= 6 && py <= 9) || (py >= 15 && py <= 18));
        bool side = px >= 19 && px <= 23 && py >= 7 && py <= 17 && !((px == 23) && (py <= 8 || py >= 16));
        bool hole = px >= 14 && px <= 18 && py >= 10 && py <= 14;
        return (stem || bars || side) && !hole;
    };
    if (letter(x, y)) return Ink;
    if (letter(x - 1, y - 1)) return Shade;
    return Tile;
}

std::array<std::uint8_t, kFileBytes> Make() {
    std::array<std::uint8_t, kFileBytes> f{};
    std::uint8_t* p = f.data();
    PutU16(p + 2, 1); // type: icon
    PutU16(p + 4, 1); // one image
    p[6] = kSide;
    p[7] = kSide;
    p[8] = 16; // colours
    PutU16(p + 10, 1);
    PutU16(p + 12, 4);
    PutU32(p + 14, kImageBytes);
    PutU32(p + 18, 22);

    std::uint8_t* b = p + 22; // BITMAPINFOHEADER; the height counts the colour and mask rows
    PutU32(b, 40);
    PutU32(b + 4, kSide);
    PutU32(b + 8, 2 * kSide);
    PutU16(b + 12, 1);
    PutU16(b + 14, 4);
    PutU32(b + 20, kSide * kSide / 2 + kSide * 4);
    static const std::uint8_t palette[5][3] = {// blue, green, red
                                               {0, 0, 0},
                                               {0x60, 0x20, 0x10},
                                               {0xC0, 0x70, 0x20},
                                               {0xFF, 0xFF, 0xFF},
                                               {0x80, 0x40, 0x10}};
    std::uint8_t* pal = b + 40;
    for (int i = 0; i < 5; ++i) {
        pal[4 * i] = palette[i][0];
        pal[4 * i + 1] = palette[i][1];
        pal[4 * i + 2] = palette[i][2];
    }
    std::uint8_t* colour = pal + 64;
    std::uint8_t* mask = colour + kSide * kSide / 2;
    for (int row = 0; row < kSide; ++row) { // rows are stored bottom-up
        int y = kSide - 1 - row;
        for (int x = 0; x < kSide; ++x) {
            Colour c = Pixel(x, y);
            colour[row * 16 + x / 2] |= static_cast<std::uint8_t>(x % 2 ? c : c << 4);
            if (c == Clear) mask[row * 4 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return f;
}

} // namespace

std::span<const std::uint8_t> DefaultIconFile() {
    static const std::array<std::uint8_t, kFileBytes> icon = Make();
    static_assert(kFileBytes == 766);
    return icon;
}

} // namespace pellix
