#!/bin/sh
# Compressed installers against NSIS's solid LZMA (makensis, SetCompressor /SOLID lzma) and
# against `xz -9e` of a tar of the same files, on two sets: the mixed mod of about 50 MB
# (bench/mixed_set.py) and a car pack whose alike files repeat each other from more than 8 MB
# apart (bench/long_range_set.py). Installer size, build time, silent install time under Wine,
# and peak memory of the builder and of the installer. Rounds alternate between Pellix and NSIS;
# medians are printed. Goals: size <= 0.99 x NSIS's and <= 1.01 x xz's, build and install time
# each <= 0.6 x NSIS's; the installer's peak <= 64 MB, the builder's <= 256 MB.
#   bench/compress_vs_nsis.sh [BUILD_DIR] [ROUNDS] [SET...]     (SET: mixed, long; both by default)
# Needs wine, makensis, xz, tar, python3, /usr/bin/time and a native build (pellixc).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rounds=${2:-3}
[ $# -gt 2 ] && shift 2 || set -- mixed long
pellixc=$build/cli/pellixc
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
top=$(mktemp -d /tmp/pellix-bench.XXXXXX)
trap 'rm -rf "$top"' EXIT

for set in "$@"; do
work=$top/$set
mkdir -p "$work"
case $set in
    mixed) python3 "$here/mixed_set.py" "$work/files" ;;
    long) python3 "$here/long_range_set.py" "$work/files" ;;
    *) echo "unknown set $set (mixed or long)" >&2; exit 2 ;;
esac
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
files = sorted(os.listdir(os.path.join(work, "files")))
paths = [os.path.join(work, "files", f) for f in files]
code = ['createDir "bench"'] + [f'addFile dir rep "bench", {i}' for i in range(len(files))]
lines = ["# Pellix Project File", "# Saved by compress_vs_nsis.sh; compress the installer", "#",
         "# Made with Pellix, the Vice City mod installer maker",
         "Benchmark", "Pellix", "(none)", ".files"] + paths + [".code"] + code + \
        ["", ".modinfo", "A mixed mod.", "tamborix01"]
open(os.path.join(work, "bench.txt"), "w").write("".join(l + "\r\n" for l in lines))
with open(os.path.join(work, "bench.nsi"), "w") as f:
    f.write('SetCompressor /SOLID lzma\nName "Bench"\nOutFile "nsis-setup.exe"\n'
            'InstallDir "C:\\bench"\nRequestExecutionLevel user\nPage directory\nPage instfiles\n'
            'Section\nSetOutPath "$INSTDIR\\bench"\n')
    for p in paths:
        f.write(f'File "{p}"\n')
    f.write("SectionEnd\n")
PY
"$pellixc" project pack "$work/bench.txt" -o "$work/bench.tbx"
echo "$set set: $(ls "$work/files" | wc -l) files, $(cat "$work"/files/* | wc -c) bytes"
(cd "$work/files" && tar -cf "$work/files.tar" $(ls))
xz -9e -T1 -c "$work/files.tar" > "$work/files.tar.xz"

now() { date +%s.%N; }
median() { sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
timed() { # out-prefix command...: appends seconds to PREFIX.times and peak KB to PREFIX.peak
    prefix=$1
    shift
    t0=$(now)
    /usr/bin/time -f %M -o "$work/peak.txt" "$@" > "$work/out.txt" 2>&1 || { cat "$work/out.txt" >&2; printf 'failed: %s\n' "$*" >&2; exit 1; }
    t1=$(now)
    echo "$t1 - $t0" | bc >> "$prefix.times"
    cat "$work/peak.txt" >> "$prefix.peak"
}

cat "$work"/files/* > /dev/null
for r in $(seq "$rounds"); do
    timed "$work/build-pellix" "$pellixc" build "$work/bench.tbx" -o "$work/pellix-setup.exe"
    (cd "$work" && timed "$work/build-nsis" makensis -V1 bench.nsi)
done
grep "^Packed" "$work/out.txt" || "$pellixc" build "$work/bench.tbx" -o "$work/pellix-setup.exe" | grep "^Packed"

wineboot --init >/dev/null 2>&1 || true
install() { # prefix installer target
    rm -rf "$3"
    mkdir -p "$3"
    printf 'MZ' > "$3/gta-vc.exe"
    timed "$1" wine "$2" /S "/D=$(winepath -w "$3")"
    [ "$(ls "$3/bench" | wc -l)" = "$(ls "$work/files" | wc -l)" ] || { echo "$2 did not install every file" >&2; exit 1; }
}
# A first run of each warms Wine and the page cache.
install "$work/warm" "$work/pellix-setup.exe" "$work/target"
diff -r "$work/files" "$work/target/bench" || { echo "the Pellix installer's copies differ" >&2; exit 1; }
install "$work/warm" "$work/nsis-setup.exe" "$work/target"
for r in $(seq "$rounds"); do
    install "$work/install-pellix" "$work/pellix-setup.exe" "$work/target"
    install "$work/install-nsis" "$work/nsis-setup.exe" "$work/target"
done
rm -rf "$work/target"
mkdir -p "$work/game" && printf 'MZ' > "$work/game/gta-vc.exe"
timed "$work/native" "$pellixc" install "$work/pellix-setup.exe" "$work/game"

python3 - "$work" "$rounds" "$set" <<'PY'
import os, statistics, sys
work, rounds, name = sys.argv[1], sys.argv[2], sys.argv[3]
def read(name):
    return [float(x) for x in open(os.path.join(work, name)).read().split()]
med = lambda name: statistics.median(read(name))
sp, sn = os.path.getsize(f"{work}/pellix-setup.exe"), os.path.getsize(f"{work}/nsis-setup.exe")
sx = os.path.getsize(f"{work}/files.tar.xz")
bp, bn = med("build-pellix.times"), med("build-nsis.times")
ip, inn = med("install-pellix.times"), med("install-nsis.times")
print(f"{name} set, medians of {rounds} alternating rounds")
print(f"  installer size   pellix {sp:>12,} bytes   nsis {sn:>12,} bytes   ratio {sp / sn:.4f}  (goal <= 0.99)")
print(f"                   xz -9e of a tar {sx:>12,} bytes          ratio {sp / sx:.4f}  (goal <= 1.01)")
print(f"  build time       pellix {bp:>9.2f} s       nsis {bn:>9.2f} s       ratio {bp / bn:.2f}    (goal <= 0.6)")
print(f"  install (Wine)   pellix {ip:>9.2f} s       nsis {inn:>9.2f} s       ratio {ip / inn:.2f}    (goal <= 0.6)")
print(f"  peak memory      builder {max(read('build-pellix.peak')) / 1024:.0f} MB (goal <= 256), "
      f"makensis {max(read('build-nsis.peak')) / 1024:.0f} MB")
print(f"                   installer under Wine {max(read('install-pellix.peak')) / 1024:.0f} MB (goal <= 64), "
      f"nsis {max(read('install-nsis.peak')) / 1024:.0f} MB, pellixc install {max(read('native.peak')) / 1024:.0f} MB")
PY
done
