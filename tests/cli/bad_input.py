#!/usr/bin/env python3
"""Malformed input to every pellixc entry point a user reaches, and what each gets.

Each case writes its inputs, runs one pellixc command and checks the exit code and the exact
message line on stderr (or stdout). Every run must end by itself within a time limit, under a
memory cap, without a signal, and must leave every file it was not about to change byte for byte
as it was (hashes before and after). Fixtures are written here; nothing is stored.

usage: bad_input.py PELLIXC WORKDIR [--record]
  --record prints what each case gets instead of checking it, for writing the table.
"""
import hashlib
import os
import resource
import shutil
import struct
import subprocess
import sys

PELLIXC, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
RECORD = "--record" in sys.argv
TIME_LIMIT = 30
MEMORY_LIMIT = 2 << 30


# ---- fixtures --------------------------------------------------------------------------------

def bmp(width, height, bpp=24, size_field=None, cut=None):
    stride = (width * bpp // 8 + 3) & ~3
    pixels = b"\x40" * (stride * abs(height)) if abs(width * height) < 10**6 else b""
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, len(pixels), 2835, 2835, 0, 0)
    total = 14 + len(header) + len(pixels)
    data = struct.pack("<2sIHHI", b"BM", size_field or total, 0, 0, 54) + header + pixels
    return data[:cut] if cut is not None else data


def ico(entries, images, count=None):
    """entries: (width, height, size, offset); images: bytes appended after the directory."""
    out = struct.pack("<HHH", 0, 1, len(entries) if count is None else count)
    for w, h, size, offset in entries:
        out += struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, size, offset)
    return out + images


def good_icon():
    image = struct.pack("<IiiHHIIiiII", 40, 16, 32, 1, 32, 0, 0, 0, 0, 0, 0) + b"\0" * (16 * 16 * 4 + 64)
    return ico([(16, 16, len(image), 6 + 16)], image)


def dir_entry(offset, size, name):
    return struct.pack("<II", offset, size) + name.ljust(24, b"\0")[:24]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def project(d, title="(none)", files=None, code=None, raw_text=None):
    """A project text packed into d/p.tbx with pellixc itself."""
    if raw_text is None:
        if files is None:
            files = [os.path.join(d, "car.dff")]
            write(files[0], b"DFF" * 100)
        lines = [b"# Pellix Project File", b"# Saved", b"#", b"# Made with Pellix", b"Mod", b"Author",
                 title.encode(), b".files"] + [f.encode() for f in files]
        lines += [b".code"] + (code or [b'addFile dir rep "data", 0']) + [b"", b".modinfo", b"Info", b"tamborix01"]
        raw_text = b"".join(l + b"\r\n" for l in lines)
    write(os.path.join(d, "p.txt"), raw_text)
    subprocess.run([PELLIXC, "project", "pack", os.path.join(d, "p.txt"), "-o", os.path.join(d, "p.tbx")],
                   check=True, stdout=subprocess.DEVNULL)
    os.remove(os.path.join(d, "p.txt"))
    return os.path.join(d, "p.tbx")


def installer(d):
    """A good installer built from a small project, at d/setup.exe."""
    shutil.rmtree(os.path.join(d, "src"), ignore_errors=True)
    p = project(os.path.join(d, "src"))
    subprocess.run([PELLIXC, "build", p, "-o", os.path.join(d, "setup.exe")], check=True,
                   stdout=subprocess.DEVNULL)
    shutil.rmtree(os.path.join(d, "src"))
    return os.path.join(d, "setup.exe")


def game(d):
    write(os.path.join(d, "game", "gta-vc.exe"), b"MZ")
    write(os.path.join(d, "game", "data", "default.ide"), b"objs\r\nend\r\n")
    return os.path.join(d, "game")


