#!/bin/sh
# Two mods whose Windows-1251 names Windows-1252 would upper-case alike ("я" is FF, "џ" 9F there):
# pellixc installs them side by side, lists them by their own names, and takes out the one named
# in UTF-8, leaving the other.
set -eu
PELLIXC=$1
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p game/data
printf 'MZ' > game/gta-vc.exe
# A 1251 project named NAME (given as printf escapes) that makes the directory data\DIR.
mod() { # NAME DIR
    printf "# Pellix Project File\r\n# Saved by mod_names.sh\r\n# Code page: Windows-1251\r\n#\r\n$1-name\r\nTests\r\n(none)\r\n.files\r\n.code\r\ncreateDir \"data\\\\$2\\\\\"\r\n\r\n.modinfo\r\nInfo\r\ntamborix01\r\n" > "$2.txt"
    "$PELLIXC" project pack "$2.txt" -o "$2.tbx" > /dev/null || fail "pack $2"
    "$PELLIXC" build "$2.tbx" -o "$2.exe" > /dev/null || fail "build $2"
    "$PELLIXC" install "$2.exe" game > out.txt 2>&1 || fail "install $2: $(cat out.txt)"
}
mod '\377' ya
mod '\237' dzhe
[ -d game/data/ya ] && [ -d game/data/dzhe ] || fail "the second mod took the first one out"
"$PELLIXC" mods game | cut -f1 > names.txt
printf 'я-name\nџ-name\n' | cmp -s - names.txt || fail "mods lists: $(cat names.txt)"

"$PELLIXC" uninstall game "Я-NAME" > out.txt 2>&1 || fail "uninstall: $(cat out.txt)"
grep -qx "Removal done." out.txt || fail "uninstall said: $(cat out.txt)"
[ ! -e game/data/ya ] && [ -d game/data/dzhe ] || fail "uninstall took out the wrong mod"
[ "$("$PELLIXC" mods game | cut -f1)" = "џ-name" ] || fail "left: $("$PELLIXC" mods game)"
if "$PELLIXC" uninstall game "я-name" > out.txt 2>&1; then fail "removed twice"; else rc=$?; fi
[ $rc -eq 4 ] || fail "uninstall of a mod not there: exit $rc"
grep -qF '"я-name" is not installed in this game directory.' out.txt || fail "said: $(cat out.txt)"
echo ok
