#!/usr/bin/env bash
# Mods in Windows' list of installed programs, under Wine: the entry each installed mod gets and
# its values, the uninstaller the store keeps (run as Windows runs an entry's command, with the
# installer gone), two mods taken out by their entries, and the entries keeping in step with the
# records whichever way a mod goes: setup.exe /S /uninstall, pellixc (which writes no entries),
# removals killed half-way. Last, the uninstaller's window read back in two languages.
#   installed_apps_e2e.sh PELLIXC probe.exe WORKDIR [SCREENSHOT.png]
# WINEPREFIX and DISPLAY come from the caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pellixc=$1 probe=$2 work=$3 shot=${4:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/../wine.sh"

rm -rf "$work"
mkdir -p "$work/files"
cd "$work"
game="$work/game dir"

lines() { for l in "$@"; do printf '%s\r\n' "$l"; done; }
make_game() {
    rm -rf "$game"
    mkdir -p "$game/data"
    printf 'MZ' > "$game/gta-vc.exe"
    lines 'IDE DATA\MAPS\GENERIC.IDE' > "$game/data/default.dat"
    lines 'old colours' > "$game/data/carcols.dat"
}
# NAME AUTHOR OUT, then the script, then "--" and its files.
make_mod() {
    name=$1 author=$2 out=$3
    shift 3
    code=
    while [ "$1" != -- ]; do code="$code$1
"; shift; done
    shift
    {
        lines '# Pellix Project File' '# Saved by installed_apps_e2e.sh' '#' '# test' "$name" "$author" "$work/title.bmp"
        lines .files
        for f in "$@"; do lines "$work/files/$f"; done
        lines .code
        printf '%s' "$code" | sed 's/$/\r/'
        lines .modinfo "$name, a test mod." tamborix01
    } > "$out.txt"
    "$pellixc" project pack "$out.txt" -o "$out.tbx"
    "$pellixc" build "$out.tbx" -o "$out.exe" > /dev/null
}
python3 -c "
import struct, sys
px = bytes([40, 120, 200]) * 314 + bytes(2)
sys.stdout.buffer.write(b'BM' + struct.pack('<IHHIIiiHHIIiiII', 54 + len(px) * 71, 0, 0, 54, 40, 314, 71,
                        1, 24, 0, len(px) * 71, 2835, 2835, 0, 0) + px * 71)" > title.bmp
head -c 5000 /dev/zero | tr '\0' 'a' > files/sunshine.dff
lines 'new colours' > files/carcols.dat
head -c 3000 /dev/zero | tr '\0' 'b' > files/bravo.txt
make_mod "Sunshine Autos" "Pellix Tests" sunshine \
    'createDir "mods\"' 'addFile dir rep "mods", 0' 'addFile dir rep "data", 1' \
    'addText end "data\default.dat", "IDE DATA\MAPS\SUNSHINE.IDE"' -- sunshine.dff carcols.dat
make_mod Bravo "Someone Else" bravo \
    'addFile dir rep "data", 0' 'addText top "data\default.dat", "# Bravo"' -- bravo.txt

