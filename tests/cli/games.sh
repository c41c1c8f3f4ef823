#!/bin/sh
# pellixc games, and install, mods and uninstall without a game directory, against a home of
# our own: a Proton player's Steam (the Flatpak's, with a second library) and nothing at all.
set -eu
PELLIXC=$1
SRC=$2
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
tab=$(printf '\t')

python3 "$SRC/examples/make_example.py" project "$PELLIXC" > /dev/null
"$PELLIXC" build project/sunshine.tbx -o setup.exe > /dev/null

# Nothing found: the message and the usage, exit 5, and nothing written anywhere.
export HOME="$WORK/empty-home"
mkdir -p "$HOME/.local/share/Steam/steamapps"
touch stamp
nothing_found() { # COMMAND ARGS...
    if "$PELLIXC" "$@" > out.txt 2> err.txt; then fail "$1: ran without a game"; else rc=$?; fi
    [ $rc -eq 5 ] || fail "$1: exit $rc, not 5"
    grep -q "^pellixc: no game directory given, and no copy of the game found" err.txt ||
        fail "$1: message: $(cat err.txt)"
    grep -q "^usage: pellixc $1 " err.txt || fail "$1: no usage: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$1: printed $(cat out.txt)"
}
nothing_found install setup.exe
nothing_found mods
nothing_found uninstall "Sunshine Autos"
[ -z "$(find "$HOME" "$WORK/project" setup.exe -newer stamp)" ] || fail "something was written"
if "$PELLIXC" games > out.txt 2> err.txt; then fail "games found a game in an empty home"; fi
grep -qx "pellixc: no copy of the game found" err.txt || fail "games: $(cat err.txt)"

# The Flatpak's Steam lists a second library, which holds the game; the native Steam's manifest
# names a folder that has no gta-vc.exe, and is passed over.
export HOME="$WORK/home"
flatpak="$HOME/.var/app/com.valvesoftware.Steam/.local/share/Steam"
library="$WORK/Steam Library"
game="$library/steamapps/common/Grand Theft Auto Vice City"
mkdir -p "$flatpak/steamapps" "$HOME/.local/share/Steam/steamapps/common/Gone"
python3 "$SRC/examples/make_demo_game.py" --release steam "$game" > /dev/null
python3 "$SRC/examples/make_demo_game.py" --release steam "$WORK/original" > /dev/null
manifest() {
    printf '"AppState"\n{\n\t"appid"\t\t"12110"\n\t"name"\t\t"Grand Theft Auto: Vice City"\n\t"installdir"\t\t"%s"\n}\n' "$1"
}
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"apps"\n\t\t{\n\t\t\t"12110"\t\t"9000"\n\t\t}\n\t}\n}\n' \
    "$flatpak" "$library" > "$flatpak/steamapps/libraryfolders.vdf"
manifest "Grand Theft Auto Vice City" > "$library/steamapps/appmanifest_12110.acf"
manifest Gone > "$HOME/.local/share/Steam/steamapps/appmanifest_12110.acf"

"$PELLIXC" games > out.txt 2> err.txt || fail "games: $(cat err.txt)"
[ "$(cat out.txt)" = "$game${tab}Steam library: $library/steamapps/appmanifest_12110.acf${tab}steam" ] ||
    fail "games listed: $(cat out.txt)"
grep -qx "pellixc: passed over: $HOME/.local/share/Steam/steamapps/appmanifest_12110.acf: no gta-vc.exe in $HOME/.local/share/Steam/steamapps/common/Gone" err.txt ||
    fail "games on stderr: $(cat err.txt)"
"$PELLIXC" games --json > out.json 2> /dev/null
python3 - out.json "$game" <<'PY' || fail "games --json: $(cat out.json)"
import json, sys
copies = json.load(open(sys.argv[1]))
assert [(c["dir"], c["source"], c["version"]) for c in copies] == [(sys.argv[2], "steam-library", "steam")], copies
PY

# install, mods and uninstall work on the copy found, and say which it is.
"$PELLIXC" install setup.exe > out.txt 2> err.txt || fail "install: $(cat err.txt)"
grep -qx "Installation done." out.txt || fail "install: $(cat out.txt)"
grep -qx "Game directory: $game (found through Steam library: $library/steamapps/appmanifest_12110.acf)" err.txt ||
    fail "install named: $(cat err.txt)"
[ -n "$(ls "$game/mods/sunshine")" ] || fail "the mod is not in the copy found"
"$PELLIXC" mods 2> /dev/null | cut -f1 | grep -qx "Sunshine Autos" || fail "mods does not list it"
# A directory given wins over the copy found.
if "$PELLIXC" mods "$WORK/original" 2> err.txt | grep -q Sunshine; then fail "mods looked at the copy found"; fi
"$PELLIXC" uninstall "Sunshine Autos" > out.txt 2> /dev/null || fail "uninstall: $(cat out.txt)"
diff -r "$WORK/original" "$game" > /dev/null || fail "the copy found is not as before after uninstall"
echo ok
