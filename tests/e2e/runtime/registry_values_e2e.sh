#!/usr/bin/env bash
# Registry values naming the game as Windows programs read them, under Wine in a prefix of the
# test's own: a REG_EXPAND_SZ value expanded, blanks after a folder dropped, a value longer than
# 519 characters read whole; a relative folder is passed over rather than read against the
# current directory. Each through `setup.exe /S` without /D=, which installs into the copy found
# or exits with 5 when there is none.
#   registry_values_e2e.sh PELLIXC WORKDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pellixc=$1 work=$2
. "$here/../wine.sh"
fail() { echo "FAIL: $*" >&2; wineserver -k 2>/dev/null || true; exit 1; }

rm -rf "$work"
mkdir -p "$work/files"
cd "$work"
export WINEPREFIX="$work/prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
c="$WINEPREFIX/drive_c"

lines() { for l in "$@"; do printf '%s\r\n' "$l"; done; }
python3 -c "
import struct, sys
px = bytes([40, 120, 200]) * 314 + bytes(2)
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHIIiiHHIIiiII', 54 + len(px) * 71, 0, 0, 54, 40, 314, 71,
                        1, 24, 0, len(px) * 71, 2835, 2835, 0, 0) + px * 71)" > title.bmp
lines 'a mod file' > files/found.txt
{
    lines '# Pellix Project File' '# Saved by registry_values_e2e.sh' '#' '# test' Found 'Pellix Tests' "$work/title.bmp"
    lines .files "$work/files/found.txt" .code 'addFile dir rep "\", 0' .modinfo 'A test mod.' tamborix01
} > found.txt
"$pellixc" project pack found.txt -o found.tbx
"$pellixc" build found.tbx -o setup.exe > /dev/null

retail='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\{4B35F00C-E63D-40DC-9839-DF15A33EAC46}'
long="Games\\$(printf 'a%.0s' $(seq 200))\\$(printf 'b%.0s' $(seq 200))\\$(printf 'c%.0s' $(seq 200))"

# TYPE VALUE UNIX-GAME-FOLDER WANTED-EXIT: the value registered alone as the retail installer's
# InstallLocation, the game made at the folder.
while IFS='|' read -r type value game want; do
    wine reg delete "$retail" /reg:32 /f >/dev/null 2>&1 || true
    wine reg add "$retail" /v InstallLocation /t "$type" /d "$value" /reg:32 /f >/dev/null 2>&1 ||
        fail "reg add $value"
    rm -rf "$c/Games" "$work/rel"
    mkdir -p "$game" && printf 'MZ' > "$game/gta-vc.exe"
    wine setup.exe /S && rc=0 || rc=$?
    [ "$rc" = "$want" ] || fail "$type '$value': exit $rc, not $want"
    if [ "$want" = 0 ]; then
        [ -f "$game/found.txt" ] || fail "$type '$value': not installed into the folder named"
    else
        [ ! -e "$game/found.txt" ] || fail "$type '$value': installed into a folder it passed over"
    fi
done <<CASES
REG_EXPAND_SZ|%SystemDrive%\\Games\\Expand|$c/Games/Expand|0
REG_SZ|C:\\Games\\Blank   |$c/Games/Blank|0
REG_SZ|C:\\$long|$c/$(echo "$long" | tr '\\' /)|0
REG_SZ|rel|$work/rel|5
CASES
wineserver -k 2>/dev/null || true
echo "registry values: all read as Windows programs read them"
