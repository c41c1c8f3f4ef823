#!/usr/bin/env bash
# Two mods on the same archive and text files, installed one after the other and taken out again
# in both orders. After the first removal the game must be as if only the other mod had been
# installed; after the second, byte for byte as it was.
#   two_mods_e2e.sh MODE PELLIXC IMGTOOL WORKDIR [probe.exe]
# MODE native: pellixc installs and removes. MODE wine: the installers do, silently (/S and
# /S /uninstall). MODE window: the installer's window asks what to do with an installed mod.
# For wine and window, WINEPREFIX and DISPLAY come from the caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 pellixc=$2 imgtool=$3 work=$4 probe=${5:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/files"
cd "$work"
game="$work/game dir"

# Text lines end in CR LF, as the game's own files do.
lines() { for l in "$@"; do printf '%s\r\n' "$l"; done; }
blob() { python3 -c "import sys; sys.stdout.buffer.write(bytes((i * $2 + 1) & 255 for i in range($3)))" > "$1"; }

make_game() {
    rm -rf "$game"
    mkdir -p "$game/data" "$game/models"
    printf 'MZ' > "$game/gta-vc.exe"
    lines '# IDE files' 'IDE DATA\MAPS\GENERIC.IDE' 'IDE DATA\MAPS\OLD.IDE' 'IMG MODELS\GTA3.IMG' \
        '# end' > "$game/data/default.dat"
    lines 'LANDSTAL 1700.0' 'IDAHO 1600.0' 'STINGER 1400.0' > "$game/data/handling.cfg"
    lines 'old colours' > "$game/data/carcols.dat"
    lines 'an old mod' > "$game/data/oldmod.txt"
    mkdir -p orig
    for e in a.dff:3:5000 b.dff:5:2048 c.dff:7:3000 d.txd:11:9000 e.dff:13:100; do
        blob "orig/${e%%:*}" "$(echo "$e" | cut -d: -f2)" "${e##*:}"
    done
    (cd orig && python3 "$imgtool" create "$game/models/gta3.img" a.dff b.dff c.dff d.txd e.dff)
}

# A project built by pellixc: NAME, then the script, its files listed after "--".
make_mod() {
    name=$1 out=$2
    shift 2
    code=
    while [ "$1" != -- ]; do code="$code$1
"; shift; done
    shift
    {
        lines '# Pellix Project File' '# Saved by two_mods_e2e.sh' '#' '# test' "$name" 'Pellix Tests' "$work/title.bmp"
        lines .files
        for f in "$@"; do lines "$work/files/$f"; done
        lines .code
        printf '%s' "$code" | sed 's/$/\r/'
        lines .modinfo "$name, a test mod." tamborix01
    } > "$out.txt"
    "$pellixc" project pack "$out.txt" -o "$out.tbx"
    "$pellixc" build "$out.tbx" -o "$out.exe" > /dev/null
}

# A 314 x 71 title, one colour.
python3 -c "
import struct, sys
px = bytes([40, 120, 200]) * 314 + bytes(2)
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHIIiiHHIIiiII', 54 + len(px) * 71, 0, 0, 54, 40, 314, 71,
                        1, 24, 0, len(px) * 71, 2835, 2835, 0, 0) + px * 71)" > title.bmp
blob files/alpha.txt 3 100
lines 'new colours' > files/carcols.dat
blob files/a.dff 17 7000       # bigger than the entry it replaces: it moves to the end
blob files/c.dff 19 1000
blob files/bravo.dff 23 4096
make_mod Alpha alpha \
    'createDir "mods\"' \
    'createDir "mods\alpha\"' \
    'addFile dir rep "mods\alpha", 0' \
    'addFile dir rep "data", 1' \
    'addFile img rep "models\gta3.img", 2' \
    'delFile img "models\gta3.img", "b.dff"' \
    'delFile dir "data", "oldmod.txt"' \
    'addText end "data\default.dat", "IDE DATA\MAPS\ALPHA.IDE"' \
    'addText findt "data\default.dat", "IMG MODELS\ALPHA.IMG", "IMG MODELS\GTA3.IMG"' \
    'delText find "data\default.dat", "IDE DATA\MAPS\OLD.IDE"' \
    'delText index "data\handling.cfg", 1' \
    -- alpha.txt carcols.dat a.dff
make_mod Bravo bravo \
    'addFile img rep "models\gta3.img", 0' \
    'addFile img nrep "models\gta3.img", 1' \
    'addText top "data\default.dat", "# Bravo"' \
    'addText end "data\default.dat", "IDE DATA\MAPS\BRAVO.IDE"' \
    'addText end "data\handling.cfg", "BRAVO 1500.0"' \
    -- c.dff bravo.dff