def patch_resource(path, name, transform):
    """Applies transform to the bytes of resource `name` where they lie in the file."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    out = subprocess.run([PELLIXC, "res", "list", path], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if name in line:
            break
    # The contents block is easy to find: it holds the packaged file's bytes.
    at = data.find(b"DFF" * 100)
    data[at:at + 300] = transform(bytes(data[at:at + 300]))
    with open(path, "wb") as f:
        f.write(data)


# ---- cases -----------------------------------------------------------------------------------
# (name, setup(d) -> argv, expected exit code, expected message line, paths allowed to change)

ICON_INVALID = "pellixc: Could not replace the icon: Icon file is invalid: its header or sizes do not add up"
TITLE_REFUSED = ("pellixc: warning: the title image must be a bitmap of 314 * 71 pixels, the installer "
                 "gets none: $D/t.bmp")


def case_list():
    C = []

    def add(name, setup, code, message, changes=(), check=None):
        C.append((name, setup, code, message, changes, check))

    # Project files, as pellixc build and project dump open them.
    add("project: empty file", lambda d: (write(d + "/p.tbx", b""), ["build", d + "/p.tbx", "-o", d + "/o.exe"])[1],
        1, "pellixc: $D/p.tbx: not a valid project file (the trailer is missing)", ("o.exe",))
    add("project: bytes that are no number codec", lambda d: (write(d + "/p.tbx", b"\x00\xff garbage \x80" * 50),
        ["project", "dump", d + "/p.tbx"])[1], 1,
        "pellixc: $D/p.tbx: not a valid project file (token 1: the file ends inside a token (no end letter))")
    # The project names its file by a path of fixed length, so the cut falls in the same token
    # wherever the temporary directory lies.
    add("project: cut in half", lambda d: (lambda p: (write(p, open(p, "rb").read()[:len(open(p, "rb").read()) // 2]),
        ["build", p, "-o", d + "/o.exe"])[1])(project(d, files=["/mods/car.dff"])), 1,
        "pellixc: $D/p.tbx: not a valid project file (token *", ("o.exe",))
    add("project: no sections", lambda d: ["build", project(d, raw_text=b"just a line\r\n"), "-o", d + "/o.exe"],
        1, "pellixc: $D/p.tbx: not a valid project file (the trailer is missing)", ("o.exe",))
    add("build: a release of the game nobody knows", lambda d: ["build", project(d), "-o", d + "/o.exe",
        "--game-versions", "1.0,launcher"], 2,
        "pellixc: --game-versions takes a comma list of 1.0, 1.1, steam and japanese, or any; not 1.0,launcher")
    add("project: packaged file missing", lambda d: ["build", project(d, files=[d + "/nowhere.dff"]), "-o", d + "/o.exe"],
        1, "pellixc: $D/p.tbx: these files of the project do not exist; nothing was built:", ("o.exe",))
    # Title bitmaps.
    add("title: 10 by 10 pixels", lambda d: (write(d + "/t.bmp", bmp(10, 10)),
        ["build", project(d, title=d + "/t.bmp"), "-o", d + "/o.exe"])[1], 0, TITLE_REFUSED, ("o.exe",))
    add("title: not a bitmap", lambda d: (write(d + "/t.bmp", b"GIF89a" + b"\0" * 100),
        ["build", project(d, title=d + "/t.bmp"), "-o", d + "/o.exe"])[1], 0, TITLE_REFUSED, ("o.exe",))
    add("title: header cut short", lambda d: (write(d + "/t.bmp", bmp(314, 71, cut=30)),
        ["build", project(d, title=d + "/t.bmp"), "-o", d + "/o.exe"])[1], 0, TITLE_REFUSED, ("o.exe",))
    add("title: pixels cut short", lambda d: (write(d + "/t.bmp", bmp(314, 71, cut=2000)),
        ["build", project(d, title=d + "/t.bmp"), "-o", d + "/o.exe"])[1], 0, TITLE_REFUSED, ("o.exe",))
    add("title: size field of 4 GB", lambda d: (write(d + "/t.bmp", bmp(314, 71, size_field=0xFFFFFFFF)),
        ["build", project(d, title=d + "/t.bmp"), "-o", d + "/o.exe"])[1], 0, "Compilation done.", ("o.exe",))
    add("title: missing file", lambda d: ["build", project(d, title=d + "/none.bmp"), "-o", d + "/o.exe"],
        0, "pellixc: warning: the title image was not found, the installer gets none: $D/none.bmp",
        ("o.exe",))
    # Icon files.
    add("icon: empty file", lambda d: (write(d + "/i.ico", b""),
        ["build", project(d), "-o", d + "/o.exe", "--icon", d + "/i.ico"])[1], 1,
        "pellixc: $D/i.ico: Invalid file format. You can only load icons.", ("o.exe",))
    add("icon: 65535 images announced, none there", lambda d: (write(d + "/i.ico", ico([], b"", count=0xFFFF)),
        ["build", project(d), "-o", d + "/o.exe", "--icon", d + "/i.ico"])[1], 1, ICON_INVALID, ("o.exe",))
    add("icon: image outside the file", lambda d: (write(d + "/i.ico", ico([(16, 16, 0x7FFFFFFF, 22)], b"\0" * 10)),
        ["build", project(d), "-o", d + "/o.exe", "--icon", d + "/i.ico"])[1], 1, ICON_INVALID, ("o.exe",))
    add("icon: res set-icon with a bitmap", lambda d: (write(d + "/i.ico", bmp(16, 16)), installer(d),
        ["res", "set-icon", d + "/setup.exe", d + "/i.ico"])[2], 1,
        "pellixc: Icon file is invalid: $D/i.ico: its header or sizes do not add up", ("setup.exe",))
    # Scripts.
    add("script: binary bytes", lambda d: (write(d + "/s.txt", bytes(range(256)) * 64),
        ["compile", d + "/s.txt"])[1], 0, "")
    add("script: one line of 2 MB", lambda d: (write(d + "/s.txt", b'addText end "f", "' + b"x" * (2 << 20) + b'"'),
        ["compile", d + "/s.txt"])[1], 0, "")
    add("script: zero byte in a line", lambda d: (write(d + "/s.txt", b'createDir "a\0b"\r\ncreateDir "c"'),
        ["compile", d + "/s.txt"])[1], 0, "")
    # Installers given to inspect and install.
    add("inspect: empty file", lambda d: (write(d + "/s.exe", b""), ["inspect", d + "/s.exe"])[1], 1,
        "pellixc: $D/s.exe: not an installer: not a valid PE image: file too short for a DOS header (0 bytes)")
    add("inspect: a text file", lambda d: (write(d + "/s.exe", b"MZ but not really\r\n" * 20),
        ["inspect", d + "/s.exe"])[1], 1,
        "pellixc: $D/s.exe: not an installer: not a valid PE image: PE header offset 0x20747562 is past the end of the file")
    add("inspect: installer cut in half", lambda d: (lambda p: (write(p, open(p, "rb").read()[:len(open(p, "rb").read()) // 2]),
        ["inspect", p])[1])(installer(d)), 1,
        "pellixc: $D/setup.exe: not an installer: not a valid PE image: section .text raw data (0x200 + *")
    add("inspect: an executable without a package", lambda d: (installer(d), write(d + "/empty", b""),
        subprocess.run([PELLIXC, "res", "add", d + "/setup.exe", "RT_RCDATA", "DATA01", d + "/empty"], check=True),
        ["inspect", d + "/setup.exe"])[3], 1, "Package: INVALID FORMAT (DATA01 is missing)")
    add("install: contents damaged", lambda d: (installer(d), patch_resource(d + "/setup.exe", "DATA03",
        lambda b: b[::-1]), ["install", d + "/setup.exe", game(d)])[2], 2,
        "pellixc: $D/setup.exe: INVALID FORMAT: the package is damaged: CRC-32 *")
    add("install: no gta-vc.exe", lambda d: (installer(d), game(d), os.remove(d + "/game/gta-vc.exe"),
        ["install", d + "/setup.exe", d + "/game"])[3], 1,
        "pellixc: Wrong GTA directory. (no gta-vc.exe in $D/game)")
    add("install: installer is a text file", lambda d: (write(d + "/s.exe", b"hello"), game(d),
        ["install", d + "/s.exe", d + "/game"])[2], 2,
        "pellixc: $D/s.exe: not a valid PE image: file too short for a DOS header (5 bytes)")
    # IMG archives.
    def archive(d, dir_bytes, img_bytes):
        os.makedirs(d + "/out", exist_ok=True)
        write(d + "/a.dir", dir_bytes)
        write(d + "/a.img", img_bytes)
        write(d + "/new.dff", b"N" * 100)
        return d + "/a.img"
    add("img: directory of 40 bytes, list", lambda d: ["img", "list", archive(d, dir_entry(0, 1, b"a.dff") + b"stray!!!",
        b"A" * 2048)], 0, "     0          0        1  a.dff")
    add("img: directory of 40 bytes, add", lambda d: ["img", "add", archive(d, dir_entry(0, 1, b"a.dff") + b"stray!!!",
        b"A" * 2048), d + "/new.dff"], 0, "", ("a.dir", "a.img"),
        # The new entry takes the place of the stray bytes: two whole entries.
        lambda d: expect(read(d + "/a.dir"), dir_entry(0, 1, b"a.dff") + dir_entry(1, 1, b"new.dff")))
    add("img: image of 3000 bytes, add", lambda d: ["img", "add", archive(d, dir_entry(0, 1, b"a.dff"),
        b"A" * 3000), d + "/new.dff"], 0, "", ("a.dir", "a.img"),
        # The data starts on the next whole sector, where the entry says it is.
        lambda d: expect(read(d + "/a.dir")[32:], dir_entry(2, 1, b"new.dff")) or
        expect(read(d + "/a.img")[4096:4196], b"N" * 100))
    add("img: overlapping entries, extract", lambda d: ["img", "extract", archive(d, dir_entry(0, 2, b"a.dff") +
        dir_entry(1, 2, b"b.dff"), b"A" * 2048 + b"B" * 2048 + b"C" * 2048), "a.dff", "b.dff", "-o", d + "/out"],
        0, "", ("out",), lambda d: expect(read(d + "/out/b.dff"), b"B" * 2048 + b"C" * 2048))
    add("img: 24-character name without terminator", lambda d: ["img", "list", archive(d,
        dir_entry(0, 1, b"abcdefghijklmnopqrstuvwx"), b"A" * 2048)], 0,
        "     0          0        1  abcdefghijklmnopqrstuvwx")
    add("img: entry of 4 billion sectors, extract", lambda d: ["img", "extract", archive(d,
        dir_entry(0xFFFFFFF0, 0xFFFFFFFF, b"huge.dff"), b"A" * 2048), "huge.dff", "-o", d + "/out"], 0, "", ("out",),
        # Only what the image holds comes out: nothing, not 8 TB.
        lambda d: expect(read(d + "/out/huge.dff"), b""))
    add("img: directory file missing", lambda d: (archive(d, b"", b"A"), os.remove(d + "/a.dir"),
        ["img", "list", d + "/a.img"])[2], 1,
        "pellixc: cannot open \"$D/a.dir\": No such file or directory")
    add("img: delete from a directory of 33 bytes", lambda d: ["img", "delete", archive(d,
        dir_entry(0, 1, b"a.dff") + b"!", b"A" * 2048), "a.dff"], 0, "", ("a.dir",),
        lambda d: expect(read(d + "/a.dir"), b""))
    return C


def read(path):
    with open(path, "rb") as f:
        return f.read()


def expect(got, want):
    """None when equal, else what differs."""
    return None if got == want else "got %r..., expected %r..." % (got[:80], want[:80])


def matches(message, lines):
    if message.endswith("*"):
        return any(l.startswith(message[:-1]) for l in lines)
    return message in lines


def snapshot(root):
    out = {}
    for base, dirs, files in os.walk(root):
        for f in files:
            p = os.path.join(base, f)
            with open(p, "rb") as fh:
                out[os.path.relpath(p, root)] = hashlib.sha256(fh.read()).hexdigest()
        for x in dirs:
            out[os.path.relpath(os.path.join(base, x), root) + "/"] = "dir"
    return out


def limits():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    failures = 0
    for i, (name, setup, code, message, changes, check) in enumerate(case_list()):
        d = os.path.join(WORK, "case%02d" % i)
        os.makedirs(d)
        argv = setup(d)
        before = snapshot(d)
        try:
            run = subprocess.run([PELLIXC] + argv, capture_output=True, timeout=TIME_LIMIT, preexec_fn=limits)
        except subprocess.TimeoutExpired:
            print("FAIL %s: still running after %d s" % (name, TIME_LIMIT))
            failures += 1
            continue
        err = run.stderr.decode("utf-8", "replace").strip().replace(d, "$D")
        out = run.stdout.decode("utf-8", "replace").strip().replace(d, "$D")
        after = snapshot(d)
        changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
        stray = [p for p in changed if not any(p == c or p.startswith(c + "/") or p == c + "/" for c in changes)]
        if RECORD:
            print("%-45s exit %d  changed %s\n    err: %s\n    out: %s" % (name, run.returncode, changed,
                  err[:300], out[:200]))
            continue
        problems = []
        if run.returncode < 0:
            problems.append("killed by signal %d" % -run.returncode)
        elif run.returncode != code:
            problems.append("exit %d, expected %d" % (run.returncode, code))
        if message and not matches(message, (err + "\n" + out).splitlines()):
            problems.append("message %r, expected %r" % (err or out, message))
        if check and run.returncode >= 0:
            wrong = check(d)
            if wrong:
                problems.append(wrong)
        if stray:
            problems.append("changed files it was not about to change: %s" % stray)
        if problems:
            failures += 1
            print("FAIL %s: %s" % (name, "; ".join(problems)))
        else:
            print("ok   %s" % name)
    if failures:
        sys.exit("%d of %d cases failed" % (failures, len(case_list())))


if __name__ == "__main__":
    main()
