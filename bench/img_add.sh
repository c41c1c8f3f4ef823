#!/bin/sh
# Adds 200 files of 1 MB, one addFile command each, into an archive of 6,000 entries (a sparse
# image file of about 1.2 GB that takes little disk), and writes the same 200 MB with cat, one
# file at a time. Prints both times and their ratio. Each side ends with sync.
#
#   bench/img_add.sh BUILD_DIR [WORK_DIR]
# BUILD_DIR is a build with -DPELLIX_BENCH=ON (img_add_driver and pellixc built).
set -eu
build=${1:?usage: img_add.sh BUILD_DIR [WORK_DIR]}
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/pellix-img-bench.XXXXXX")}
driver=$build/bench/img_add_driver
pellixc=$build/cli/pellixc
count=200
size=1048576

mkdir -p "$work/game/models" "$work/cat"
# 6,000 entries of 100 sectors each; the image is made sparse with truncate.
python3 - "$work/game/models/gta3" <<'PY'
import struct, sys
base = sys.argv[1]
with open(base + ".dir", "wb") as f:
    for i in range(6000):
        f.write(struct.pack("<II24s", i * 100, 100, b"entry%05d.dff" % i))
with open(base + ".img", "wb") as f:
    f.truncate(6000 * 100 * 2048)
PY

now() { date +%s.%N; }

executor=$("$driver" "$work/game" $count $size)
t0=$(now); sync; t1=$(now)
executor=$(echo "$executor + $t1 - $t0" | bc -l)

# The same bytes as files for cat (and for pellixc img add).
python3 - "$work/src" $count $size <<'PY'
import os, sys
out, count, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(out, exist_ok=True)
for i in range(count):
    with open(os.path.join(out, "bench%d.dff" % i), "wb") as f:
        f.write(os.urandom(size))
PY
sync
t0=$(now)
for f in "$work"/src/*.dff; do cat "$f" >> "$work/cat/all.bin"; done
sync
t1=$(now)
catTime=$(echo "$t1 - $t0" | bc -l)

# pellixc img add, one process per file, on a fresh copy of the directory (image stays sparse).
mkdir -p "$work/cli"
head -c $((6000 * 32)) "$work/game/models/gta3.dir" > "$work/cli/gta3.dir"
truncate -s $((6000 * 100 * 2048)) "$work/cli/gta3.img"
t0=$(now)
for f in "$work"/src/*.dff; do "$pellixc" img add "$work/cli/gta3.img" "$f"; done
sync
t1=$(now)
cliTime=$(echo "$t1 - $t0" | bc -l)

entries=$(( $(stat -c %s "$work/game/models/gta3.dir") / 32 ))
printf 'entries after: %d (executor), image %s bytes, %s blocks on disk\n' "$entries" \
    "$(stat -c %s "$work/game/models/gta3.img")" "$(stat -c %b "$work/game/models/gta3.img")"
printf 'executor, %d addFile lines:       %.3f s\n' $count "$executor"
printf 'pellixc img add, %d processes:    %.3f s\n' $count "$cliTime"
printf 'cat, %d files appended:           %.3f s\n' $count "$catTime"
printf 'ratio executor / cat:             %.2f\n' "$(echo "$executor / $catTime" | bc -l)"
printf 'ratio pellixc img add / cat:      %.2f\n' "$(echo "$cliTime / $catTime" | bc -l)"
[ -n "${2:-}" ] || rm -rf "$work"
