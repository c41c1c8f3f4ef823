#!/usr/bin/env bash
# Installer build time, side by side in one run: pellixc build of a project of 100 files of
# 1 MB, makensis packing the same files with compression off, and a plain cat of the files
# (the floor: reading them once and writing them once), all into the same directory. Each is run
# ROUNDS times in turn. Targets: pellixc <= 0.5 x makensis and <= 1.5 x cat.
#   bench/build_vs_nsis.sh [PELLIXC] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pellixc=${1:-$root/build/cli/pellixc}
rounds=${2:-5}
command -v makensis >/dev/null || { echo "makensis is missing (apt install nsis)" >&2; exit 1; }
[ -x "$pellixc" ] || { echo "no pellixc at $pellixc (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files" "$work/out"

# 100 files of 1 MB of varied bytes (incompressible enough that nobody gains by accident).
python3 - "$work/files" <<'PY'
import os, random, sys
rng = random.Random(1)
for i in range(100):
    with open(os.path.join(sys.argv[1], f"file{i:03}.bin"), "wb") as f:
        f.write(rng.randbytes(1 << 20))
PY

# The project: every file added into a directory, as a mod would.
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
files = sorted(os.listdir(os.path.join(work, "files")))
paths = [os.path.join(work, "files", f) for f in files]
code = [f'addFile dir rep "mods\\bench", {i}' for i in range(len(files))]
lines = ["# Pellix Project File", "# Saved by build_vs_nsis.sh", "#", "# Made with Pellix",
         "Benchmark", "Pellix", "(none)", ".files"] + paths + [".code"] + code + \
        ["", ".modinfo", "One hundred files of one megabyte.", "tamborix01"]
open(os.path.join(work, "bench.txt"), "w").write("".join(l + "\r\n" for l in lines))
with open(os.path.join(work, "bench.nsi"), "w") as f:
    f.write('OutFile "out/nsis.exe"\nSetCompress off\nRequestExecutionLevel user\n'
            'InstallDir "$TEMP\\bench"\nSection\nSetOutPath "$INSTDIR"\n')
    for p in paths:
        f.write(f'File "{p}"\n')
    f.write("SectionEnd\n")
PY
"$pellixc" project pack "$work/bench.txt" -o "$work/bench.tbx"

now() { date +%s.%N; }
# Each measure's times, one a line, in $work/NAME.times.
timed() {
    local name=$1 t0 t1
    shift
    t0=$(now); "$@" > /dev/null; t1=$(now)
    python3 -c "print($t1 - $t0)" >> "$work/$name.times"
}
cat "$work"/files/* > /dev/null # warm the page cache for everyone
# Each round, in turn: every tool into a fresh output (the old one removed beforehand, untimed),
# then cat and pellixc again over the output they just wrote, as an author's rebuild does (cat
# truncates and rewrites it, pellixc writes beside it and puts the new file in its place).
for r in $(seq "$rounds"); do
    rm -f "$work/out/cat.bin" "$work/out/pellix.exe" "$work/out/nsis.exe"
    timed cat sh -c 'cat "$0"/files/* > "$0/out/cat.bin"' "$work"
    timed pellixc "$pellixc" build "$work/bench.tbx" -o "$work/out/pellix.exe"
    (cd "$work" && timed nsis makensis -V1 bench.nsi)
    timed cat-over sh -c 'cat "$0"/files/* > "$0/out/cat.bin"' "$work"
    timed pellixc-over "$pellixc" build "$work/bench.tbx" -o "$work/out/pellix.exe"
done
size_pellixc=$(stat -c %s "$work/out/pellix.exe")
size_nsis=$(stat -c %s "$work/out/nsis.exe")

python3 - "$work" "$size_pellixc" "$size_nsis" "$rounds" <<'PY'
import statistics, sys
work, sp, sn, rounds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
t = {n: [float(x) for x in open(f"{work}/{n}.times").read().split()]
     for n in ("cat", "pellixc", "nsis", "cat-over", "pellixc-over")}
best = {n: min(v) for n, v in t.items()}
med = {n: statistics.median(v) for n, v in t.items()}
print(f"100 files of 1 MB, {rounds} alternating rounds (best / median)")
print(f"  pellixc build        {best['pellixc']:6.3f} / {med['pellixc']:6.3f} s   installer {sp:>11,} bytes")
print(f"  makensis (no compr.) {best['nsis']:6.3f} / {med['nsis']:6.3f} s   installer {sn:>11,} bytes")
print(f"  cat of the files     {best['cat']:6.3f} / {med['cat']:6.3f} s")
print(f"  over the previous output: pellixc {best['pellixc-over']:6.3f} / {med['pellixc-over']:6.3f} s, "
      f"cat {best['cat-over']:6.3f} / {med['cat-over']:6.3f} s")
print(f"  pellixc / makensis = {best['pellixc'] / best['nsis']:.2f} / {med['pellixc'] / med['nsis']:.2f}  (target <= 0.5)")
print(f"  pellixc / cat      = {best['pellixc'] / best['cat']:.2f} / {med['pellixc'] / med['cat']:.2f}  (target <= 1.5)")
print(f"  over the previous output: pellixc / cat = {best['pellixc-over'] / best['cat-over']:.2f} / "
      f"{med['pellixc-over'] / med['cat-over']:.2f}")
PY
