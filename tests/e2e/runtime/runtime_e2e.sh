#!/bin/sh
# End-to-end tests of the installer runtime under Wine.
#   runtime_e2e.sh MODE RUNTIME.exe make_test_installer probe.exe WORKDIR [SCREENSHOT.png]
# MODE: silent, window, keyboard, wrongdir, invalid, locked, rights, dpi. WINEPREFIX and DISPLAY come from
# the caller. dpi takes SCREENSHOT as a prefix: PREFIX-144dpi.png and PREFIX-192dpi.png.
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
    # The bare runtime, and an installer whose contents were changed on the way (one letter of
    # its readme), in English and in Russian: the invalid-format state says what to do, and the
    # window's run does not end with 0.
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    python3 - setup.exe <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
assert data.count(b"Drive safely.") == 1
open(sys.argv[1], "wb").write(data.replace(b"Drive safely.", b"Drive sAfely."))
PY
    damaged='This installer is damaged or incomplete. Download it again.'
    for case in "$runtime|INVALID FORMAT|$damaged" "setup.exe|INVALID FORMAT|$damaged" \
                "setup.exe /LANG=ru|НЕВЕРНЫЙ ФОРМАТ|Этот установщик повреждён или загружен не полностью. Скачайте его заново."; do
        exe=${case%%|*} rest=${case#*|}
        # shellcheck disable=SC2086
        start_window $exe
        state=$(wine "$probe" state | tr -d '\r')
        printf '%s\n' "$state"
        for want in 'Button|...|0' "Edit|${rest%%|*}~~~~${rest#*|}|1" 'Edit||0'; do
            echo "$state" | grep -qxF "$want" || fail "$exe: the invalid-format state lacks '$want'"
        done
        [ "$(echo "$state" | grep -c '^Button|.*|0$')" = 2 ] || fail "$exe: Install not disabled"
        [ "$(echo "$state" | grep -c '^Static|.*|0$')" = 1 ] || fail "$exe: directory label not disabled"
        # The name and author labels emptied, and the game's release, with no game to name.
        [ "$(echo "$state" | grep -cxF 'Static||1')" = 3 ] || fail "$exe: name, author and release labels not emptied"
        # The Russian line is wider than the box: wrapped, not cut off.
        case $exe in *ru) [ "$(wine "$probe" lines | tr -d '\r')" -gt 3 ] ||
                              fail "the description box does not wrap its lines" ;; esac
        click 284 381
        wine "$probe" gone 20 || fail "$exe: Quit did not end the installer"
        wait "$pid" && rc=0 || rc=$?
        [ $rc = 2 ] || fail "$exe: the window's run ended with $rc, not 2"
    done
    # A sound installer's window ends with 0.
    "$maker" "$runtime" sound.exe
    start_window sound.exe
    click 284 381
    wine "$probe" gone 20 || fail "Quit did not end the sound installer"
    wait "$pid" && rc=0 || rc=$?
    [ $rc = 0 ] || fail "a sound installer's window ended with $rc"
    ;;
keyboard)
    # The window from the keyboard alone: Tab goes round the controls in order, Enter installs,
    # Escape and the Alt letters press Quit and Install, and the focus is never lost.
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    # The control with the keyboard focus, asked again while the last key is on its way.
    focus_is() {
        for i in $(seq 20); do
            got=$(wine "$probe" focus | tr -d '\r')
            [ "$got" = "$1" ] && return 0
            sleep 0.2
        done
        fail "the focus is on '$got', not '$1'"
    }
    start_window setup.exe
    click 160 40 # the title picture: activates the window, presses nothing
    focus_is 'Button|&Install'
    for want in 'Button|&Quit' 'Edit|A test mod.~~It installs two files.~~' 'Edit|' 'Button|...' \
                'Button|&Install'; do
        xdotool key Tab
        focus_is "$want"
    done
    xdotool key shift+Tab shift+Tab
    focus_is 'Edit|'
    xdotool type --delay 30 "$(winpath "$game")"
    xdotool key Return
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation done." ] || fail "Enter in the folder box gave '$box'"
    # Installed: only Quit is left, and it has the focus.
    for want in 'Button|&Install|0' 'Button|...|0' 'Button|&Quit|1'; do
        control "$want" | grep -q . || fail "after the installation the window lacks '$want'"
    done
    focus_is 'Button|&Quit'
    xdotool key Escape
    wine "$probe" gone 20 || fail "Escape did not end the installer"
    wait "$pid" || true
    check_installed
    # The question about the installed mod: Escape leaves the mod as it is; Alt+M removes it.
    start_window setup.exe
    click 160 40
    xdotool key shift+Tab shift+Tab
    xdotool type --delay 30 "$(winpath "$game")"
    installed=$(snapshot)
    xdotool key Return
    wine "$probe" ask 60 - > /dev/null || fail "Enter over the installed mod asked nothing"
    focus_is 'Button|&Reinstall'
    xdotool key Escape
    focus_is 'Edit|'"$(winpath "$game")"
    [ "$(snapshot)" = "$installed" ] || fail "Escape in the question changed the game"
    xdotool key Return
    wine "$probe" ask 60 - > /dev/null || fail "Enter asked nothing the second time"
    xdotool key alt+m
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Removal done." ] || fail "Alt+M in the question gave '$box'"
    quit_window
    # Alt+I presses Install (here: the empty folder box is not the game's), Alt+Q quits.
    start_window setup.exe
    click 160 40
    xdotool key alt+i
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Error|Wrong GTA directory." ] || fail "Alt+I gave '$box'"
    focus_is 'Button|&Install'
    xdotool key alt+q
    wine "$probe" gone 20 || fail "Alt+Q did not end the installer"
    wait "$pid" || true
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
    "Error|Installation failed. Nothing was changed.~~~~Command 3: addFile img rep \"models\\gta3.img\", 0~~"?*gta3.img*) ;;
    *) fail "failed install reported '$box'" ;;
    esac
    control 'Button|&Install|1' | grep -q . || fail "Install not enabled again after the failure"
    quit_window
    [ "$(snapshot)" = "$before" ] || fail "the failed install changed the game directory"
    kill "$holder" 2>/dev/null || true
    ;;
