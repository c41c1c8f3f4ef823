#!/usr/bin/env bash
# Symbolic links planted in the game directory under the names Pellix keeps there, run through a
# real installer under Wine, which follows Unix links whatever a program asks: installing and
# removing must never delete, move, create or write what a link leads to. Each run either goes
# on safely (exit 0, the mod in or out) or stops with the game as it was (exit 3).
#   own_names_e2e.sh PELLIXC CHECK_EXE WORKDIR
# CHECK_EXE is the Win32 executor check, whose "--hold DIR" says what taking the lock said.
# PELLIXC also makes, natively, the journal of an installation killed midway.
# WINEPREFIX comes from the caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pellixc=$1 check=$2 work=$3
. "$here/../wine.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/files"
cd "$work"
game="$work/game"
outside="$work/outside"

lines() { for l in "$@"; do printf '%s\r\n' "$l"; done; }
python3 -c "
import struct, sys
px = bytes([40, 120, 200]) * 314 + bytes(2)
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHIIiiHHIIiiII', 54 + len(px) * 71, 0, 0, 54, 40, 314, 71,
                        1, 24, 0, len(px) * 71, 2835, 2835, 0, 0) + px * 71)" > title.bmp
lines 'a mod file' > files/own.txt
{
    lines '# Pellix Project File' '# Saved by own_names_e2e.sh' '#' '# test' Own 'Pellix Tests' "$work/title.bmp"
    lines .files "$work/files/own.txt" .code
    lines 'createDir "mods\"' 'addFile dir rep "mods", 0' 'addText end "data\default.dat", "IDE OWN"'
    lines .modinfo 'Own, a test mod.' tamborix01
} > own.txt
"$pellixc" project pack own.txt -o own.tbx
"$pellixc" build own.tbx -o setup.exe > /dev/null

make_game() {
    rm -rf "$game" "$outside"
    mkdir -p "$game/data" "$outside/folder"
    printf 'MZ' > "$game/gta-vc.exe"
    lines 'IDE OLD' > "$game/data/default.dat"
    lines 'outside' > "$outside/file"
    lines 'read only' > "$outside/readonly"
    chmod a-w "$outside/readonly"
}
# Everything under a directory, links as links, with each file's bytes.
snapshot() {
    (cd "$1" && find . -printf '%p %y %l\n' | LC_ALL=C sort &&
        find . -type f -exec sha1sum {} + | LC_ALL=C sort)
}
plant() { # NAME KIND: a link under NAME in the game directory
    case $2 in
    file) ln -s "$outside/file" "$game/$1" ;;
    readonly) ln -s "$outside/readonly" "$game/$1" ;;
    folder) ln -s "$outside/folder" "$game/$1" ;;
    nowhere) ln -s "$outside/nothing" "$game/$1" ;;
    esac
}
run() { wine setup.exe /S "$@" "/D=$(winpath "$game")" && rc=0 || rc=$?; }
installed() { [ -f "$game/mods/own.txt" ] && grep -q 'IDE OWN' "$game/data/default.dat"; }

for name in pellix-install.lock pellix-install.gone pellix-install.journal pellix-mods; do
    for kind in file readonly folder nowhere; do
        for op in install uninstall; do
            what="$op with $name as a link to $kind"
            [ "$op:$name" = uninstall:pellix-mods ] && continue # the store is the mod's record
            make_game
            if [ "$op" = uninstall ]; then
                run
                [ "$rc" = 0 ] && installed || fail "$what: the clean install ($rc)"
            fi
            plant "$name" "$kind"
            before_out=$(snapshot "$outside")
            before_game=$(snapshot "$game")
            if [ "$op" = install ]; then run; else run /uninstall; fi
            [ "$(snapshot "$outside")" = "$before_out" ] || fail "$what: the outside target changed"
            [ -L "$game/$name" ] || fail "$what: the link was not left as it was"
            case $rc in
            0)
                if [ "$op" = install ]; then installed || fail "$what: exit 0, not installed"
                else ! installed || fail "$what: exit 0, still installed"; fi
                [ ! -e "$game/pellix-install.lock" ] || [ -L "$game/pellix-install.lock" ] ||
                    fail "$what: the lock stayed behind" ;;
            3) [ "$(snapshot "$game")" = "$before_game" ] || fail "$what: stopped, but the game changed" ;;
            *) fail "$what: exit $rc" ;;
            esac
        done
        # Taking the lock says why it stops.
        if [ "$name" = pellix-install.lock ]; then
            make_game
            plant "$name" "$kind"
            said=$(wine "$check" --hold "$(winpath "$game")" < /dev/null | tr -d "\r" || true)
            case $said in
            *"is in the way of the installation's lock"*) ;;
            *) fail "lock as a link to $kind: taking the lock said \"$said\"" ;;
            esac
        fi
    done
done

# The journal's name as a link to a real journal, left by an installation killed in another game
# folder: it is neither undone, marked nor deleted from here.
make_game
mkdir -p "$outside/victim/data"
printf 'MZ' > "$outside/victim/gta-vc.exe"
lines 'IDE OLD' > "$outside/victim/data/default.dat"
for n in $(seq 4 40); do
    PELLIX_EXIT_AFTER_FS_OPS=$n "$pellixc" install setup.exe "$outside/victim" >/dev/null 2>&1 || true
    [ -f "$outside/victim/pellix-install.journal" ] && break
done
[ -f "$outside/victim/pellix-install.journal" ] || fail "no interrupted journal could be made"
ln -s "$outside/victim/pellix-install.journal" "$game/pellix-install.journal"
before_out=$(snapshot "$outside")
before_game=$(snapshot "$game")
run
[ "$(snapshot "$outside")" = "$before_out" ] || fail "a link to a journal elsewhere: the outside changed"
[ "$rc" = 3 ] && [ "$(snapshot "$game")" = "$before_game" ] ||
    fail "a link to a journal elsewhere: exit $rc, or the game changed"

# A named pipe under the lock's name: Wine can neither lock nor remove one, so the run stops at
# once, saying so, rather than waiting as if another installation held it.
make_game
mkfifo "$game/pellix-install.lock"
start=$(date +%s)
run
[ "$rc" = 3 ] && ! installed || fail "a pipe as the lock: exit $rc"
[ $(($(date +%s) - start)) -lt 3 ] || fail "a pipe as the lock was waited for"
said=$(wine "$check" --hold "$(winpath "$game")" < /dev/null | tr -d "\r" || true)
case $said in *"is in the way of the installation's lock"*) ;; *) fail "a pipe as the lock: \"$said\"" ;; esac

# A folder with something in it under the name a released lock moves to: the run goes on, and
# the lock goes all the same.
make_game
mkdir -p "$game/pellix-install.gone/inside"
run
[ "$rc" = 0 ] && installed || fail "a full pellix-install.gone: exit $rc"
[ ! -e "$game/pellix-install.lock" ] || fail "a full pellix-install.gone kept the lock behind"
[ -d "$game/pellix-install.gone/inside" ] || fail "a full pellix-install.gone was changed"
echo "own names: all cases held"
