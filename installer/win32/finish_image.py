#!/usr/bin/env python3
"""Finishes the linked installer runtime in place.

  finish_image.py RUNTIME.exe

The linker's DOS program (a message for DOS, 56 bytes) pushes the headers of a four-section image
just past 512 bytes, so they take a second 512-byte file block. Here the DOS part shrinks to its
64-byte header and a program that only exits, the headers move up into the first block and every
section follows 512 bytes earlier. Windows reads nothing of the DOS part but its signature and
where the PE headers are. Every address in the image is relative to where it is loaded, not to
the file, so only the section headers' file offsets change.

It also sets the CheckSum field to zero: Windows checks it only for drivers and boot-time
images, and a stamped checksum would have to be recomputed over the whole package at each build.
"""
import struct
import sys

FILE_BLOCK = 512
# The DOS program: mov ax, 4C01h; int 21h (exit with code 1), padded to 8 bytes.
DOS_PROGRAM = bytes([0xB8, 0x01, 0x4C, 0xCD, 0x21, 0, 0, 0])
DOS_HEADER = 64


def fail(message):
    sys.exit(f"finish_image.py: {message}")


def main(path):
    with open(path, "rb") as f:
        image = bytearray(f.read())
    if image[:2] != b"MZ":
        fail(f"{path} is not a PE image")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        fail(f"{path} has no PE signature")
    sections, = struct.unpack_from("<H", image, pe + 6)
    symbols, = struct.unpack_from("<I", image, pe + 12)
    optional_size, = struct.unpack_from("<H", image, pe + 20)
    optional = pe + 24
    headers_at = optional + 60
    headers_size, = struct.unpack_from("<I", image, headers_at)
    # Data directories that hold file offsets rather than addresses: the certificate table (4)
    # and the debug directory (6). A stripped, unsigned runtime has neither.
    directories = optional + 96
    for index in (4, 6):
        if struct.unpack_from("<II", image, directories + 8 * index) != (0, 0):
            fail(f"{path} has data directory {index}, which names file offsets")
    if symbols:
        fail(f"{path} is not stripped")

    pe_size = 24 + optional_size + 40 * sections
    new_pe = DOS_HEADER + len(DOS_PROGRAM)
    new_headers = -(-(new_pe + pe_size) // FILE_BLOCK) * FILE_BLOCK
    shift = headers_size - new_headers
    if shift > 0:
        table = optional + optional_size
        for n in range(sections):
            at = table + 40 * n + 20
            raw, = struct.unpack_from("<I", image, at)
            if raw:
                struct.pack_into("<I", image, at, raw - shift)
        headers = bytearray(new_headers)
        headers[:DOS_HEADER] = image[:DOS_HEADER]
        # Bytes in the last 512-byte page and the page count of the DOS image, then e_lfanew.
        struct.pack_into("<HH", headers, 2, new_pe, 1)
        struct.pack_into("<I", headers, 0x3C, new_pe)
        headers[DOS_HEADER:new_pe] = DOS_PROGRAM
        headers[new_pe:new_pe + pe_size] = image[pe:pe + pe_size]
        struct.pack_into("<I", headers, new_pe + 24 + 60, new_headers)
        image = headers + image[headers_size:]
        pe = new_pe
    struct.pack_into("<I", image, pe + 24 + 64, 0)
    with open(path, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
