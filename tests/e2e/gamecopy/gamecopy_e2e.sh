#!/bin/sh
# A mod as people write them (files for the game root, paths with leading backslashes, names in
# another case than the game's) installed into a game copy with mixed-case names, as Linux disks
# hold them: pellixc install natively and the installer under Wine must give the same result.
#   gamecopy_e2e.sh PELLIXC WORKDIR
set -eu
pellixc=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/files"
cd "$work"

printf 'ASI loader' > files/scriptloader.asi
printf 'vorbis' > files/vorbisFile.dll
printf 'DFF sunshine' > files/sunshine.dff
printf 'Sunshine\r\n' > files/readme.txt
{
    printf '# Pellix Project File\r\n#\r\n#\r\n#\r\nGame copy\r\nPellix tests\r\n\r\n.files\r\n'
    for f in scriptloader.asi vorbisFile.dll sunshine.dff readme.txt; do printf '%s\r\n' "$work/files/$f"; done
    printf '.code\r\n'
    printf 'addFile dir rep "\\", 0\r\n'
    printf 'addFile dir nrep "\\\\", 1\r\n'
    printf 'addText end "\\\\DATA\\DEFAULT.IDE", "IDE DATA\\SUNSHINE.IDE"\r\n'
    printf 'delText find "data\\default.ide", "IDE DATA\\OLDMOD.IDE"\r\n'
    printf 'addFile img rep "Models\\GTA3.IMG", 2\r\n'
    printf 'createDir "\\"\r\n'
    printf 'createDir "\\MODS\\Sunshine\\"\r\n'
    printf 'addFile dir rep "mods\\SUNSHINE", 3\r\n'
    printf '\r\n.modinfo\r\nA mod for the game root.\r\ntamborix01\r\n'
} > project.txt
"$pellixc" project pack project.txt -o project.tbx >/dev/null
"$pellixc" build project.tbx -o setup.exe >/dev/null || fail "pellixc build failed"

make_game() {
    mkdir -p "$1/Data" "$1/Models" "$1/Mods"
    printf 'MZ' > "$1/gta-vc.exe"
    printf 'IDE DATA\\VEHICLES.IDE\r\nIDE DATA\\OLDMOD.IDE\r\n' > "$1/Data/Default.IDE"
    python3 - "$1/Models" <<'PY'
import struct, sys
with open(sys.argv[1] + "/Gta3.img", "wb") as f:
    f.write(b"old".ljust(2048, b"\0"))
with open(sys.argv[1] + "/Gta3.dir", "wb") as f:
    f.write(struct.pack("<II24s", 0, 1, b"old.dff"))
PY
}
# The mod's record holds the time of the installation: it is listed, not compared. The store's
# uninstaller and icons are the installer's alone, for Windows' installed programs: left out.
manifest() {
    (cd "$1" && find . -not -name pellix-uninstall.exe -not -name 'pellix-mod-*.ico' | LC_ALL=C sort &&
        find . -type f -not -name '*.record' -not -name pellix-uninstall.exe -not -name 'pellix-mod-*.ico' |
        LC_ALL=C sort | xargs -d '\n' md5sum)
}

make_game native
# Killed half-way, then run again: the player is told what happened to the first run.
PELLIX_EXIT_AFTER_FS_OPS=12 "$pellixc" install setup.exe native > killed.log 2>&1 && fail "not killed" || true
[ -f native/pellix-install.journal ] || fail "the killed run left no journal"
"$pellixc" install setup.exe native > native.log 2>&1 || { cat native.log; fail "pellixc install failed"; }
grep -qx "An earlier installation was interrupted; it has been undone." native.log ||
    fail "no word of the interrupted run: $(cat native.log)"
make_game wine
timeout 120 wine setup.exe /S "/D=$(winepath -w "$work/wine" 2>/dev/null)" && rc=0 || rc=$?
[ $rc = 0 ] || fail "the installer under Wine exited with $rc"

manifest native > native.txt
manifest wine > wine.txt
diff -u wine.txt native.txt || fail "pellixc install and the installer under Wine differ"
for f in scriptloader.asi vorbisFile.dll Mods/Sunshine/readme.txt; do
    [ -f "native/$f" ] || fail "$f is missing"
done
[ ! -e native/data ] && [ ! -e native/models ] && [ ! -e native/mods ] ||
    fail "a second directory was made in another case"
printf 'IDE DATA\\VEHICLES.IDE\r\nIDE DATA\\SUNSHINE.IDE\r\n' | cmp - native/Data/Default.IDE ||
    fail "Data/Default.IDE was not edited"
[ "$(stat -c %s native/Models/Gta3.dir)" = 64 ] || fail "the archive did not get its entry"
# A link under the journal's name, pointing at a file of the player's: never emptied or deleted.
make_game linked
printf 'precious' > precious.txt
ln -s "$work/precious.txt" linked/pellix-install.journal
timeout 120 wine setup.exe /S "/D=$(winepath -w "$work/linked" 2>/dev/null)" && rc=0 || rc=$?
[ $rc = 3 ] || fail "the installer under Wine exited with $rc over a linked journal"
[ "$(cat precious.txt)" = precious ] && [ -L linked/pellix-install.journal ] ||
    fail "the file behind the link was changed"
[ ! -e linked/scriptloader.asi ] || fail "installed despite a journal that is not ours"
echo "pellixc install and the installer under Wine agree"
