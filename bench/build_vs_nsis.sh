#!/usr/bin/env bash
# Installer build time, side by side in one run: pellixc build of a project of 100 files of
# 1 MB, makensis packing the same files with compression off, and a plain cat of the files
# (the floor: reading them once and writing them once). Each is run ROUNDS times in turn; the
# best time of each counts. Targets: pellixc <= 0.5 x makensis and <= 3 x cat.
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
best_pellixc=999 best_nsis=999 best_cat=999
min() { python3 -c "import sys; print(min(float(sys.argv[1]), float(sys.argv[2])))" "$1" "$2"; }
cat "$work"/files/* > /dev/null # warm the page cache for everyone
for r in $(seq "$rounds"); do
    t0=$(now); cat "$work"/files/* > "$work/out/cat.bin"; t1=$(now)
    best_cat=$(min "$best_cat" "$(python3 -c "print($t1 - $t0)")")
    rm -f "$work/out/cat.bin"

    t0=$(now); "$pellixc" build "$work/bench.tbx" -o "$work/out/pellix.exe" > /dev/null; t1=$(now)
    best_pellixc=$(min "$best_pellixc" "$(python3 -c "print($t1 - $t0)")")
    size_pellixc=$(stat -c %s "$work/out/pellix.exe")
    rm -f "$work/out/pellix.exe"

    (cd "$work" && t0=$(now) && makensis -V1 bench.nsi > /dev/null && t1=$(now) &&
        python3 -c "print($t1 - $t0)") > "$work/nsis.time"
    best_nsis=$(min "$best_nsis" "$(cat "$work/nsis.time")")
    size_nsis=$(stat -c %s "$work/out/nsis.exe")
    rm -f "$work/out/nsis.exe"
done

python3 - "$best_pellixc" "$best_nsis" "$best_cat" "$size_pellixc" "$size_nsis" "$rounds" <<'PY'
import sys
p, n, c = map(float, sys.argv[1:4])
sp, sn, rounds = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6]
print(f"100 files of 1 MB, best of {rounds} rounds each")
print(f"  pellixc build        {p:8.3f} s   installer {sp:>11,} bytes")
print(f"  makensis (no compr.) {n:8.3f} s   installer {sn:>11,} bytes")
print(f"  cat of the files     {c:8.3f} s")
print(f"  pellixc / makensis = {p / n:.2f}  (target <= 0.5)")
print(f"  pellixc / cat      = {p / c:.2f}  (target <= 3)")
PY
