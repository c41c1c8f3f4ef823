#!/bin/sh
# Adds 200 files of 1 MB, one addFile command each, into an archive of 6,000 entries (a sparse
# image file of about 1.2 GB that takes little disk), and writes the same 200 MB with cat, one
# file at a time. Also times `pellixc img add`, one process per file. Every side ends with sync.
# Runs ROUNDS rounds (default 3) and prints each round and the median ratios to cat.
#
#   bench/img_add.sh BUILD_DIR [ROUNDS]
# BUILD_DIR is a build configured with -DPELLIX_BENCH=ON (img_add_driver and pellixc built).
set -eu
build=${1:?usage: img_add.sh BUILD_DIR [ROUNDS]}
rounds=${2:-3}
driver=$build/bench/img_add_driver
pellixc=$build/cli/pellixc
count=200
size=1048576
work=$(mktemp -d "${TMPDIR:-/tmp}/pellix-img-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# archive DIR: 6,000 entries of 100 sectors each; the image is made sparse with truncate.
archive() {
    mkdir -p "$1"
    python3 - "$1/gta3" <<'PY'
import struct, sys
base = sys.argv[1]
with open(base + ".dir", "wb") as f:
    for i in range(6000):
        f.write(struct.pack("<II24s", i * 100, 100, b"entry%05d.dff" % i))
with open(base + ".img", "wb") as f:
    f.truncate(6000 * 100 * 2048)
PY
}

# The same bytes as files, for cat and for pellixc img add.
python3 - "$work/src" $count $size <<'PY'
import os, sys
out, count, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(out, exist_ok=True)
for i in range(count):
    with open(os.path.join(out, "bench%d.dff" % i), "wb") as f:
        f.write(os.urandom(size))
PY

now() { date +%s.%N; }
ratios_exec=""
ratios_cli=""
round=1
while [ $round -le "$rounds" ]; do
    rm -rf "$work/game" "$work/cli" "$work/cat"
    archive "$work/game/models"
    archive "$work/cli"
    mkdir -p "$work/cat"
    sync

    t0=$(now)
    "$driver" "$work/game" $count $size >/dev/null
    sync
    t1=$(now)
    exec_time=$(echo "$t1 - $t0" | bc -l)

    t0=$(now)
    for f in "$work"/src/*.dff; do cat "$f" >>"$work/cat/all.bin"; done
    sync
    t1=$(now)
    cat_time=$(echo "$t1 - $t0" | bc -l)

    t0=$(now)
    for f in "$work"/src/*.dff; do "$pellixc" img add "$work/cli/gta3.img" "$f"; done
    sync
    t1=$(now)
    cli_time=$(echo "$t1 - $t0" | bc -l)

    entries=$(($(stat -c %s "$work/game/models/gta3.dir") / 32))
    r_exec=$(echo "$exec_time / $cat_time" | bc -l)
    r_cli=$(echo "$cli_time / $cat_time" | bc -l)
    printf 'round %d: executor %.3f s, pellixc img add %.3f s, cat %.3f s; ratios %.2f, %.2f (%d entries, %s blocks on disk)\n' \
        $round "$exec_time" "$cli_time" "$cat_time" "$r_exec" "$r_cli" $entries \
        "$(stat -c %b "$work/game/models/gta3.img")"
    ratios_exec="$ratios_exec $r_exec"
    ratios_cli="$ratios_cli $r_cli"
    round=$((round + 1))
done

median() { printf '%s\n' $1 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf 'median ratio, executor (%d addFile lines) / cat:       %.2f\n' $count "$(median "$ratios_exec")"
printf 'median ratio, pellixc img add (%d processes) / cat:    %.2f\n' $count "$(median "$ratios_cli")"
