#!/bin/sh
# pellixc compile: readable and raw forms of the bundled example script.
set -eu
PELLIXC=$1
SCRIPT=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$PELLIXC" compile "$SCRIPT" > readable.txt
head -n 2 readable.txt > first.txt
printf '4 | mods\\sunshine\\\n011 | models\\gta3.img | 0\n' > want.txt
cmp first.txt want.txt || fail "readable form: $(cat readable.txt)"

"$PELLIXC" compile --raw "$SCRIPT" > raw.bin
printf '4\010mods\\sunshine\\\n' > want_raw.bin
head -c "$(wc -c < want_raw.bin)" raw.bin > first_raw.bin
cmp first_raw.bin want_raw.bin || fail "raw form"
[ "$(wc -l < raw.bin)" = "$(wc -l < readable.txt)" ] || fail "raw and readable line counts differ"

if "$PELLIXC" compile nowhere.txt 2> err.txt; then fail "missing script accepted"; fi
grep -q "pellixc: nowhere.txt" err.txt || fail "message: $(cat err.txt)"
if "$PELLIXC" compile 2> /dev/null; then fail "no argument accepted"; fi
echo ok
