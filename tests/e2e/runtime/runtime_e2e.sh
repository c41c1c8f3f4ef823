#!/bin/sh
# End-to-end tests of the installer runtime under Wine.
#   runtime_e2e.sh MODE RUNTIME.exe make_test_installer probe.exe WORKDIR [SCREENSHOT.png]
# MODE: silent, window, wrongdir, invalid, locked. WINEPREFIX and DISPLAY come from the caller.
# MODE pellixc runs "pellixc install" natively instead (PROBE is then the pellixc program).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 runtime=$2 maker=$3 probe=$4 work=$5 shot=${6:-}

rm -rf "$work"
mkdir -p "$work"
cd "$work"
game="$work/game dir"          # a space, so /D= must take the rest of the line
fail() { echo "FAIL: $*" >&2; exit 1; }

make_game() {
    mkdir -p "$game/data" "$game/models" "$game/mods"
    printf 'MZ' > "$game/gta-vc.exe"
    printf 'IDE DATA\\MAPS\\GENERIC.IDE\r\n' > "$game/data/default.dat"
    : > "$game/models/gta3.img"
    : > "$game/models/gta3.dir"
}

snapshot() { (cd "$game" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }

check_installed() {
    listing=$(cd "$game" && find . -type f -not -path "./pellix-mods/*" | sort | tr '\n' ' ')
    [ "$listing" = "./data/default.dat ./gta-vc.exe ./models/gta3.dir ./models/gta3.img ./mods/sunshine/readme.txt " ] ||
        fail "installed files: $listing"
    cmp "$work/payload/readme.txt" "$game/mods/sunshine/readme.txt" || fail "readme.txt differs"
    printf 'IDE DATA\\MAPS\\GENERIC.IDE\r\nIDE DATA\\MAPS\\SUNSHINE.IDE\r\n' > "$work/default.dat.expected"
    cmp "$work/default.dat.expected" "$game/data/default.dat" || fail "default.dat differs"
    python3 - "$game/models" "$work/payload/car.dff" <<'PY' || fail "gta3.img/.dir do not hold car.dff"
import struct, sys
d = open(sys.argv[1] + "/gta3.dir", "rb").read()
img = open(sys.argv[1] + "/gta3.img", "rb").read()
want = open(sys.argv[2], "rb").read()
assert len(d) == 32, len(d)
offset, sectors = struct.unpack_from("<II", d)
name = d[8:32].split(b"\0")[0]
assert name == b"car.dff", name
assert sectors == (len(want) + 2047) // 2048, sectors
assert img[offset * 2048: offset * 2048 + len(want)] == want
PY
}

. "$here/window.sh"

case $mode in
silent)
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    wine setup.exe /S "/D=$(winpath "$work")" && rc=0 || rc=$?
    [ $rc = 1 ] || fail "silent install into a directory without gta-vc.exe gave $rc, not 1"
    wine "$runtime" /S "/D=$(winpath "$game")" && rc=0 || rc=$?
    [ $rc = 2 ] || fail "silent install of the bare runtime gave $rc, not 2"
    # As typed at a prompt: the directory with its space, unquoted.
    wine cmd /c "setup.exe /S /D=$(winpath "$game")" && rc=0 || rc=$?
    [ $rc = 0 ] || fail "silent install gave $rc"
    check_installed
    ;;
window)
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    start_window setup.exe
    [ -n "$shot" ] && import -window "$win" "$shot"
    control 'Static|Sunshine Autos|1' | grep -q . || fail "mod name not shown"
    control 'Static|By Pellix Tests|1' | grep -q . || fail "author not shown"
    control 'Edit|A test mod.~~It installs two files.~~|1' | grep -q . || fail "description not shown"
    type_dir "$(winpath "$game")"
    press_install
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation done." ] || fail "after Install: '$box'"
    control 'Button|&Install|0' | grep -q . || fail "Install is still enabled after the installation"
    quit_window
    check_installed
    ;;
wrongdir)
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    before=$(snapshot)
    start_window setup.exe
    type_dir "$(winpath "$work")"
    press_install
    box=$(wine "$probe" msgbox 30 | tr -d '\r')
    [ "$box" = "Error|Wrong GTA directory." ] || fail "wrong directory gave '$box'"
    control 'Button|&Install|1' | grep -q . || fail "Install not enabled after a wrong directory"
    quit_window
    [ "$(snapshot)" = "$before" ] || fail "the game directory changed"
    ;;
invalid)
    start_window "$runtime"
    state=$(wine "$probe" state | tr -d '\r')
    printf '%s\n' "$state"
    for want in 'Button|&Install|0' 'Button|...|0' 'Button|&Quit|1' 'Edit|INVALID FORMAT|1' \
                'Edit||0' 'Static|Where is GTA VC installed?|0'; do
        echo "$state" | grep -qxF "$want" || fail "invalid-format state lacks '$want'"
    done
    [ "$(echo "$state" | grep -cxF 'Static||1')" = 2 ] || fail "name and author labels not emptied"
    quit_window
    ;;
locked)
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    # The game keeps its archive open while it runs.
    wine "$probe" hold "$(winpath "$game")\\models\\gta3.img" 120 > held.txt 2>/dev/null &
    holder=$!
    for i in $(seq 100); do grep -q held held.txt 2>/dev/null && break; sleep 0.2; done
    grep -q held held.txt || fail "could not hold the archive open"
    before=$(snapshot)
    wine setup.exe /S "/D=$(winpath "$game")" && rc=0 || rc=$?
    [ $rc = 3 ] || fail "silent install with the archive held open gave $rc, not 3"
    [ "$(snapshot)" = "$before" ] || fail "the failed silent install changed the game directory"
    start_window setup.exe
    type_dir "$(winpath "$game")"
    press_install
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    printf '%s\n' "$box"
    case $box in
    "Error|Installation failed. Nothing was changed.~~~~Command 3: 011 | models\\gta3.img | 0~"?*) ;;
    *) fail "failed install reported '$box'" ;;
    esac
    control 'Button|&Install|1' | grep -q . || fail "Install not enabled again after the failure"
    quit_window
    [ "$(snapshot)" = "$before" ] || fail "the failed install changed the game directory"
    kill "$holder" 2>/dev/null || true
    ;;
pellixc)
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    "$probe" install setup.exe "$work" 2>/dev/null && rc=0 || rc=$?
    [ $rc = 1 ] || fail "pellixc install into a directory without gta-vc.exe gave $rc, not 1"
    "$probe" install "$runtime" "$game" 2>/dev/null && rc=0 || rc=$?
    [ $rc = 2 ] || fail "pellixc install of the bare runtime gave $rc, not 2"
    "$probe" install setup.exe "$game" || fail "pellixc install failed"
    check_installed
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
