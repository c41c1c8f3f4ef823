#!/usr/bin/env python3
"""Checks what `pellixc res ...` writes with readers we did not write: pefile and wrestool.

usage: check_resources.py PELLIXC WORKDIR WINDRES MINGW_CC
"""
import os
import shutil
import struct
import subprocess
import sys

import pefile

PELLIXC, WORK, WINDRES, CC = sys.argv[1:5]
RT_ICON, RT_RCDATA, RT_GROUP_ICON = 3, 10, 14
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def run(*args, ok=True):
    r = subprocess.run(list(args), capture_output=True, text=True)
    if ok and r.returncode != 0:
        sys.exit("command failed: %s\n%s%s" % (" ".join(args), r.stdout, r.stderr))
    return r


def path(name):
    return os.path.join(WORK, name)


def write(name, data):
    with open(path(name), "wb") as f:
        f.write(data)
    return path(name)


def read(name):
    with open(path(name), "rb") as f:
        return f.read()


def bmp_image(side, bpp=4):
    """An icon image: BITMAPINFOHEADER, palette, colour rows, mask rows."""
    colours = 16 if bpp == 4 else 0
    row = (side * bpp + 31) // 32 * 4
    mask = (side + 31) // 32 * 4
    hdr = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, bpp, 0, (row + mask) * side, 0, 0, 0, 0)
    pixels = bytes((x * 7 + y) & 0xFF for y in range(side) for x in range(row))
    return hdr + bytes(4 * colours) + pixels + bytes(mask * side)


def ico(sides):
    images = [bmp_image(s) for s in sides]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for side, img in zip(sides, images):
        out += struct.pack("<BBBBHHII", side % 256, side % 256, 16, 0, 1, 4, len(img), offset)
        offset += len(img)
    return out + b"".join(images)


def resources(exe):
    """{(type, name, lang): bytes} as pefile sees them; names are ints or strings."""
    pe = pefile.PE(exe)
    out = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return out, pe
    for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        tkey = str(t.name) if t.name is not None else t.id
        for n in t.directory.entries:
            nkey = str(n.name) if n.name is not None else n.id
            for lang in n.directory.entries:
                d = lang.data.struct
                out[(tkey, nkey, lang.id)] = pe.get_data(d.OffsetToData, d.Size)
                check(d.OffsetToData % 8 == 0, "%s: data of %s/%s aligned to 8" % (exe, tkey, nkey))
    return out, pe


