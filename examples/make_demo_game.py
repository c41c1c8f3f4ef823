#!/usr/bin/env python3
"""Writes a small stand-in game directory into GAMEDIR for trying installers.

It holds what an installer looks for and touches: an empty gta-vc.exe, an IMG archive pair
models/gta3.img and .dir with a few entries, text data files and an old mod's folder. No game
data is involved.

usage: make_demo_game.py GAMEDIR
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


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = sys.argv[1]
    for d in ("models", "data", os.path.join("mods", "oldmod")):
        os.makedirs(os.path.join(game, d), exist_ok=True)
    open(os.path.join(game, "gta-vc.exe"), "wb").close()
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
