#!/usr/bin/env python3
"""Writes an .ico of 16-colour square images: make_ico.py OUT SIDE [SIDE...]"""
import struct
import sys


def image(side):
    row = (side * 4 + 31) // 32 * 4
    mask = (side + 31) // 32 * 4
    hdr = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 4, 0, (row + mask) * side, 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", 16 * i, 255 - 16 * i, 128, 0) for i in range(16))
    pixels = bytes(((x // 2 + y) % 16) * 0x11 for y in range(side) for x in range(row))
    return hdr + palette + pixels + bytes(mask * side)


out, sides = sys.argv[1], [int(s) for s in sys.argv[2:]]
images = [image(s) for s in sides]
data = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for side, img in zip(sides, images):
    data += struct.pack("<BBBBHHII", side % 256, side % 256, 16, 0, 1, 4, len(img), offset)
    offset += len(img)
with open(out, "wb") as f:
    f.write(data + b"".join(images))
