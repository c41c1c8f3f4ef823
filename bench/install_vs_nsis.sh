#!/bin/sh
# A silent install of 100 files of 1 MB under Wine: a Pellix installer against an NSIS installer
# (makensis, compression off) that makes the same copies. Rounds alternate between the two; the
# medians and their ratio are printed.
#   bench/install_vs_nsis.sh [BUILD_DIR] [ROUNDS]
# Needs wine, makensis and a native build (the runtime and make_test_installer).
set -eu
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-5}
runtime=$build/runtime/installer/win32/pellix-runtime.exe
maker=$build/tests/e2e/runtime/make_test_installer
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
work=$(mktemp -d /tmp/pellix-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir "$work/files"
for i in $(seq -w 1 100); do
    head -c 1048576 /dev/urandom > "$work/files/file$i.bin"
done

"$maker" "$runtime" "$work/pellix-setup.exe" --files "$work/files"
cat > "$work/bench.nsi" <<NSI
SetCompress off
Name "Bench"
OutFile "$work/nsis-setup.exe"
InstallDir "C:\\bench"
RequestExecutionLevel user
Page directory
Page instfiles
Section
  SetOutPath "\$INSTDIR\\bench"
  File "$work/files/*.bin"
SectionEnd
NSI
makensis -V1 "$work/bench.nsi"
ls -l "$work/pellix-setup.exe" "$work/nsis-setup.exe" | awk '{print "  " $5 " bytes  " $9}'

wineboot --init >/dev/null 2>&1 || true
now() { date +%s.%N; }
run() { # $1 installer, $2 target directory; prints seconds
    rm -rf "$2"
    mkdir -p "$2"
    printf 'MZ' > "$2/gta-vc.exe"
    dir=$(winepath -w "$2")
    t0=$(now)
    wine cmd /c "$1 /S /D=$dir" >/dev/null 2>&1 || { echo "install with $1 failed" >&2; exit 1; }
    t1=$(now)
    [ "$(ls "$2/bench" | wc -l)" = 100 ] || { echo "$1 did not install 100 files" >&2; exit 1; }
    echo "$t1 - $t0" | bc
}
median() { sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# A first run of each warms Wine and the page cache.
run "$(winepath -w "$work/pellix-setup.exe")" "$work/target" >/dev/null
run "$(winepath -w "$work/nsis-setup.exe")" "$work/target" >/dev/null
: > "$work/pellix.times"
: > "$work/nsis.times"
for r in $(seq "$rounds"); do
    run "$(winepath -w "$work/pellix-setup.exe")" "$work/target" >> "$work/pellix.times"
    run "$(winepath -w "$work/nsis-setup.exe")" "$work/target" >> "$work/nsis.times"
done
p=$(median < "$work/pellix.times")
n=$(median < "$work/nsis.times")
echo "silent install of 100 x 1 MB under Wine, median of $rounds rounds:"
echo "  pellix: ${p} s"
echo "  nsis:   ${n} s"
echo "  pellix / nsis = $(echo "scale=2; $p / $n" | bc)"
