#!/usr/bin/env bash
# Command lines with /S, as batch files and mod packs write them, run through a real installer
# under Wine and Xvfb: each must end within a few seconds with its exit code and no window of the
# installer's on the screen. A line without /S opens the window, which shows the check can see it.
#   silent_lines_e2e.sh PELLIXC WORKDIR
# WINEPREFIX and DISPLAY come from the caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pellixc=$1 work=$2
. "$here/../wine.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/files"
cd "$work"
lines() { for l in "$@"; do printf '%s\r\n' "$l"; done; }
python3 -c "
import struct, sys
px = bytes([40, 120, 200]) * 314 + bytes(2)
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHIIiiHHIIiiII', 54 + len(px) * 71, 0, 0, 54, 40, 314, 71,
                        1, 24, 0, len(px) * 71, 2835, 2835, 0, 0) + px * 71)" > title.bmp
lines 'a mod file' > files/silent.txt
{
    lines '# Pellix Project File' '# Saved by silent_lines_e2e.sh' '#' '# test' Silent 'Pellix Tests' "$work/title.bmp"
    lines .files "$work/files/silent.txt" .code 'addFile dir rep "\", 0' .modinfo 'A test mod.' tamborix01
} > silent.txt
"$pellixc" project pack silent.txt -o silent.tbx
"$pellixc" build silent.tbx -o setup.exe > /dev/null

# The game in a folder with a space and one without, for lines that name it unquoted.
make_game() {
    rm -rf "$work/game dir" "$work/game"
    for g in "$work/game dir" "$work/game"; do mkdir -p "$g" && printf 'MZ' > "$g/gta-vc.exe"; done
}
make_game
spaced=$(winpath "$work/game dir")
plain=$(winpath "$work/game")

# Runs the installer with the switches given, for at most 20 s, watching for a window of its own
# (Wine names a program's windows' class after its file); sets rc and seen.
watch_run() {
    wine setup.exe "$@" >/dev/null 2>&1 &
    pid=$!
    seen=0
    for _ in $(seq 80); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool search --onlyvisible --class 'setup.exe' >/dev/null 2>&1 && { seen=1; break; }
        sleep 0.25
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        rc=timeout
    else
        wait "$pid" && rc=0 || rc=$?
    fi
}

# Exit code, what becomes of the game, then the switches as the shell passes them to Wine (which
# quotes those with spaces); 8 is a word the installer does not know.
while IFS='|' read -r want installed args; do
    [ -n "$want" ] || continue
    make_game
    if [ "$installed" = removed ]; then
        wine setup.exe /S "/D=$spaced" && [ -f "$work/game dir/silent.txt" ] || fail "the clean install"
    fi
    eval "set -- $args"
    watch_run "$@"
    [ "$seen" = 0 ] || fail "$args: a window appeared"
    [ "$rc" = "$want" ] || fail "$args: exit $rc, not $want"
    case $installed in
    installed) [ -f "$work/game dir/silent.txt" ] || [ -f "$work/game/silent.txt" ] || fail "$args: not installed" ;;
    removed) [ ! -f "$work/game dir/silent.txt" ] || fail "$args: not removed" ;;
    unchanged) [ ! -f "$work/game dir/silent.txt" ] && [ ! -f "$work/game/silent.txt" ] || fail "$args: changed the game" ;;
    esac
done <<LINES
0|installed|/S /NCRC '/D=$spaced'
0|installed|/s '/D=$spaced'
0|installed|/S /LANG=ru /LANG=pl '/D=$spaced'
0|installed|/S '/D=$spaced' /LANG=ru
0|installed|/S '/D=$plain' /LANG=ru
0|installed|'/D=$plain' /S
0|installed|/LANG=de /NORESTART /S '/d=$plain'
0|removed|/S /uninstall /NCRC '/D=$spaced'
0|removed|/UNINSTALL /s '/D=$spaced' /lang=it
8|unchanged|/S /X
8|unchanged|/S /X '/D=$spaced'
8|unchanged|/s /uninstallx '/D=$spaced'
8|unchanged|/S /SILENT /VERYSILENT '/D=$plain'
1|unchanged|/S /D=
LINES

# Without /S the window opens, and the watch above sees it.
make_game
watch_run "/D=$spaced" /NCRC
[ "$seen" = 1 ] || fail "the window without /S was not seen: the check sees no window"
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "silent lines: all ended without a window"
