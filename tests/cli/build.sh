#!/bin/sh
# pellixc build and inspect as a user runs them: a chosen icon, missing project files, an
# output that cannot be written, a damaged installer.
set -eu
PELLIXC=$1
SRC=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }

python3 "$SRC/examples/make_example.py" project "$PELLIXC" > /dev/null

# A chosen icon of two images replaces the default one.
convert -size 32x32 xc:blue \( -size 16x16 xc:red \) two.ico
"$PELLIXC" build project/sunshine.tbx -o setup.exe --icon two.ico > out.txt || fail "build: $(cat out.txt)"
tail -n 1 out.txt | grep -qx "Compiled to: setup.exe" || fail "last line: $(tail -n 1 out.txt)"
"$PELLIXC" inspect setup.exe > inspect.txt || fail "inspect failed"
grep -q "Icon: MAINICON, language [0-9]*, 2 image(s)" inspect.txt || fail "icon: $(cat inspect.txt)"
grep -q "id 1: 16x16, 32 bpp" inspect.txt || fail "second icon image: $(cat inspect.txt)"

# Not an icon: refused with the dialog's words, nothing written.
printf 'hello' > not.ico
if "$PELLIXC" build project/sunshine.tbx -o other.exe --icon not.ico 2> err.txt; then fail "text file taken as icon"; fi
grep -q "Invalid file format. You can only load icons." err.txt || fail "icon message: $(cat err.txt)"
[ ! -e other.exe ] || fail "an installer was written with a bad icon"

# An output directory that does not exist: an error, no "Compilation done.".
if "$PELLIXC" build project/sunshine.tbx -o nowhere/setup.exe > out.txt 2> err.txt; then fail "unwritable output accepted"; fi
grep -q "Compilation done." out.txt && fail "reported done after a failed write"
grep -q "nowhere/setup.exe" err.txt || fail "write error: $(cat err.txt)"

# Every missing file is named, and the old installer stays as it was.
cp setup.exe before.exe
rm project/files/sunshine.dff project/files/readme_sunshine.txt
if "$PELLIXC" build project/sunshine.tbx -o setup.exe > out.txt 2> err.txt; then fail "missing files accepted"; fi
grep -q "files/sunshine.dff" err.txt && grep -q "files/readme_sunshine.txt" err.txt ||
    fail "missing files not both named: $(cat err.txt)"
cmp -s setup.exe before.exe || fail "the old installer was changed"

# A damaged package: one byte of the mod's files changed.
python3 - before.exe damaged.exe <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.find(b"DFF sunshine coupe")
data[at + 3] ^= 0x20
open(sys.argv[2], "wb").write(data)
PY
if "$PELLIXC" inspect damaged.exe > out.txt; then fail "damaged installer inspected as fine"; fi
grep -q "Integrity: mismatch" out.txt || fail "integrity: $(cat out.txt)"
if "$PELLIXC" inspect not.ico 2> err.txt; then fail "not an installer accepted"; fi
grep -q "pellixc: not.ico" err.txt || fail "message: $(cat err.txt)"
echo ok