. "$here/window.sh"
install() {
    case $mode in
    native) "$pellixc" install "$1.exe" "$game" > /dev/null ;;
    *) wine "$1.exe" /S "/D=$(winpath "$game")" ;;
    esac || fail "installing $1 failed"
}
remove() {
    case $mode in
    native) "$pellixc" uninstall "$game" "$2" > /dev/null ;;
    *) wine "$1.exe" /S /uninstall "/D=$(winpath "$game")" ;;
    esac || fail "removing $1 failed"
}

# Everything the player sees, Pellix's own files left out; archives as their entries in
# directory order with their bytes, wherever they lie in the image.
state() {
    (cd "$game" && find . -not -name 'pellix*' -not -path './pellix*' | sort &&
        find . -type f -not -path './pellix*' -not -name '*.img' -not -name '*.dir' | sort |
        xargs -d '\n' md5sum)
    python3 - "$game/models/gta3.img" "$imgtool" <<'PY'
import hashlib, importlib.util, sys
found = importlib.util.spec_from_file_location("imgtool", sys.argv[2])
img = importlib.util.module_from_spec(found)
found.loader.exec_module(img)
for e in img.read_entries(sys.argv[1]):
    print(e[2].decode(), e[1], hashlib.md5(img.read_data(sys.argv[1], e)).hexdigest())
PY
}
# The whole tree byte for byte, our files included: after the last removal nothing may be left.
snapshot() { (cd "$game" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }

# What each mod alone leaves behind, as the reference for the removals.
make_game
original=$(snapshot)
install alpha
only_alpha=$(state)
make_game
install bravo
only_bravo=$(state)
[ "$only_alpha" != "$only_bravo" ] || fail "the two mods change nothing"

case $mode in
native | wine)
    for order in "alpha bravo" "bravo alpha"; do
        set -- $order
        make_game
        install alpha
        install bravo
        if [ "$mode" = native ]; then
            listing=$("$pellixc" mods "$game" | cut -f1 | tr '\n' ' ')
            [ "$listing" = "Alpha Bravo " ] || fail "pellixc mods lists '$listing'"
        fi
        first=$(echo "$1" | sed 's/^./\u&/') second=$(echo "$2" | sed 's/^./\u&/')
        remove "$1" "$first"
        eval "want=\$only_$2"
        [ "$(state)" = "$want" ] ||
            { diff <(echo "$want") <(state) >&2 || true; fail "after removing $1 of both"; }
        remove "$2" "$second"
        [ "$(snapshot)" = "$original" ] ||
            { diff <(echo "$original") <(snapshot) >&2 || true; fail "after removing $1 then $2: not the original game"; }
        echo "removed $1, then $2: the original game"
    done
    # Removing what is not there: exit code 4, nothing touched.
    if [ "$mode" = native ]; then
        "$pellixc" uninstall "$game" Alpha 2> /dev/null && rc=0 || rc=$?
    else
        wine alpha.exe /S /uninstall "/D=$(winpath "$game")" && rc=0 || rc=$?
    fi
    [ $rc = 4 ] || fail "removing a mod that is not installed gave $rc, not 4"
    [ "$(snapshot)" = "$original" ] || fail "removing a mod that is not installed changed the game"
    ;;
window)
    question='Question|"Alpha" is already installed in this game directory.~~~~Reinstall: install it again.~~Remove: take it out of the game.~~Cancel: leave it as it is.|&Reinstall|Re&move|&Cancel'
    make_game
    install bravo
    install alpha
    both=$(snapshot) both_state=$(state)
    # Opens Alpha's installer on the game and presses Install.
    open_on_game() {
        start_window alpha.exe
        type_dir "$(winpath "$game")"
        press_install
    }
    open_on_game
    box=$(wine "$probe" ask 60 2 | tr -d '\r')
    [ "$box" = "$question" ] || fail "asked '$box'"
    [ "$(snapshot)" = "$both" ] || fail "Cancel changed the game"
    # Answers the question with button BUTTON (0 Reinstall, 1 Remove); the box after it must say
    # WANT. Then quits.
    answer() {
        wine "$probe" ask 60 "$1" > /dev/null || fail "not asked before button $1"
        box=$(wine "$probe" msgbox 60 | tr -d '\r')
        [ "$box" = "$2" ] || fail "after '$1': '$box'"
        quit_window
    }
    # Install again, now taking the mod out.
    press_install
    answer 1 'Information|Removal done.'
    [ "$(state)" = "$only_bravo" ] || fail "removing Alpha from the window left more than Bravo"
    # Installed again; then Reinstall puts it in again, as one step, over Bravo.
    install alpha
    open_on_game
    answer 0 'Information|Installation done.'
    [ "$(state)" = "$both_state" ] || fail "Alpha installed again over Bravo differs from the first time"
    remove bravo Bravo
    remove alpha Alpha
    [ "$(snapshot)" = "$original" ] || fail "after the window's reinstall and both removals: not the original game"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: two mods, $mode"
