#!/usr/bin/env python3
"""Writes a car pack of about 45 MB into a folder, the same bytes on every run: five 6 MB models
that are one model with small edits (recolours, a changed part), five 2.5 MB texture files that
share most of their bytes the same way, a handling table and a few small settings files. Alike
files lie more than 8 MB apart in name order, so only a dictionary that spans files and an order
that puts alike files together find the repeats.
    bench/long_range_set.py FOLDER"""
import os
import random
import struct
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
rng = random.Random(36)


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def model(size):
    parts, total = [], 0
    while total < size:
        count = rng.randrange(200, 2000)
        cx, cy, cz = (rng.uniform(-5, 5) for _ in range(3))
        verts = struct.pack(f"<{3 * count}f", *[v for _ in range(count) for v in
                                                 (cx + rng.gauss(0, 1), cy + rng.gauss(0, 1), round(cz + rng.gauss(0, 1), 2))])
        uvs = struct.pack(f"<{2 * count}f", *[round(rng.random(), 3) for _ in range(2 * count)])
        tris = struct.pack(f"<{8 * count}H", *[v for i in range(2 * count) for v in
                                                (i % count, (i + 1) % count, (i + 2) % count, rng.randrange(4))])
        chunk = struct.pack("<III", 0x0F, count, 0x1803FFFF) + verts + uvs + tris
        parts.append(chunk)
        total += len(chunk)
    return bytearray(b"".join(parts)[:size])


def texture(size):
    # Palette indices in runs, as a paletted texture holds them: packs to about a third.
    data = bytearray()
    while len(data) < size:
        data += bytes([rng.randrange(64)]) * rng.randrange(1, 6) + rng.randbytes(rng.randrange(1, 3))
    return data[:size]


def variant(base, edits, insert):
    data = bytearray(base)
    for _ in range(edits):
        at = rng.randrange(len(data) - 64)
        data[at:at + 32] = rng.randbytes(32)
    at = rng.randrange(len(data))
    return bytes(data[:at] + rng.randbytes(insert) + data[at:])


base_model, base_texture = model(6_000_000), texture(2_500_000)
for n in range(5):
    write(f"car{n}.dff", variant(base_model, 300, 40_000))
    write(f"car{n}.txd", variant(base_texture, 200, 20_000))
lines = [f"CAR{n}{i} {rng.uniform(500, 3000):.1f} {rng.uniform(1, 5):.2f} {rng.uniform(0.5, 1):.2f} "
         f"{rng.choice(['F', 'R', '4'])} {rng.uniform(100, 250):.1f}\r\n" for n in range(5) for i in range(4000)]
write("handling.cfg", "".join(lines).encode("ascii"))
for n in range(5):
    write(f"car{n}.ini", "".join(f"colour{i} = {rng.randrange(256)},{rng.randrange(256)},{rng.randrange(256)}\r\n"
                                 for i in range(64)).encode("ascii"))
