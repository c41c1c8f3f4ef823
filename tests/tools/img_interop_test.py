#!/usr/bin/env python3
"""pellixc img against imgtool.py: each reads what the other writes."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import imgtool  # noqa: E402

PELLIXC = sys.argv[1]
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def run(*args, expect=0):
    p = subprocess.run([PELLIXC, "img", *args], capture_output=True)
    check(p.returncode == expect,
          f"pellixc img {' '.join(args)} exited {p.returncode}: {p.stderr.decode(errors='replace')}")
    return p.stdout.decode("latin-1")


def padded(data):
    return data + b"\0" * (-len(data) % imgtool.SECTOR)


with tempfile.TemporaryDirectory() as tmp:
    img = os.path.join(tmp, "gta3.img")
    files = [(b"player.dff", bytes(range(256)) * 12),        # 3072 bytes: two sectors
             (b"Empty.TXD", b""),
             (b"exactly_one_sector.dff", b"\x55" * 2048),
             (b"abcdefghijklmnopqrstuvwx", b"24-character name"),
             (b"player.dff", b"a later duplicate")]
    imgtool.write_archive(img, files)

    # pellixc reads an archive written by the independent writer.
    listed = [line.split(None, 3) for line in run("list", img).splitlines()[1:]]
    expected = [[str(i), str(o), str(s), n.decode("latin-1")]
                for i, (o, s, n) in enumerate(imgtool.read_entries(img))]
    check(listed == expected, f"list gives {listed}, expected {expected}")

    out = os.path.join(tmp, "out")
    os.mkdir(out)
    run("extract", img, "PLAYER.DFF", "exactly_one_sector.dff", "abcdefghijklmnopqrstuvwx", "-o", out)
    with open(os.path.join(out, "player.dff"), "rb") as f:
        check(f.read() == padded(b"a later duplicate"), "extract takes the last of two duplicates")
    with open(os.path.join(out, "exactly_one_sector.dff"), "rb") as f:
        check(f.read() == b"\x55" * 2048, "extract of one sector")
    with open(os.path.join(out, "abcdefghijklmnopqrstuvwx"), "rb") as f:
        check(f.read() == padded(b"24-character name"), "extract of a 24-character name")

    # The independent reader reads what pellixc writes.
    new = os.path.join(tmp, "new.ifp")
    with open(new, "wb") as f:
        f.write(b"\x01\x02" * 1500)   # 3000 bytes
    dup = os.path.join(tmp, "EMPTY.txd")
    with open(dup, "wb") as f:
        f.write(b"replaced")
    old_image = open(img, "rb").read()
    run("add", img, dup, expect=1)    # the name is there: refused without --replace
    check(open(img, "rb").read() == old_image, "a refused add leaves the image as it was")
    run("add", img, new, dup, "--replace")
    entries = imgtool.read_entries(img)
    names = [n for _, _, n in entries]
    check(names == [b"player.dff", b"exactly_one_sector.dff", b"abcdefghijklmnopqrstuvwx",
                    b"player.dff", b"new.ifp", b"EMPTY.txd"], f"names after add: {names}")
    image = open(img, "rb").read()
    check(image[:len(old_image)] == old_image, "add keeps the old data in place")
    for name, data in [(b"new.ifp", b"\x01\x02" * 1500), (b"empty.txd", b"replaced")]:
        e = entries[imgtool.find(entries, name)]
        check(e[0] * imgtool.SECTOR >= len(old_image), f"{name} lies after the old data")
        check(imgtool.read_data(img, e) == padded(data), f"{name} reads back padded with zeros")
    check(len(image) == len(old_image) + 2 * imgtool.SECTOR + imgtool.SECTOR,
          f"image grew by three sectors, not {len(image) - len(old_image)} bytes")

    run("delete", img, "PLAYER.DFF", "new.ifp")
    names = [n for _, _, n in imgtool.read_entries(img)]
    check(names == [b"player.dff", b"exactly_one_sector.dff", b"abcdefghijklmnopqrstuvwx",
                    b"EMPTY.txd"], f"names after delete: {names}")
    check(open(img, "rb").read() == image, "delete leaves the image file alone")
    run("delete", img, "nothing.dff", expect=1)

    # A name given twice removes two entries of that name.
    twice = os.path.join(tmp, "twice.img")
    imgtool.write_archive(twice, [(b"a.dff", b"1"), (b"b.dff", b"2"), (b"A.DFF", b"3")])
    run("delete", twice, "a.dff", "a.dff")
    check([n for _, _, n in imgtool.read_entries(twice)] == [b"b.dff"], "a name given twice")

    # A fresh archive made by pellixc.
    fresh = os.path.join(tmp, "fresh.img")
    run("add", fresh, new)
    check(imgtool.read_entries(fresh) == [(0, 2, b"new.ifp")], "a new archive holds one entry")

sys.exit(1 if failures else 0)
