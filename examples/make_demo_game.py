#!/usr/bin/env python3
"""Writes a small stand-in game directory into GAMEDIR for trying installers.

It holds what an installer looks for and touches: an empty gta-vc.exe, an IMG archive pair
models/gta3.img and .dir with a few entries, text data files and an old mod's folder. No game
data is involved.

With --release, gta-vc.exe is a stand-in of that release instead: a PE header alone, starting
where that release's executable starts, which is all the installer reads to tell the release.

usage: make_demo_game.py [--release 1.0|1.1|steam|japanese] GAMEDIR
"""
import os
import struct
import sys

SECTOR = 2048


def write_img(base, entries):
    img, directory = bytearray(), bytearray()
    for name, data in entries:
        sectors = (len(data) + SECTOR - 1) // SECTOR
        directory += struct.pack("<II24s", len(img) // SECTOR, sectors, name.encode())
        img += data + b"\0" * (sectors * SECTOR - len(data))
    with open(base + ".img", "wb") as f:
        f.write(img)
    with open(base + ".dir", "wb") as f:
        f.write(directory)


# Image base plus entry point of each release's executable.
ENTRY_POINTS = {"1.0": 0x667BF0, "1.1": 0x667C40, "steam": 0xA402ED, "japanese": 0xACD0A2}
IMAGE_BASE = 0x400000


def stand_in_executable(release):
    """An MZ stub and a PE header with a 32-bit optional header: nothing that runs."""
    pe_at = 0x80
    head = bytearray(1024)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, pe_at)
    head[pe_at:pe_at + 4] = b"PE\0\0"
    struct.pack_into("<H", head, pe_at + 4, 0x14C)
    optional = pe_at + 24
    struct.pack_into("<H", head, optional, 0x10B)
    struct.pack_into("<I", head, optional + 16, ENTRY_POINTS[release] - IMAGE_BASE)
    struct.pack_into("<I", head, optional + 28, IMAGE_BASE)
    return bytes(head)


def main():
    args = sys.argv[1:]
    release = None
    if len(args) == 3 and args[0] == "--release" and args[1] in ENTRY_POINTS:
        release, args = args[1], args[2:]
    if len(args) != 1:
        sys.exit(__doc__)
    game = args[0]
    for d in ("models", "data", os.path.join("mods", "oldmod")):
        os.makedirs(os.path.join(game, d), exist_ok=True)
    with open(os.path.join(game, "gta-vc.exe"), "wb") as f:
        if release:
            f.write(stand_in_executable(release))
    write_img(os.path.join(game, "models", "gta3"), [
        ("admiral.dff", b"DFF admiral" * 300),
        ("oldcar.dff", b"DFF oldcar" * 100),
        ("admiral.txd", b"TXD admiral" * 500),
    ])
    text = {
        os.path.join("data", "default.ide"): ["# object definitions", "IDE DATA\\VEHICLES.IDE",
                                              "IDE DATA\\OLDMOD.IDE", "IDE DATA\\PEDS.IDE"],
        os.path.join("data", "handling.cfg"): ["; handling data", "ADMIRAL 1650.0 4.0 0.8"],
        os.path.join("data", "oldmod.txt"): ["left behind by an old mod"],
    }
    for path, lines in text.items():
        with open(os.path.join(game, path), "wb") as f:
            f.write("".join(l + "\r\n" for l in lines).encode())
    print(game)


if __name__ == "__main__":
    main()
