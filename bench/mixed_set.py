#!/usr/bin/env python3
"""Writes a mixed mod of about 50 MB into a folder, the same bytes on every run: text data files,
model-like binaries, hundreds of small similar files and incompressible noise.
    bench/mixed_set.py FOLDER"""
import os
import random
import struct
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
rng = random.Random(24)


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


# Text data files: placement and handling tables, numbers in columns (about 14 MB).
words = ["car", "bike", "boat", "heli", "ped", "tree", "lamp", "wall", "road", "sign"]
for n in range(6):
    lines = []
    while sum(len(l) for l in lines) < 2_400_000:
        name = rng.choice(words) + str(rng.randrange(400))
        coords = ", ".join(f"{rng.uniform(-2000, 2000):.4f}" for _ in range(3))
        quat = ", ".join(f"{rng.choice([0, 0, 0, 1, rng.random()]):.6f}" for _ in range(4))
        lines.append(f"{rng.randrange(9000)}, {name}, 0, {coords}, 1, 1, 1, {quat}\r\n")
    write(f"data{n}.ipl", "".join(lines).encode("ascii"))

# Model-like binaries: chunks of vertex floats, normals, texture coordinates and triangle
# indices, as a game's models hold them (about 16 MB).
for n in range(8):
    parts = []
    size = 0
    while size < 2_000_000:
        count = rng.randrange(200, 2000)
        cx, cy, cz = (rng.uniform(-50, 50) for _ in range(3))
        verts = b"".join(struct.pack("<3f", cx + rng.gauss(0, 2), cy + rng.gauss(0, 2), round(cz + rng.gauss(0, 1), 2)) for _ in range(count))
        normals = b"".join(struct.pack("<3b", rng.randrange(-127, 128), rng.randrange(-127, 128), 127) for _ in range(count))
        uvs = b"".join(struct.pack("<2f", round(rng.random(), 3), round(rng.random(), 3)) for _ in range(count))
        tris = b"".join(struct.pack("<4H", i % count, (i + 1) % count, (i + 2) % count, rng.randrange(4)) for i in range(count * 2))
        chunk = struct.pack("<III", 0x0F, count, 0x1803FFFF) + verts + normals + uvs + tris
        parts.append(chunk)
        size += len(chunk)
    write(f"model{n}.dff", b"".join(parts))

# Hundreds of small similar files: per-vehicle settings made from one template (about 8 MB).
template = "".join(f"; line {i} of the vehicle settings\r\nparam{i} = {{}}\r\n" for i in range(260))
for n in range(400):
    values = [f"{rng.uniform(0, 100):.3f}" if rng.random() < 0.3 else "1.000" for _ in range(260)]
    write(f"vehicle{n:03}.cfg", template.format(*values).encode("ascii"))

# Incompressible noise: compressed textures and audio (about 10 MB).
for n in range(4):
    write(f"noise{n}.bin", rng.randbytes(2_500_000 + n * 17))
