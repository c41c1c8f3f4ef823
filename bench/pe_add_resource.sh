#!/bin/sh
# Adding a 100 MB RT_RCDATA resource to a ~50 KB executable with `pellixc res add`, against a
# plain `cp` of the same 100 MB file; best of three runs each, printed as a ratio.
# usage: pe_add_resource.sh [PELLIXC] [MB]
set -e
PELLIXC=${1:-build/cli/pellixc}
MB=${2:-100}
CC=${PELLIX_MINGW_CC:-i686-w64-mingw32-gcc}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# A small program padded with initialised data to about 50 KB.
cat > "$WORK/small.c" <<'C'
static const char pad[34 * 1024] = {1};
int main(int argc, char **argv) { (void)argv; return pad[argc]; }
C
"$CC" -s -O1 -o "$WORK/small.exe" "$WORK/small.c"
head -c $((MB * 1024 * 1024)) /dev/urandom > "$WORK/data.bin"

now() { date +%s%N; }
best_cp=0
best_add=0
for run in 1 2 3; do
    rm -f "$WORK/copy.bin"
    t0=$(now); cp "$WORK/data.bin" "$WORK/copy.bin"; t1=$(now)
    cp "$WORK/small.exe" "$WORK/out.exe"
    t2=$(now); "$PELLIXC" res add "$WORK/out.exe" RT_RCDATA DATA03 "$WORK/data.bin"; t3=$(now)
    c=$((t1 - t0)); a=$((t3 - t2))
    if [ $best_cp -eq 0 ] || [ $c -lt $best_cp ]; then best_cp=$c; fi
    if [ $best_add -eq 0 ] || [ $a -lt $best_add ]; then best_add=$a; fi
done
"$PELLIXC" res list "$WORK/out.exe" | grep -q DATA03
echo "executable: $(stat -c %s "$WORK/small.exe") bytes, resource: $MB MB, output: $(stat -c %s "$WORK/out.exe") bytes"
awk -v c="$best_cp" -v a="$best_add" 'BEGIN {
    printf "cp:          %8.1f ms\n", c / 1e6
    printf "res add:     %8.1f ms\n", a / 1e6
    printf "ratio:       %8.2f x cp\n", a / c }'
