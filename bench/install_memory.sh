#!/usr/bin/env bash
# Peak memory of installers under Wine (maximum resident set size, as /usr/bin/time -v reports
# it), side by side in one run: silent installs of 100 files of 1 MB by a Pellix installer that
# pellixc builds and by an NSIS installer of the same files (makensis, compression off), and of the
# largest project that keeps the classic package form (contents of kMaxResourceContents). Rounds
# alternate; the highest peak of each counts. Goal: every Pellix peak <= 64 MB.
#   bench/install_memory.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-3}
pellixc=$build/cli/pellixc
[ -x "$pellixc" ] || { echo "no pellixc in $build (build it first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt install time)" >&2; exit 1; }
command -v makensis > /dev/null || { echo "makensis is missing (apt install nsis)" >&2; exit 1; }
command -v wine > /dev/null || { echo "wine is missing" >&2; exit 1; }
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
work=$(mktemp -d "${TMPDIR:-/tmp}/pellix-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The line between the two package forms, as the builder draws it.
line=$(sed -nE 's/.*kMaxResourceContents = std::uint64_t\(([0-9]+)\) << ([0-9]+);.*/\1 \2/p' \
    "$(dirname "$0")/../common/Package.h" | awk '{print $1 * 2 ^ $2}')

# Varied bytes: 100 files of 1 MB, and files of 1 MB (the last one shorter) filling the line.
python3 - "$work" "$line" <<'PY'
import os, random, sys
work, line = sys.argv[1], int(sys.argv[2])
rng = random.Random(1)
def project(name, files):
    os.makedirs(os.path.join(work, name))
    paths = []
    for i, size in enumerate(files):
        p = os.path.join(work, name, f"file{i:03}.bin")
        open(p, "wb").write(rng.randbytes(size))
        paths.append(p)
    # The directory first: a file into a missing one fails its command.
    code = ['createDir "bench\\\\"'] + \
        [f'addFile dir rep "bench\\\\", {i}' for i in range(len(paths))]
    lines = ["# Pellix Project File", "# Saved by install_memory.sh", "#", "# Made with Pellix",
             "Benchmark", "Pellix", "(none)", ".files"] + paths + [".code"] + code + \
            ["", ".modinfo", "Benchmark payload.", "tamborix01"]
    open(os.path.join(work, name + ".txt"), "w").write("".join(l + "\r\n" for l in lines))
    with open(os.path.join(work, name + ".nsi"), "w") as f:
        f.write(f'SetCompress off\nName "Bench"\nOutFile "{work}/{name}-nsis.exe"\n'
                'InstallDir "C:\\bench"\nRequestExecutionLevel user\nSection\n'
                '  SetOutPath "$INSTDIR\\bench"\n')
        for p in paths:
            f.write(f'  File "{p}"\n')
        f.write("SectionEnd\n")
project("small", [1 << 20] * 100)
project("line", [1 << 20] * (line >> 20) + ([line % (1 << 20)] if line % (1 << 20) else []))
PY
for p in small line; do
    "$pellixc" project pack "$work/$p.txt" -o "$work/$p.tbx"
    "$pellixc" build "$work/$p.tbx" -o "$work/$p-pellix.exe" > /dev/null
    makensis -V1 "$work/$p.nsi"
done
form() { "$pellixc" inspect "$1" | grep -q "^Form: *2" && echo second || echo first; }

wineboot --init > /dev/null 2>&1 || true
peak() { # $1 installer; prints the peak in KB
    rm -rf "$work/game" && mkdir -p "$work/game" && printf 'MZ' > "$work/game/gta-vc.exe"
    /usr/bin/time -v -o "$work/time.out" wine "$1" /S "/D=$(winepath -w "$work/game")" \
        > /dev/null 2>&1 || { echo "install with $1 failed" >&2; exit 1; }
    ls "$work/game/bench" | wc -l | grep -qv '^0$' || { echo "$1 installed nothing" >&2; exit 1; }
    sed -nE 's/.*Maximum resident set size \(kbytes\): ([0-9]+)/\1/p' "$work/time.out"
}
max() { python3 -c "import sys; print(max(int(x) for x in sys.argv[1:]))" "$@"; }
declare -a ps pn pl ln
for r in $(seq "$rounds"); do
    ps+=("$(peak "$work/small-pellix.exe")"); pn+=("$(peak "$work/small-nsis.exe")")
    pl+=("$(peak "$work/line-pellix.exe")"); ln+=("$(peak "$work/line-nsis.exe")")
done
mb() { python3 -c "print(f'{int(\"$1\") / 1024:6.1f}')"; }
echo "peak memory of silent installs under Wine, highest of $rounds rounds each:"
echo "  100 x 1 MB, pellix ($(form "$work/small-pellix.exe") form): $(mb "$(max "${ps[@]}")") MB"
echo "  100 x 1 MB, nsis:                $(mb "$(max "${pn[@]}")") MB"
echo "  $((line >> 20)) MB at the line, pellix ($(form "$work/line-pellix.exe") form): $(mb "$(max "${pl[@]}")") MB"
echo "  $((line >> 20)) MB at the line, nsis:                $(mb "$(max "${ln[@]}")") MB"
echo "  goal: every pellix peak <= 64 MB"
