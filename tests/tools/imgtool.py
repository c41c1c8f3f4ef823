#!/usr/bin/env python3
"""An IMG archive reader and writer that shares nothing with the C++ code: the format is
re-read from its description (32-byte directory entries: offset and size in 2048-byte sectors,
a 24-byte name) with struct alone. The tests use it to check pellixc's archives both ways.

    imgtool.py list ARCHIVE.img
    imgtool.py create ARCHIVE.img FILE...
    imgtool.py extract ARCHIVE.img NAME OUTFILE
"""
import os
import struct
import sys

SECTOR = 2048
ENTRY = struct.Struct("<II24s")


def dir_path(img_path):
    base, ext = os.path.splitext(img_path)
    return base + ".dir"


def read_entries(img_path):
    """[(offset, size, name_bytes)] in directory order; a short tail is ignored."""
    with open(dir_path(img_path), "rb") as f:
        raw = f.read()
    entries = []
    for pos in range(0, len(raw) - ENTRY.size + 1, ENTRY.size):
        offset, size, name = ENTRY.unpack_from(raw, pos)
        entries.append((offset, size, name.split(b"\0", 1)[0]))
    return entries


def read_data(img_path, entry):
    offset, size, _ = entry
    with open(img_path, "rb") as f:
        f.seek(offset * SECTOR)
        return f.read(size * SECTOR)


def find(entries, name):
    key = name[:24].upper()
    for i in range(len(entries) - 1, -1, -1):
        if entries[i][2].upper() == key:
            return i
    return -1


def write_archive(img_path, files):
    """Writes a fresh archive of [(name_bytes, data_bytes)], each padded to whole sectors."""
    directory = b""
    image = b""
    for name, data in files:
        sectors = (len(data) + SECTOR - 1) // SECTOR
        directory += ENTRY.pack(len(image) // SECTOR, sectors, name[:24])
        image += data + b"\0" * (sectors * SECTOR - len(data))
    with open(img_path, "wb") as f:
        f.write(image)
    with open(dir_path(img_path), "wb") as f:
        f.write(directory)


def main(argv):
    if len(argv) >= 2 and argv[0] == "list":
        for i, (offset, size, name) in enumerate(read_entries(argv[1])):
            print(i, offset, size, name.decode("latin-1"))
        return 0
    if len(argv) >= 2 and argv[0] == "create":
        files = []
        for path in argv[2:]:
            with open(path, "rb") as f:
                files.append((os.path.basename(path).encode("latin-1"), f.read()))
        write_archive(argv[1], files)
        return 0
    if len(argv) == 4 and argv[0] == "extract":
        entries = read_entries(argv[1])
        i = find(entries, argv[2].encode("latin-1"))
        if i < 0:
            print("no entry " + argv[2], file=sys.stderr)
            return 1
        with open(argv[3], "wb") as f:
            f.write(read_data(argv[1], entries[i]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
