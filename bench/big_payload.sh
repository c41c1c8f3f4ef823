#!/usr/bin/env bash
# Big payloads, side by side in one run: time and peak memory (maximum resident set size, as
# /usr/bin/time -v reports it) of
#   1. pellixc build of 100 files of 1 MB, against cat of the same files;
#   2. pellixc build of one 2 GB file, against cp of that file;
#   3. pellixc install of that installer into a directory, against cp;
#   4. the installer itself under Wine (silent mode) installing the 2 GB file, when Wine is there.
# Each timed command runs ROUNDS times in turn with its peer; the best time of each counts.
# Goals: build <= 1.5 x cat and <= 1.5 x cp, every peak <= 64 MB.
#   bench/big_payload.sh [BUILD_DIR] [ROUNDS]
# Writes about 8 GB under TMPDIR (default /tmp) and removes it again.
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-3}
pellixc=$build/cli/pellixc
[ -x "$pellixc" ] || { echo "no pellixc in $build (build it first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt install time)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pellix-big.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/small" "$work/big" "$work/out"

# Varied bytes, so that no copy gains from holes or compression.
python3 - "$work" <<'PY'
import os, random, sys
work = sys.argv[1]
rng = random.Random(1)
for i in range(100):
    with open(os.path.join(work, "small", f"file{i:03}.bin"), "wb") as f:
        f.write(rng.randbytes(1 << 20))
block = rng.randbytes(1 << 20)
with open(os.path.join(work, "big", "radio.adf"), "wb") as f:
    for i in range(2000 * 1000 * 1000 // len(block)):
        f.write(block[i % 997:] + block[:i % 997])
    f.write(block[: 2000 * 1000 * 1000 % len(block)])
def project(name, paths):
    code = [f'addFile dir rep "mods\\\\", {i}' for i in range(len(paths))]
    lines = ["# Pellix Project File", "# Saved by big_payload.sh", "#", "# Made with Pellix",
             "Benchmark", "Pellix", "(none)", ".files"] + paths + [".code"] + code + \
            ["", ".modinfo", "Benchmark payload.", "tamborix01"]
    open(os.path.join(work, name), "w").write("".join(l + "\r\n" for l in lines))
small = sorted(os.listdir(os.path.join(work, "small")))
project("small.txt", [os.path.join(work, "small", f) for f in small])
project("big.txt", [os.path.join(work, "big", "radio.adf")])
PY
"$pellixc" project pack "$work/small.txt" -o "$work/small.tbx"
"$pellixc" project pack "$work/big.txt" -o "$work/big.tbx"

# Runs a command; prints "seconds peak_kb".
measure() {
    /usr/bin/time -f "%e %M" -o "$work/time.out" "$@" > /dev/null 2> "$work/err.out" ||
        { cat "$work/err.out" >&2; echo "failed: $*" >&2; exit 1; }
    cat "$work/time.out"
}
now() { date +%s.%N; }
# Wall time of a shell command line, more precise than /usr/bin/time's hundredths.
clock() { local t0 t1; t0=$(now); sh -c "$1" > /dev/null; t1=$(now); python3 -c "print($t1 - $t0)"; }
best() { python3 -c "import sys; print(min(float(x) for x in sys.argv[1:]))" "$@"; }
peak() { python3 -c "import sys; print(max(int(x) for x in sys.argv[1:]))" "$@"; }

cat "$work"/small/* "$work/big/radio.adf" > /dev/null # the page cache, warm for everyone
declare -a t_sb t_cat t_bb t_cp t_in t_cpi m_sb m_bb m_in
for r in $(seq "$rounds"); do
    t_cat+=("$(clock "cat '$work'/small/* > '$work/out/cat.bin'")"); rm -f "$work/out/cat.bin"
    read -r _ kb < <(measure "$pellixc" build "$work/small.tbx" -o "$work/out/small.exe")
    m_sb+=("$kb"); rm -f "$work/out/small.exe"
    t_sb+=("$(clock "'$pellixc' build '$work/small.tbx' -o '$work/out/small.exe'")")

    t_cp+=("$(clock "cp '$work/big/radio.adf' '$work/out/cp.bin'")"); rm -f "$work/out/cp.bin"
    rm -f "$work/out/big.exe"
    read -r _ kb < <(measure "$pellixc" build "$work/big.tbx" -o "$work/out/big.exe")
    m_bb+=("$kb"); rm -f "$work/out/big.exe"
    t_bb+=("$(clock "'$pellixc' build '$work/big.tbx' -o '$work/out/big.exe'")")

    rm -rf "$work/game" && mkdir -p "$work/game/mods" && : > "$work/game/gta-vc.exe"
    t_cpi+=("$(clock "cp '$work/big/radio.adf' '$work/game/mods/cp.adf'")"); rm -f "$work/game/mods/cp.adf"
    t_in+=("$(clock "'$pellixc' install '$work/out/big.exe' '$work/game'")")
    rm -rf "$work/game" && mkdir -p "$work/game/mods" && : > "$work/game/gta-vc.exe"
    read -r _ kb < <(measure "$pellixc" install "$work/out/big.exe" "$work/game")
    m_in+=("$kb")
    cmp -s "$work/big/radio.adf" "$work/game/mods/radio.adf" || { echo "pellixc install: wrong bytes" >&2; exit 1; }
    rm -rf "$work/game"
done

wine_line="  (Wine not found: the installer's own peak is not measured)"
if command -v wine > /dev/null && command -v winepath > /dev/null; then
    export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
    wineboot --init > /dev/null 2>&1 || true
    mkdir -p "$work/game/mods" && : > "$work/game/gta-vc.exe"
    read -r secs kb < <(measure wine "$work/out/big.exe" /S "/D=$(winepath -w "$work/game")")
    cmp -s "$work/big/radio.adf" "$work/game/mods/radio.adf" || { echo "installer under Wine: wrong bytes" >&2; exit 1; }
    wine_line=$(printf "  installer under Wine, silent, 2 GB: %7.2f s   peak %6d KB" "$secs" "$kb")
fi

python3 - "$rounds" "$(best "${t_sb[@]}")" "$(best "${t_cat[@]}")" "$(best "${t_bb[@]}")" \
    "$(best "${t_cp[@]}")" "$(best "${t_in[@]}")" "$(best "${t_cpi[@]}")" \
    "$(peak "${m_sb[@]}")" "$(peak "${m_bb[@]}")" "$(peak "${m_in[@]}")" <<'PY'
import sys
r = sys.argv[1]
sb, cat, bb, cp, inst, cpi = map(float, sys.argv[2:8])
msb, mbb, minst = map(int, sys.argv[8:11])
print(f"big payloads, best of {r} rounds each (peak = maximum resident set size)")
print(f"  pellixc build, 100 x 1 MB   {sb:7.3f} s   peak {msb:6d} KB")
print(f"  cat of the same files       {cat:7.3f} s")
print(f"  pellixc build, one 2 GB     {bb:7.3f} s   peak {mbb:6d} KB")
print(f"  cp of the same file         {cp:7.3f} s")
print(f"  pellixc install, 2 GB       {inst:7.3f} s   peak {minst:6d} KB")
print(f"  cp into the game directory  {cpi:7.3f} s")
print(f"  build 100 x 1 MB / cat  = {sb / cat:.2f}  (goal <= 1.5)")
print(f"  build 2 GB / cp         = {bb / cp:.2f}  (goal <= 1.5)")
print(f"  install 2 GB / cp       = {inst / cpi:.2f}")
print(f"  peaks: build {max(msb, mbb) / 1024:.1f} MB, install {minst / 1024:.1f} MB  (goal <= 64 MB)")
PY
echo "$wine_line"