def check_headers(exe, pe):
    check(pe.OPTIONAL_HEADER.CheckSum in (0, pe.generate_checksum()), exe + ": checksum")
    sa = pe.OPTIONAL_HEADER.SectionAlignment
    end = max(s.VirtualAddress + max(s.Misc_VirtualSize, s.SizeOfRawData) for s in pe.sections)
    check(pe.OPTIONAL_HEADER.SizeOfImage == (end + sa - 1) // sa * sa, exe + ": SizeOfImage")
    fa = pe.OPTIONAL_HEADER.FileAlignment
    for s in pe.sections:
        check(s.PointerToRawData % fa == 0 and s.SizeOfRawData % fa == 0, exe + ": file alignment of " + str(s.Name))
        check(s.VirtualAddress % sa == 0, exe + ": section alignment of " + str(s.Name))


def build_exe(name, rc, strip=True):
    src = write(name + ".c", b"int main(void) { return 0; }\n")
    objs = []
    if rc is not None:
        write(name + ".rc", rc.encode())
        run(WINDRES, "-I", WORK, path(name + ".rc"), "-O", "coff", "-o", path(name + ".res.o"))
        objs.append(path(name + ".res.o"))
    run(CC, *(["-s"] if strip else []), "-o", path(name + ".exe"), src, *objs)
    return path(name + ".exe")


if os.path.isdir(WORK):
    shutil.rmtree(WORK)
os.makedirs(WORK)
blob = bytes(range(256)) * 3
write("blob.bin", blob)
write("two.ico", ico([16, 32]))
write("three.ico", ico([16, 32, 48]))
one = write("one.ico", ico([32]))
check(len(read("one.ico")) == 766, "the one-image 32x32 16-colour icon is 766 bytes")

# 1. A windres-made PE is rewritten byte for byte when an edit changes nothing.
exe = build_exe("plain", '1 ICON "two.ico"\nMAINICON ICON "two.ico"\nDATA01 RCDATA "blob.bin"\n'
                         'LANGUAGE 7, 1\nOther RCDATA "blob.bin"\n')
original = read("plain.exe")
run(PELLIXC, "res", "add", exe, "RT_RCDATA", "DATA01", path("blob.bin"), "--lang", "1033")
check(read("plain.exe") == original, "unchanged rewrite is byte-identical")
listing = run(PELLIXC, "res", "list", exe).stdout
check("OTHER" in listing and "1031" in listing, "res list shows names and languages")

# 2. Old group with images 1 and 2 (windres numbers them so; the group "1" above holds 3 and 4),
#    replaced by a three-image icon: ids 0, 1, 2 of the group's language, the others untouched.
res, pe = resources(exe)
old_group = res[(RT_GROUP_ICON, "MAINICON", 1033)]
check(sorted(struct.unpack_from("<H", old_group, 6 + 14 * i + 12)[0] for i in range(2)) == [3, 4],
      "fixture: MAINICON lists images 3 and 4")
run(PELLIXC, "res", "set-icon", exe, path("three.ico"))
res, pe = resources(exe)
check_headers(exe, pe)
icons = sorted(k[1] for k in res if k[0] == RT_ICON)
check(icons == [0, 1, 2], "RT_ICON ids after set-icon are 0,1,2 (got %s)" % icons)
check(all(k[2] == 1033 for k in res if k[0] in (RT_ICON, RT_GROUP_ICON)), "icons keep the old group's language")
group = res[(RT_GROUP_ICON, "MAINICON", 1033)]
check(len(group) == 6 + 14 * 3, "three-image group is 48 bytes")
check([struct.unpack_from("<H", group, 6 + 14 * i + 12)[0] for i in range(3)] == [0, 1, 2], "group lists 0,1,2")
three = read("three.ico")
for i in range(3):
    size, offset = struct.unpack_from("<II", three, 6 + 16 * i + 8)
    check(res[(RT_ICON, i, 1033)] == three[offset:offset + size], "image %d bytes as in the file" % i)
check(res[(RT_RCDATA, "DATA01", 1033)] == blob and res[(RT_RCDATA, "OTHER", 1031)] == blob, "other resources kept")
check((RT_GROUP_ICON, 1, 1033) in res, "the other icon group is kept")

# 3. No old group, no resource section at all: a new section with one image and a 20-byte group.
bare = build_exe("bare", None)
check(not hasattr(pefile.PE(bare), "DIRECTORY_ENTRY_RESOURCE"), "fixture: no resources")
run(PELLIXC, "res", "set-icon", bare, one)
res, pe = resources(bare)
check_headers(bare, pe)
check(sorted(res) == [(RT_ICON, 0, 0), (RT_GROUP_ICON, "MAINICON", 0)], "one RT_ICON 0 and MAINICON in language 0")
check(len(res[(RT_ICON, 0, 0)]) == 744 and len(res[(RT_GROUP_ICON, "MAINICON", 0)]) == 20, "744-byte image, 20-byte group")
wl = run("wrestool", "-l", bare).stdout
check("--type=14 --name='MAINICON' --language=0" in wl and "size=744" in wl, "wrestool lists the icon:\n" + wl)
ex = subprocess.run(["wrestool", "-x", "--type=14", "--name=MAINICON", bare], capture_output=True)
# wrestool appends 20 stray bytes to an extracted one-image icon, also for windres output.
check(ex.stdout[:766] == read("one.ico"), "wrestool extracts the same .ico")

# 4. An invalid icon is refused and the file is left alone.
before = read("bare.exe")
bad = bytearray(read("two.ico"))
bad[14] ^= 1
r = run(PELLIXC, "res", "set-icon", bare, write("bad.ico", bytes(bad)), ok=False)
check(r.returncode != 0 and "Icon file is invalid" in r.stderr, "invalid icon refused: " + r.stderr)
check(read("bare.exe") == before, "refused icon leaves the file unchanged")

# 5. Unstripped image: the symbol table and an overlay after the sections move with them.
sym = build_exe("sym", 'DATA01 RCDATA "blob.bin"\n', strip=False)
with open(sym, "ab") as f:
    f.write(b"OVERLAY-TAIL" * 10)
big = write("big.bin", os.urandom(300000))
run(PELLIXC, "res", "add", sym, "RT_RCDATA", "BIG", big)
run(PELLIXC, "res", "add", sym, "#300", "extra", path("blob.bin"), "--lang", "9")
res, pe = resources(sym)
check_headers(sym, pe)
check(res[(RT_RCDATA, "BIG", 0)] == read("big.bin"), "300 KB resource reads back")
check(res[(300, "EXTRA", 9)] == blob, "string names are stored upper-case")
check(read("sym.exe").endswith(b"OVERLAY-TAIL" * 10), "overlay kept at the end")
syms = run("i686-w64-mingw32-objdump", "-t", sym).stdout
check("_main" in syms, "COFF symbol table still found")
# Names come before ids, both ascending, at every level.
for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    names = [str(e.name) for e in t.directory.entries if e.name is not None]
    ids = [e.id for e in t.directory.entries if e.name is None]
    order = [(0, str(e.name)) if e.name is not None else (1, e.id) for e in t.directory.entries]
    check(order == sorted(order) and names == sorted(names) and ids == sorted(ids), "directory order")
# Deleting with an empty file.
run(PELLIXC, "res", "add", sym, "RT_RCDATA", "big", write("empty.bin", b""))
res, pe = resources(sym)
check((RT_RCDATA, "BIG", 0) not in res and (RT_RCDATA, "DATA01", 1033) in res, "empty data deletes (name case ignored)")

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
