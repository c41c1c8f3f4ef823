#!/bin/sh
# The installer finds the game under Wine. In a fresh prefix, each place a copy registers itself
# is written alone with `reg /reg:32` (as the game's 32-bit installers, Steam and the launcher
# write it) or, for the default folders, only the folder made; then the window's directory box
# must hold that copy, `/S` without /D= must install into it and `/S /uninstall` take it out
# again. A registered folder without gta-vc.exe is passed over, /D= wins over the copy found, and
# with nothing found /S exits with 5, shows no window and writes nothing, and the window's box is
# empty; Browse opens on the folder the box names.
#   find_game_e2e.sh RUNTIME.exe make_test_installer probe.exe WORKDIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runtime=$1 maker=$2 probe=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# A window left open would hold the test until its time runs out (the prefix is the test's own).
fail() { printf 'FAIL: %s\n' "$*" >&2; wineserver -k 2>/dev/null || true; exit 1; }
. "$here/window.sh"

export WINEPREFIX="$work/prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
c="$WINEPREFIX/drive_c"
"$maker" "$runtime" setup.exe --payload payload

uninstall='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall'
retail="$uninstall\\{4B35F00C-E63D-40DC-9839-DF15A33EAC46}"
app_paths='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\gta-vc.exe'
steam_app="$uninstall\\Steam App 12110"
steam_user='HKCU\Software\Valve\Steam'
steam_machine='HKLM\SOFTWARE\Valve\Steam'
launcher='HKLM\SOFTWARE\Rockstar Games\Grand Theft Auto: Vice City'
keys() { for k in "$retail" "$app_paths" "$steam_app" "$steam_user" "$steam_machine" "$launcher"; do "$@" "$k"; done; }
reg_add() { wine reg add "$@" /reg:32 /f >/dev/null 2>&1 || fail "reg add $*"; }
reg_clear() { wine reg delete "$1" /reg:32 /f >/dev/null 2>&1 || true; }

make_game() {
    mkdir -p "$1/data" "$1/models" "$1/mods"
    printf 'MZ' > "$1/gta-vc.exe"
    printf 'IDE DATA\\MAPS\\GENERIC.IDE\r\n' > "$1/data/default.dat"
    : > "$1/models/gta3.img"
    : > "$1/models/gta3.dir"
}
snapshot() { (cd "$1" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }
vdf_manifest() { # LIBRARY(unix) INSTALLDIR
    mkdir -p "$1/steamapps"
    printf '"AppState"\n{\n\t"appid"\t\t"12110"\n\t"installdir"\t\t"%s"\n}\n' "$2" > "$1/steamapps/appmanifest_12110.acf"
}

# The copy at DIR (Windows path) is the one found: in the window's box, and for /S and
# /S /uninstall. Everything registered and made for the case is cleared afterwards.
found() { # CASE DIR
    unix=$(winepath -u "$2")
    make_game "$unix"
    before=$(snapshot "$unix")
    start_window setup.exe
    # The box is filled once the package is loaded, a moment after the window appears.
    for i in $(seq 40); do control "Edit|$2\\|1" | grep -q . && break; sleep 0.5; done
    control "Edit|$2\\|1" | grep -q . || fail "$1: the directory box holds: $(control 'Edit|' | tail -n 1)"
    quit_window
    wine setup.exe /S && rc=0 || rc=$?
    [ $rc = 0 ] || fail "$1: /S without /D= gave $rc"
    cmp -s payload/readme.txt "$unix/mods/sunshine/readme.txt" || fail "$1: not installed into $2"
    wine setup.exe /S /uninstall && rc=0 || rc=$?
    [ $rc = 0 ] || fail "$1: /S /uninstall without /D= gave $rc"
    [ "$(snapshot "$unix")" = "$before" ] || fail "$1: /S /uninstall did not give back the copy found"
    keys reg_clear
    rm -rf "$c/games" "$c/steam" "$c/steamlib" "$c/Program Files/Rockstar Games" "$c/Program Files (x86)/Steam"
    echo "found: $1"
}

reg_add "$retail" /v InstallLocation /d 'C:\games\retail\'
found "retail installer" 'C:\games\retail'
reg_add "$app_paths" /ve /d 'C:\games\app paths\gta-vc.exe'
found "App Paths" 'C:\games\app paths'
reg_add "$steam_app" /v InstallLocation /d 'C:\games\steam app'
found "Steam's uninstall entry" 'C:\games\steam app'
# Steam's folder as Steam writes it in the user's key; a second library listed in its file.
reg_add "$steam_user" /v SteamPath /d 'c:/steam'
mkdir -p "$c/steam/steamapps"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"C:\\\\steam"\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"C:\\\\steamlib"\n\t}\n}\n' \
    > "$c/steam/steamapps/libraryfolders.vdf"