gamewin=$(winpath "$game")
root='Software\Microsoft\Windows\CurrentVersion\Uninstall'
snapshot() { (cd "$game" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }
state() { (cd "$game" && find . -not -path './pellix*' | sort && find . -type f -not -path './pellix*' | sort | xargs -d '\n' md5sum); }
install() { wine "$1.exe" /S "/D=$gamewin" || fail "installing $1 gave $?"; }

# Our entries for this game folder, from both hives, one per line:
# HIVE|KEY|DisplayName|Publisher|DisplayIcon|InstallLocation|InstallDate|EstimatedSize|NoModify|NoRepair|UninstallString|QuietUninstallString
entries() {
    for hive in HKLM HKCU; do
        rm -f "$hive.reg"
        wine reg export "$hive\\$root" "$hive.reg" > /dev/null 2>&1 || true
    done
    python3 - "$gamewin" <<'PY'
import re, sys
folder = sys.argv[1].rstrip("\\").upper()
for hive in ("HKLM", "HKCU"):
    try:
        text = open(hive + ".reg", "rb").read().decode("utf-16")
    except FileNotFoundError:
        continue
    key, values = None, {}
    def flush():
        if key and key.startswith("Pellix:") and values.get("InstallLocation", "").upper() == folder:
            names = ("DisplayName", "Publisher", "DisplayIcon", "InstallLocation", "InstallDate",
                     "EstimatedSize", "NoModify", "NoRepair", "UninstallString", "QuietUninstallString")
            print("|".join([hive, key] + [str(values.get(n, "")) for n in names]))
    for line in text.splitlines():
        m = re.match(r"^\[.*\\Uninstall\\([^\\\]]+)\]$", line)
        if m:
            flush()
            key, values = m.group(1), {}
            continue
        m = re.match(r'^"([^"]+)"=(.*)$', line)
        if m and key:
            v = m.group(2)
            if v.startswith('"'):
                v = re.sub(r'\\(.)', r'\1', v[1:-1])
            elif v.startswith("dword:"):
                v = int(v[6:], 16)
            values[m.group(1)] = v
    flush()
PY
}
field() { cut -d'|' -f"$1"; }
entry_of() { entries | awk -F'|' -v n="$1 (Vice City mod)" '$3 == n'; }
# The mods the records hold, as the entries must list them.
recorded() { "$pellixc" mods "$game" 2> /dev/null | cut -f1 | sort | tr '\n' ' '; }
listed() { entries | field 3 | sed 's/ (Vice City mod)$//' | sort | tr '\n' ' '; }
in_step() { [ "$(recorded)" = "$(listed)" ] || fail "$1: the records hold '$(recorded)', the entries list '$(listed)'"; }
# Runs an entry's command line as Windows does: the program the quoted path names, with the rest.
run_line() { eval "wine $1"; }
# The store goes a moment after its uninstaller ended, and the lock its tidying copy held.
store_gone() {
    for _ in $(seq 1 60); do
        [ -e "$game/pellix-mods" ] || [ -e "$game/pellix-install.lock" ] || return 0
        sleep 0.5
    done
    fail "the store is still there: $(ls "$game/pellix-mods")"
}

make_game
original=$(snapshot)
install bravo
only_bravo=$(state)
make_game

# 1. The entry after a silent install, with its values; Wine runs elevated: HKLM.
install sunshine
wine uninstaller --list | tr -d '\r' | grep -q '|||Sunshine Autos (Vice City mod)$' ||
    fail "wine uninstaller --list does not show the mod: $(wine uninstaller --list)"
e=$(entry_of "Sunshine Autos")
[ -n "$e" ] || fail "no entry for the mod"
store="$gamewin\\pellix-mods"
uninstaller="$store\\pellix-uninstall.exe"
want="HKLM|$(echo "$e" | field 2)|Sunshine Autos (Vice City mod)|Pellix Tests|$store\\pellix-mod-1.ico|$gamewin|$(date -u +%Y%m%d)|$(echo "$e" | field 8)|1|1|\"$uninstaller\" /uninstall \"Sunshine Autos\"|\"$uninstaller\" /S /uninstall \"Sunshine Autos\""
# The files it added and the originals kept for it, at least: 5000 + 13 + 13 bytes.
[ "$(echo "$e" | field 8)" -ge 5 ] || fail "EstimatedSize $(echo "$e" | field 8) KB"
[ "$e" = "$want" ] || fail "entry
  $e
not
  $want"
# The icon is the installer's, as an icon file; the uninstaller is the runtime without the package.
python3 -c "
import sys
d = open(sys.argv[1], 'rb').read()
assert d[:4] == b'\0\0\1\0' and int.from_bytes(d[4:6], 'little') > 0, 'not an icon file'" "$game/pellix-mods/pellix-mod-1.ico" || fail "the kept icon"
"$(pefile_python)" - "$game/pellix-mods/pellix-uninstall.exe" sunshine.exe <<'PY' || fail "the uninstaller is not the bare runtime"
import pefile, sys
pe = pefile.PE(sys.argv[1])
types = [e.id for e in pe.DIRECTORY_ENTRY_RESOURCE.entries]
assert types == [24], f"resource types {types}, not the manifest alone"
assert pe.OPTIONAL_HEADER.DATA_DIRECTORY[4].Size == 0, "a certificate entry"
import os
assert os.path.getsize(sys.argv[1]) < os.path.getsize(sys.argv[2]) - 4000, "no smaller than the installer"
PY
# Installing again replaces the entry.
install sunshine
[ "$(entries | wc -l)" = 1 ] || fail "a reinstall left $(entries | wc -l) entries"
[ "$(entry_of "Sunshine Autos" | field 2)" = "$(echo "$e" | field 2)" ] || fail "the key changed with a reinstall"
echo "PASS: the entry and its values"

# 2. Two mods, the installers gone: each taken out by its entry's quiet command.
install bravo
in_step "two installed"
mkdir -p away && mv sunshine.exe bravo.exe away/
run_line "$(entry_of "Sunshine Autos" | field 12)" || fail "the quiet uninstall of Sunshine Autos gave $?"
[ "$(state)" = "$only_bravo" ] || { diff <(echo "$only_bravo") <(state) >&2 || true; fail "after removing Sunshine Autos by its entry"; }
[ -z "$(entry_of "Sunshine Autos")" ] || fail "the entry of the removed mod stays"
[ -n "$(entry_of Bravo)" ] || fail "the other mod's entry went"
[ -f "$game/pellix-mods/pellix-uninstall.exe" ] || fail "the uninstaller went with a mod still installed"
run_line "$(entry_of Bravo | field 12)" || fail "the quiet uninstall of Bravo gave $?"
store_gone
[ "$(snapshot)" = "$original" ] || { diff <(echo "$original") <(snapshot) >&2 || true; fail "after both removals by their entries: not the original game"; }
[ -z "$(entries)" ] || fail "entries stay: $(entries)"
mv away/*.exe . && rmdir away
echo "PASS: removed by the entries, the game as it was"

# 3. setup.exe /S /uninstall, pellixc and HKCU; then killed removals.
PELLIX_ASSUME_UNELEVATED=1 install sunshine
[ "$(entry_of "Sunshine Autos" | field 1)" = HKCU ] || fail "an unelevated install's entry is not in HKCU: $(entries)"
wine sunshine.exe /S /uninstall "/D=$gamewin" || fail "setup.exe /S /uninstall gave $?"
[ -z "$(entries)" ] && [ "$(snapshot)" = "$original" ] || fail "after setup.exe /S /uninstall: $(entries)"
install sunshine
"$pellixc" uninstall "$game" "Sunshine Autos" > /dev/null
[ -n "$(entry_of "Sunshine Autos")" ] || fail "pellixc on Linux changed the registry"
install bravo
[ -z "$(entry_of "Sunshine Autos")" ] || fail "the next run left the entry of a mod no longer recorded"
in_step "after pellixc uninstall and the next run"
install sunshine
# A removal that fails (the game holds a file the mod replaced) keeps the entry; one asked for
# rights in a protected folder (by an elevated copy of the uninstaller) takes it.
wine "$probe" hold "$gamewin\\data\\carcols.dat" 120 > held.txt 2> /dev/null &
holder=$!
for _ in $(seq 100); do grep -q held held.txt 2> /dev/null && break; sleep 0.2; done
grep -q held held.txt || fail "could not hold carcols.dat open"
run_line "$(entry_of "Sunshine Autos" | field 12)" && rc=0 || rc=$?
kill "$holder" 2> /dev/null || true
wait "$holder" 2> /dev/null || true
[ "$rc" = 3 ] || fail "a removal with a file held open gave $rc, not 3"
[ -n "$(entry_of "Sunshine Autos")" ] || fail "a failed removal took the entry"
in_step "a failed removal"
PELLIX_ASSUME_UNELEVATED=protected run_line "$(entry_of "Sunshine Autos" | field 12)" ||
    fail "the uninstaller in a protected folder gave $?"
[ -z "$(entry_of "Sunshine Autos")" ] || fail "the elevated uninstaller left the entry"
in_step "removed by the elevated uninstaller"
install sunshine
killed=0
for k in 3 9 20 45; do
    PELLIX_EXIT_AFTER_FS_OPS=$k wine sunshine.exe /S /uninstall "/D=$gamewin" && rc=0 || rc=$?
    [ "$rc" = 0 ] || killed=$((killed + 1))
    # The killed run changed no entry; the next one undoes it and the entries follow.
    [ -n "$(entry_of "Sunshine Autos")" ] || [ "$rc" = 0 ] || fail "a removal killed at $k took the entry"
    install bravo
    in_step "a removal killed at $k, then the next run"
    [ -n "$(entry_of "Sunshine Autos")" ] || install sunshine
done
[ "$killed" -ge 3 ] || fail "only $killed of the removals were killed"
# The store's uninstaller killed too.
PELLIX_EXIT_AFTER_FS_OPS=9 run_line "$(entry_of "Sunshine Autos" | field 12)" || true
install bravo
in_step "the store's uninstaller killed, then the next run"
echo "PASS: the entries follow the records"

# 4. The uninstaller's window in the player's language: the question, then the outcome.
window_remove() { # LANG NAME QUESTION OUTCOME
    wine "$game/pellix-mods/pellix-uninstall.exe" "/LANG=$1" /uninstall "$2" > /dev/null 2>&1 &
    # The question's text, then its buttons, which say what they do in the player's language.
    box=$(wine "$probe" ask 60 0 | tr -d '\r')
    [ "$box" = "$3" ] || fail "$1: asked '$box', not '$3'"
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "$4" ] || fail "$1: told '$box', not '$4'"
    wait
}
[ -n "$(entry_of Bravo)" ] || install bravo
[ -n "$(entry_of "Sunshine Autos")" ] || install sunshine
# An entry whose mod pellixc took out: its uninstaller says so and the entry goes.
"$pellixc" uninstall "$game" "Sunshine Autos" > /dev/null
window_remove en "Sunshine Autos" \
    "Question|Remove \"Sunshine Autos\" from the game in this folder?~~~~$gamewin|Re&move|&Cancel" \
    "Information|\"Sunshine Autos\" is no longer installed in this game folder. Its entry has been removed from the list of installed programs."
[ -z "$(entry_of "Sunshine Autos")" ] || fail "the entry of a mod no longer recorded stays"
install sunshine
if [ -n "$shot" ]; then
    wine control appwiz.cpl > /dev/null 2>&1 &
    control_pid=$!
    win=$(find_window 'Add/Remove Programs' 60) || fail "no Add/Remove Programs window"
    sleep 2
    import -window "$win" "$shot" || fail "screenshot"
    # Its Cancel button.
    xdotool mousemove --window "$win" 373 377 click 1
    for _ in $(seq 1 40); do kill -0 "$control_pid" 2> /dev/null || break; sleep 0.5; done
    kill -0 "$control_pid" 2> /dev/null && fail "Add/Remove Programs did not close"
    wait "$control_pid" || true
fi
window_remove ru "Sunshine Autos" \
    "Вопрос|Удалить мод «Sunshine Autos» из игры в этой папке?~~~~$gamewin|&Удалить|&Отмена" \
    "Информация|Удаление завершено."
window_remove en Bravo \
    "Question|Remove \"Bravo\" from the game in this folder?~~~~$gamewin|Re&move|&Cancel" \
    "Information|Removal done."
store_gone
[ "$(snapshot)" = "$original" ] && [ -z "$(entries)" ] || fail "after the windows' removals"
echo "PASS: installed apps"
