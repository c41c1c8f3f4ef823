#!/usr/bin/env python3
"""Prints a game directory as a sorted manifest: every directory, every file with its SHA-256,
and every entry of every IMG archive pair (name, size in sectors, SHA-256 of its sectors). The
record of an installed mod holds the time of the installation: it is listed by its size alone.
What the installer keeps for the mods' entries in Windows' installed programs (the uninstaller and
the icons in the store, which pellixc does not write) is left out: the installed-apps test checks
those.

usage: manifest.py GAMEDIR
"""
import hashlib
import os
import struct
import sys

SECTOR = 2048


def main():
    root = sys.argv[1]
    out = []
    for base, dirs, files in os.walk(root):
        rel = os.path.relpath(base, root).replace(os.sep, "/")
        if rel != ".":
            out.append(f"dir  {rel}")
        for name in files:
            path = os.path.join(base, name)
            relf = name if rel == "." else f"{rel}/{name}"
            with open(path, "rb") as f:
                data = f.read()
            if relf.startswith("pellix-mods/") and (name == "pellix-uninstall.exe" or
                                                     name.endswith(".ico")):
                continue
            if relf.startswith("pellix-mods/") and name.endswith(".record"):
                out.append(f"file {relf} {len(data)} (a record)")
                continue
            out.append(f"file {relf} {len(data)} {hashlib.sha256(data).hexdigest()[:16]}")
            if name.lower().endswith(".img") and os.path.exists(path[:-4] + ".dir"):
                with open(path[:-4] + ".dir", "rb") as f:
                    directory = f.read()
                for i in range(len(directory) // 32):
                    offset, sectors, raw = struct.unpack_from("<II24s", directory, 32 * i)
                    entry = data[offset * SECTOR:(offset + sectors) * SECTOR]
                    entry_name = raw.split(b"\0")[0].decode("latin-1")
                    out.append(f"img  {relf} {i} {entry_name} {sectors} "
                               f"{hashlib.sha256(entry).hexdigest()[:16]}")
    print("\n".join(sorted(out)))


if __name__ == "__main__":
    main()