rights)
    # Administrator rights, asked for only when the game folder needs them. Wine runs every
    # program elevated: PELLIX_ASSUME_UNELEVATED=1 has the installer take itself for unelevated,
    # "protected" also the folder for one only the elevated copy may change, as C:\Program Files
    # is. The elevated copy is marked and never relaunches again.
    make_game
    "$maker" "$runtime" setup.exe --payload payload
    exe=rights-$$.exe # a name no other test's process has
    cp setup.exe "$exe"
    dir=$(winpath "$game")
    pattern=$(printf '%s' "$exe" | sed 's/[.]/\\./g')
    copies() { pgrep -fc -- "$pattern" || true; }
    # None running once the window has quit; a copy that has ended may linger a moment.
    none_left() {
        for i in $(seq 100); do [ "$(copies)" = 0 ] && return 0; sleep 0.1; done
        return 1
    }
    # Runs the installer with LINE and the game folder; sets $rc and $runs, how many copies of it
    # ran. Wine's process trace names every copy started, however briefly it lives: sampling the
    # process list missed an elevated copy that failed at once on a loaded machine.
    run_counted() {
        none_left || fail "an installer of the last step is still running"
        quiet=${WINEDEBUG:-}
        export WINEDEBUG=-all,+process
        wine "$exe" $1 "/D=$dir" 2> process.log && rc=0 || rc=$?
        export WINEDEBUG="$quiet"
        grep -v ':trace:process:' process.log >&2 || true
        started=$(grep -c "NtCreateUserProcess .*$pattern\" pid " process.log || true)
        runs=$((1 + started))
    }
    # Root ignores the folder's permissions; without these capabilities it keeps to them, and so
    # do the Wine server and every program started under it.
    if [ "$(id -u)" = 0 ]; then
        wine() { setpriv --bounding-set=-dac_override,-dac_read_search,-fowner wine "$@"; }
    fi
    wineserver -k 2>/dev/null || true
    trap 'wineserver -k 2>/dev/null; chmod -R u+w "$game"' EXIT
    fresh=$(snapshot)

    # A folder the player may change: no second copy.
    export PELLIX_ASSUME_UNELEVATED=1
    run_counted /S
    [ $rc = 0 ] || fail "silent install into a writable folder gave $rc"
    [ "$runs" = 1 ] || fail "a writable folder had $runs installers run"
    check_installed

    # A protected folder: the elevated copy takes the same line (the folder with its space, the
    # removal switch) and its result is the installer's.
    export PELLIX_ASSUME_UNELEVATED=protected
    run_counted "/S /uninstall"
    [ $rc = 0 ] || fail "silent removal from a protected folder gave $rc"
    [ "$runs" = 2 ] || fail "a protected folder had $runs installers run, not 2"
    [ "$(snapshot)" = "$fresh" ] || fail "the elevated removal did not take the mod out"
    # Nothing to change, nothing to ask for.
    run_counted "/S /uninstall"
    [ $rc = 4 ] || fail "silent removal of a mod that is not there gave $rc, not 4"
    [ "$runs" = 1 ] || fail "a removal of nothing had $runs installers run"
    # The window hands the operation to the elevated copy, which tells its outcome.
    start_window "$exe"
    type_dir "$dir"
    press_install
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation done." ] || fail "the elevated install said '$box'"
    for i in $(seq 50); do control 'Button|&Install|0' | grep -q . && break; sleep 0.2; done
    control 'Button|&Install|0' | grep -q . || fail "Install still enabled after the elevated install"
    quit_window
    check_installed
    none_left || fail "an installer is left running"
    # The elevated copy speaks the window's language: the mod removed from a Russian window, then
    # installed again silently for the next step.
    start_window "$exe" /LANG=ru
    type_dir "$dir"
    press_install
    box=$(wine "$probe" ask 60 1 | tr -d '\r')
    case $box in "Вопрос|Мод «Sunshine Autos» уже установлен"*) ;;
    *) fail "the Russian window asked '$box'" ;; esac
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Информация|Удаление завершено." ] || fail "the elevated removal said '$box'"
    quit_window
    [ "$(snapshot)" = "$fresh" ] || fail "the elevated removal from the window left the mod"
    run_counted /S
    [ $rc = 0 ] || fail "the silent install into a protected folder gave $rc"
    check_installed

    # A folder nobody may change: one elevated copy, which cannot change it either.
    export PELLIX_ASSUME_UNELEVATED=1
    find "$game" -type d -exec chmod a-w {} +
    before=$(snapshot)
    for line in "/S" "/S /uninstall"; do
        run_counted "$line"
        [ $rc = 6 ] || fail "'$line' into a folder that cannot be changed gave $rc, not 6"
        [ "$runs" = 2 ] || fail "'$line': $runs installers ran, not 2"
    done
    [ "$(snapshot)" = "$before" ] || fail "the silent runs changed the game directory"
    # The mod is installed: asked whether to remove it, the player says Remove. The elevated copy
    # cannot change the folder either, and a window elevated from the start does not ask for
    # rights: both say that rights do not help here.
    unwritable="Error|This folder cannot be changed, not even with administrator rights:~~$dir\\~~~~Choose a folder whose files you may change, or make this one writable."
    for how in relaunched elevated; do
        [ $how = elevated ] && unset PELLIX_ASSUME_UNELEVATED
        start_window "$exe"
        type_dir "$dir"
        press_install
        box=$(wine "$probe" ask 60 1 | tr -d '\r')
        case $box in "Question|\"Sunshine Autos\" is already installed"*) ;;
        *) fail "Install over the installed mod asked '$box'" ;; esac
        box=$(wine "$probe" msgbox 60 | tr -d '\r')
        [ "$box" = "$unwritable" ] || fail "$how: the removal from a folder that cannot be changed said '$box'"
        control 'Button|&Install|1' | grep -q . || fail "Install not enabled again after the refusal"
        quit_window
    done
    [ "$(snapshot)" = "$before" ] || fail "the window changed the game directory"
    none_left || fail "an installer is left running"
    ;;