vdf_manifest "$c/steamlib" "Grand Theft Auto Vice City"
found "Steam library" 'C:\steamlib\steamapps\common\Grand Theft Auto Vice City'
reg_add "$steam_machine" /v InstallPath /d 'C:\steam'
vdf_manifest "$c/steam" "GTA Vice City"
found "Steam's own folder" 'C:\steam\steamapps\common\GTA Vice City'
reg_add "$launcher" /v InstallFolder /d 'C:\games\launcher'
found "Rockstar Games Launcher" 'C:\games\launcher'
found "retail default folder" 'C:\Program Files\Rockstar Games\Grand Theft Auto Vice City'
found "Steam default folder" 'C:\Program Files (x86)\Steam\steamapps\common\Grand Theft Auto Vice City'

# Registered first, but without gta-vc.exe: passed over for the launcher's copy.
reg_add "$retail" /v InstallLocation /d 'C:\games\gone'
mkdir -p "$c/games/gone"
reg_add "$launcher" /v InstallFolder /d 'C:\games\launcher'
found "past a folder without the game" 'C:\games\launcher'

# A copy found in a folder only an elevated copy of the installer may change: that copy, asked
# for rights, installs into it and takes the mod out again.
reg_add "$launcher" /v InstallFolder /d 'C:\games\launcher'
make_game "$c/games/launcher"
for args in /S "/S /uninstall"; do
    # shellcheck disable=SC2086
    PELLIX_ASSUME_UNELEVATED=protected wine setup.exe $args && rc=0 || rc=$?
    [ $rc = 0 ] || fail "$args into a protected copy found gave $rc"
    [ "$args" = /S ] && { [ -f "$c/games/launcher/mods/sunshine/readme.txt" ] ||
        fail "/S did not install into the protected copy found"; }
done
[ ! -e "$c/games/launcher/mods/sunshine" ] || fail "/S /uninstall left the mod in the protected copy"
keys reg_clear
rm -rf "$c/games"

# /D= wins over the copy found.
reg_add "$launcher" /v InstallFolder /d 'C:\games\launcher'
make_game "$c/games/launcher"
make_game "$c/games/chosen"
wine setup.exe /S '/D=C:\games\chosen' || fail "/S /D= with a copy registered failed"
[ -f "$c/games/chosen/mods/sunshine/readme.txt" ] || fail "/D= did not win"
[ ! -e "$c/games/launcher/mods/sunshine" ] || fail "/D= installed into the copy found too"
keys reg_clear
rm -rf "$c/games"

# Nothing found: its own exit code, no window (the run ends by itself), nothing written.
mkdir -p "$c/games/gone"
reg_add "$retail" /v InstallLocation /d 'C:\games\gone'
before=$(find "$c" -iname 'pellix*'; snapshot "$c/games")
for args in /S "/S /uninstall"; do
    # shellcheck disable=SC2086
    timeout 60 wine setup.exe $args && rc=0 || rc=$?
    [ $rc = 5 ] || fail "$args with no copy of the game gave $rc, not 5"
done
[ "$(find "$c" -iname 'pellix*'; snapshot "$c/games")" = "$before" ] || fail "something was written"
# The window's box stays empty: once the package has been read (the author shown), it holds no
# folder, also not the registered one without the game.
start_window setup.exe
for i in $(seq 40); do control 'Static|By Pellix Tests|1' | grep -q . && break; sleep 0.5; done
sleep 1
[ "$(control 'Edit|' | grep -cxF 'Edit||1')" = 1 ] || fail "nothing found, yet the box holds: $(control 'Edit|')"
# Browse opens on the folder the box names (at first the copy found): its OK, pressed once the
# picker has opened its tree down to that folder, hands the folder back as the picker writes it
# (with the closing backslash). Opened elsewhere, it hands back a folder without the game: the
# installer says so and opens the picker again, which is given more time on a busy machine.
make_game "$c/games/typed"
type_dir 'C:\games\typed'
click 305 340
chosen=
for delay in 4 8 16; do
    for i in $(seq 40); do xdotool search --name '^Browse for Folder$' >/dev/null && break; sleep 0.5; done
    sleep $delay
    xdotool key Return
    for i in $(seq 10); do control 'Edit|C:\games\typed\|1' | grep -q . && break; sleep 0.5; done
    control 'Edit|C:\games\typed\|1' | grep -q . && chosen=yes && break
    timeout 10 wine "$probe" msgbox 5 >/dev/null || true
done
[ -n "$chosen" ] || fail "Browse did not open on the box's folder: $(control 'Edit|')"
quit_window
wineserver -k || true
echo "PASS: find game"
