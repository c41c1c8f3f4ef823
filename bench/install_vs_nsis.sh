#!/bin/sh
# A silent install of 100 files of 1 MB under Wine: a Pellix installer that pellixc builds (the
# package form it picks for 100 MB) against an NSIS installer (makensis, compression off) that
# makes the same copies. Rounds alternate between the two; the medians and their ratio are
# printed, with the time of a run that does nothing (Wine's own start, the floor of both).
#   bench/install_vs_nsis.sh [BUILD_DIR] [ROUNDS]
# Both installers are started by wine directly: a cmd in between would add its own start to both
# sides and hide part of the difference between the installers' work.
# Needs wine, makensis, python3 and a native build (pellixc).
set -eu
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-5}
pellixc=$build/cli/pellixc
[ -x "$pellixc" ] || { echo "no pellixc in $build (build it first)" >&2; exit 1; }
command -v makensis > /dev/null || { echo "makensis is missing (apt install nsis)" >&2; exit 1; }
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
work=$(mktemp -d "${TMPDIR:-/tmp}/pellix-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
os.makedirs(os.path.join(work, "files"))
paths = []
for i in range(1, 101):
    p = os.path.join(work, "files", f"file{i:03}.bin")
    open(p, "wb").write(os.urandom(1 << 20))
    paths.append(p)
# The directory first: a file into a missing one fails its command.
code = ['createDir "bench\\\\"'] + [f'addFile dir rep "bench\\\\", {i}' for i in range(len(paths))]
lines = ["# Pellix Project File", "# Saved by install_vs_nsis.sh", "#", "# Made with Pellix",
         "Benchmark", "Pellix", "(none)", ".files"] + paths + [".code"] + code + \
        ["", ".modinfo", "One hundred files of one megabyte.", "tamborix01"]
open(os.path.join(work, "bench.txt"), "w").write("".join(l + "\r\n" for l in lines))
with open(os.path.join(work, "bench.nsi"), "w") as f:
    f.write(f'SetCompress off\nName "Bench"\nOutFile "{work}/nsis-setup.exe"\n'
            'InstallDir "C:\\bench"\nRequestExecutionLevel user\nSection\n'
            '  SetOutPath "$INSTDIR\\bench"\n')
    for p in paths:
        f.write(f'  File "{p}"\n')
    f.write("SectionEnd\n")
PY
"$pellixc" project pack "$work/bench.txt" -o "$work/bench.tbx"
"$pellixc" build "$work/bench.tbx" -o "$work/pellix-setup.exe" > /dev/null
makensis -V1 "$work/bench.nsi"
form=$("$pellixc" inspect "$work/pellix-setup.exe" | sed -n 's/^Form: *//p')
ls -l "$work/pellix-setup.exe" "$work/nsis-setup.exe" | awk '{print "  " $5 " bytes  " $9}'

wineboot --init > /dev/null 2>&1 || true
# The files just made go to the disk now, as a downloaded installer's would have long before it
# runs: their write-back would otherwise queue before the flushes of the first rounds.
sync
now() { date +%s.%N; }
run() { # $1 installer, $2 target directory, $3 files it must leave; prints seconds
    rm -rf "$2"
    mkdir -p "$2"
    printf 'MZ' > "$2/gta-vc.exe"
    dir=$(winepath -w "$2") # a Wine process of its own: not timed
    t0=$(now)
    wine "$1" /S "/D=$dir" > /dev/null 2>&1 || [ "$3" = 0 ] ||
        { echo "install with $1 failed" >&2; exit 1; }
    t1=$(now)
    [ "$(ls "$2/bench" 2> /dev/null | wc -l)" = "$3" ] || { echo "$1 did not install $3 files" >&2; exit 1; }
    echo "$t1 - $t0" | bc
}
median() { sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# A first run of each warms Wine and the page cache. The empty run starts the runtime alone,
# which finds no package and ends at once.
run "$work/pellix-setup.exe" "$work/target" 100 > /dev/null
run "$work/nsis-setup.exe" "$work/target" 100 > /dev/null
cp "$build/runtime/installer/win32/pellix-runtime.exe" "$work/empty.exe"
: > "$work/pellix.times"
: > "$work/nsis.times"
: > "$work/empty.times"
for r in $(seq "$rounds"); do
    run "$work/pellix-setup.exe" "$work/target" 100 >> "$work/pellix.times"
    run "$work/nsis-setup.exe" "$work/target" 100 >> "$work/nsis.times"
    run "$work/empty.exe" "$work/target" 0 >> "$work/empty.times"
done
p=$(median < "$work/pellix.times")
n=$(median < "$work/nsis.times")
e=$(median < "$work/empty.times")
echo "silent install of 100 x 1 MB under Wine, median of $rounds rounds (load $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "  pellix (form $form): ${p} s"
echo "  nsis:   ${n} s"
echo "  a run that does nothing: ${e} s"
echo "  pellix / nsis = $(echo "scale=2; $p / $n" | bc)  (goal <= 0.6)"