dpi)
    # At 96 DPI the window is as it always was; at 144 and 192 everything is scaled, and at each
    # every text fits its control inside the window. The prefix's own setting is put back.
    "$maker" "$runtime" setup.exe --payload payload
    fit=$(dirname "$probe")/fit_probe.exe
    key='HKCU\Control Panel\Desktop'
    old=$(wine reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' |
          sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p')
    restore() {
        wineserver -k 2>/dev/null || true
        if [ -n "$old" ]; then
            wine reg add "$key" /v LogPixels /t REG_DWORD /d $((0x$old)) /f >/dev/null 2>&1
        else
            wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1
        fi
        wineserver -w
    }
    trap restore EXIT
    for dpi in 96 144 192; do
        wine reg add "$key" /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
        # Programs read the DPI when they start under a new Wine server.
        wineserver -k 2>/dev/null || true
        wineserver -w
        start_window setup.exe
        size=$(wine "$probe" state | tr -d '\r' | head -n 1)
        want=$(( (335 * dpi + 48) / 96 ))x$(( (425 * dpi + 48) / 96 ))
        [ "$size" = "window|Pellix Installer|$want" ] || fail "at $dpi DPI: $size, not $want"
        wine "$fit" | tr -d '\r' > fit.txt && rc=0 || rc=$?
        cat fit.txt
        grep -q "^dpi $dpi|" fit.txt || fail "the window was not drawn at $dpi DPI"
        [ $rc = 0 ] || fail "at $dpi DPI a text does not fit: $(grep FAIL fit.txt)"
        [ -n "$shot" ] && [ $dpi != 96 ] && import -window "$win" "$shot-${dpi}dpi.png"
        kill "$pid" 2>/dev/null || true
        wine "$probe" gone 20 || fail "the installer did not end"
    done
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
