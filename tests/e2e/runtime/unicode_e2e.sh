#!/bin/bash
# Game folders whose names no code page holds, and paths longer than 260 characters: the
# installer under Wine installs into them silently and from its window (the folder pasted into the
# directory box, and chosen with the folder picker), and takes the mod out again.
#   unicode_e2e.sh PELLIXC probe.exe WORKDIR LOCALE
# WINEPREFIX and DISPLAY come from the caller; LOCALE is the system's (C.UTF-8, ru_RU.UTF-8).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
pellixc=$1 probe=$2 work=$3 locale=$4
# A window left open would hold the test until its time runs out.
fail() { echo "FAIL: $*" >&2; wineserver -k 2>/dev/null || true; exit 1; }
export LANG=$locale LC_ALL=$locale

rm -rf "$work"
mkdir -p "$work/payload"
cd "$work"
. "$here/window.sh"

# A Western mod: a directory "mods\Café" and a file "été.txt" in it, a line added to a text file.
printf 'summer\r\n' > "payload/été.txt"
{
    printf '# Pellix Project File\r\n# Saved 13.12.2026, 12:00:00\r\n# Code page: Windows-1252\r\n# test\r\n'
    printf 'Café Mod\r\nJosé\r\n(none)\r\n.files\r\n%s\r\n' "$work/payload/été.txt"
    printf '.code\r\ncreateDir "mods\\\\Café"\r\naddFile dir rep "mods\\\\Café", 0\r\n'
    printf 'addText end "data\\default.dat", "IDE DATA\\CAFE.IDE"\r\n'
    printf '.modinfo\r\nA summer mod.\r\ntamborix01\r\n'
} | iconv -f UTF-8 -t CP1252 > project.txt
"$pellixc" project pack project.txt -o cafe.tbx
"$pellixc" build cafe.tbx -o setup.exe >/dev/null

# The Windows form of a path on drive Z: (the root); winepath cuts long ones off.
winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }

make_game() {
    mkdir -p "$1/data" "$1/mods"
    printf 'MZ' > "$1/gta-vc.exe"
    printf 'IDE DATA\\GENERIC.IDE\r\n' > "$1/data/default.dat"
}
snapshot() { (cd "$1" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }
check_installed() {
    cmp "$work/payload/été.txt" "$1/mods/Café/été.txt" || fail "mods/Café/été.txt not installed in $1"
    printf 'IDE DATA\\GENERIC.IDE\r\nIDE DATA\\CAFE.IDE\r\n' | cmp - "$1/data/default.dat" ||
        fail "default.dat differs in $1"
}
uninstall_silently() {
    wine setup.exe /S /uninstall "/D=$(winpath "$1")" || fail "silent removal from $1 gave $?"
    [ "$(snapshot "$1" | grep -v pellix-mods)" = "$(snapshot "$2" | grep -v pellix-mods)" ] ||
        fail "the removal did not give back the game in $1"
}
# Into the directory box as a player pastes a folder's path copied from Explorer (xdotool's typing
# of characters outside the keyboard's layout loses some of them under Wine).
paste_dir() {
    click 100 340
    wine "$probe" copy "$1" || fail "could not put the folder on the clipboard"
    xdotool key ctrl+v
    control "Edit|$1|1" | grep -q . || fail "pasting the directory did not reach the directory box"
}
install_from_window() {
    press_install
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation done." ] || fail "after Install into $1: '$box'"
    quit_window
    check_installed "$1"
}

game="$work/Игры 游戏 Été"
long="$work/$(printf 'Длинный_путь_%.0s' 1 2 3 4 5 6 7 8)/$(printf 'long_folder_name_%.0s' 1 2 3 4 5 6 7 8)/游戏 Été"
pristine="$work/pristine"
make_game "$pristine"
for dir in "$game" "$long"; do
    make_game "$dir"
    wdir=$(winpath "$dir")
    echo "game directory: $wdir (${#wdir} characters)"

    wine setup.exe /S "/D=$wdir" || fail "silent install into $wdir gave $?"
    check_installed "$dir"
    uninstall_silently "$dir" "$pristine"

    start_window setup.exe
    paste_dir "$wdir"
    install_from_window "$dir"
    uninstall_silently "$dir" "$pristine"
done

# The folder picker hands back the Unicode folder (it holds MAX_PATH characters, so not the long
# one).
start_window setup.exe
click 305 340
wine "$probe" browse "$(winpath "$game")" 60 || fail "the folder picker did not take the game folder"
for i in 1 2 3 4 5 6 7 8 9 10; do
    control "Edit|$(winpath "$game")\\|1" | grep -q . && break
    sleep 1
done
control "Edit|$(winpath "$game")\\|1" | grep -q . ||
    fail "the picker's folder is not in the directory box: $(control Edit) $(timeout 5 wine "$probe" msgbox 1)"
install_from_window "$game"
uninstall_silently "$game" "$pristine"
