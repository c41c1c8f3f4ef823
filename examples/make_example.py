#!/usr/bin/env python3
"""Writes the bundled example mod project into OUTDIR.

The mod's files, its title bitmap and the project text are generated here, so the repository
carries no binary blobs. The project text names the files by absolute path, as the authoring
tool does; `pellixc project pack` turns it into OUTDIR/sunshine.tbx.

usage: make_example.py OUTDIR PELLIXC
"""
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "sunshine-autos")


def model_bytes(tag, size):
    # Stand-ins for a model and a texture dictionary: a recognisable header, then a pattern.
    body = bytes((i * 7 + len(tag)) & 0xFF for i in range(size - len(tag)))
    return tag + body


def title_bitmap(width=314, height=71):
    """A 24-bit bottom-up BMP: an evening sky, a sun and a road."""
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):  # bottom row first
        row = bytearray()
        for x in range(width):
            top = height - 1 - y
            if top > 56:  # road with a dashed line
                c = (60, 60, 60) if not (top == 63 and (x // 12) % 2 == 0) else (230, 230, 230)
            else:
                t = top / 56.0
                c = (int(40 + 180 * t), int(20 + 120 * t), int(120 + 100 * (1 - t)))  # B, G, R
                dx, dy = x - 250, top - 40
                if dx * dx + dy * dy < 22 * 22:
                    c = (40, 200, 255)
            row += bytes(c)
        row += b"\0" * (stride - width * 3)
        pixels += row
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    return file_header + header + bytes(pixels)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out, pellixc = os.path.abspath(sys.argv[1]), sys.argv[2]
    files_dir = os.path.join(out, "files")
    os.makedirs(files_dir, exist_ok=True)
    files = [
        ("sunshine.dff", model_bytes(b"DFF sunshine coupe\0", 6000)),
        ("sunshine.txd", model_bytes(b"TXD sunshine coupe\0", 9000)),
        ("readme_sunshine.txt", b"Sunshine Autos\r\nDrive safely.\r\n"),
    ]
    paths = []
    for name, data in files:
        path = os.path.join(files_dir, name)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)
    title = os.path.join(out, "title.bmp")
    with open(title, "wb") as f:
        f.write(title_bitmap())

    with open(os.path.join(SRC, "install.txt"), "rb") as f:
        code = f.read().replace(b"\r\n", b"\n").split(b"\n")
    while code and code[-1] == b"":
        code.pop()
    with open(os.path.join(SRC, "info.txt"), "rb") as f:
        info = f.read().replace(b"\r\n", b"\n").rstrip(b"\n").split(b"\n")

    lines = [b"# Pellix Project File", b"# Saved by make_example.py", b"#",
             b"# Made with Pellix", b"Sunshine Autos", b"Pellix example team",
             title.encode("cp1252"), b".files"]
    # In the project's code page (Windows-1252), as the authoring tool writes them.
    lines += [p.encode("cp1252") for p in paths]
    lines += [b".code"] + code + [b"", b".modinfo"] + info + [b"tamborix01"]
    text = os.path.join(out, "sunshine.txt")
    with open(text, "wb") as f:
        f.write(b"".join(l + b"\r\n" for l in lines))
    subprocess.run([pellixc, "project", "pack", text, "-o", os.path.join(out, "sunshine.tbx")],
                   check=True)
    print(os.path.join(out, "sunshine.tbx"))


if __name__ == "__main__":
    main()
