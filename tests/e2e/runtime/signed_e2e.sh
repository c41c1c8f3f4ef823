#!/bin/sh
# A second-form installer (a 10 MB file, contents after the image) and a compressed one, each
# signed afterwards: a certificate table appended at the end, as signing tools do. pellixc inspect says it is signed
# and finds every file whole; pellixc install and the installer under Wine install it.
#   signed_e2e.sh PELLIXC append_certificate.py WORKDIR [wine]
set -eu
pellixc=$1 sign=$2 work=$3 wine=${4:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/game/models"
cd "$work"
printf 'MZ' > game/gta-vc.exe
truncate -s 10000000 big.dff
printf 'BIGSTART' | dd of=big.dff conv=notrunc status=none
printf 'BIGEND' | dd of=big.dff bs=1 seek=9999994 conv=notrunc status=none
printf 'small\r\n' > small.txt
{
    printf '# Pellix Project File\r\n# Saved by signed_e2e.sh\r\n#\r\n# test\r\nSigned mod\r\nPellix\r\n(none)\r\n'
    printf '.files\r\n%s\r\n%s\r\n' "$work/big.dff" "$work/small.txt"
    printf '.code\r\naddFile dir rep "models\\\\", 0\r\naddFile dir rep "models\\\\", 1\r\n'
    printf '.modinfo\r\nSigned.\r\ntamborix01\r\n'
} > project.txt
"$pellixc" project pack project.txt -o project.tbx
check() { # GAME: the files arrived whole
    cmp -s "$1/models/big.dff" big.dff || fail "big.dff differs in $1"
    cmp -s "$1/models/small.txt" small.txt || fail "small.txt differs in $1"
}
. "$(dirname "$0")/../wine.sh"
# The second form, and the compressed one whose packed contents end before the table as well.
for form in 2 3; do
    flag=--no-compress
    [ "$form" = 3 ] && flag=--compress
    "$pellixc" build project.tbx -o setup.exe "$flag" >/dev/null
    "$pellixc" inspect setup.exe | grep -qx 'Signed: no' || fail "an unsigned installer shown as signed"
    python3 "$sign" setup.exe 1501
    "$pellixc" inspect setup.exe > inspect.txt || { cat inspect.txt; fail "inspect refused the signed installer"; }
    grep -q "^Form: $form" inspect.txt || fail "not form $form: $(cat inspect.txt)"
    grep -qx 'Signed: yes (a certificate table of 1512 bytes)' inspect.txt || fail "not shown as signed: $(cat inspect.txt)"
    grep -qx 'Integrity: ok' inspect.txt || fail "integrity: $(cat inspect.txt)"
    "$pellixc" inspect --json setup.exe | grep -q '"signed": true' || fail "JSON does not say signed"

    rm -rf native wine
    cp -r game native
    "$pellixc" install setup.exe native > out.txt 2>&1 || { cat out.txt; fail "pellixc install (form $form)"; }
    check native
    if [ -n "$wine" ]; then
        cp -r game wine
        wine setup.exe /S "/D=$(winpath "$work/wine")" || fail "the signed installer (form $form) under Wine exited $?"
        check wine
        # The uninstaller the store keeps is the runtime alone: neither the contents after the
        # image nor the signature came with it, and it takes the mod out again.
        uninstaller=wine/pellix-mods/pellix-uninstall.exe
        [ "$(stat -c %s "$uninstaller")" -lt 200000 ] || fail "the store's uninstaller holds the contents (form $form)"
        "$(pefile_python)" -c "
import pefile, sys
pe = pefile.PE(sys.argv[1])
assert pe.OPTIONAL_HEADER.DATA_DIRECTORY[4].Size == 0, 'a certificate'
assert [e.id for e in pe.DIRECTORY_ENTRY_RESOURCE.entries] == [24], 'resources besides the manifest'
" "$uninstaller" || fail "the store's uninstaller (form $form)"
        wine "$uninstaller" /S /uninstall "Signed mod" || fail "the store's uninstaller (form $form) exited $?"
        for _ in $(seq 1 60); do
            [ -e wine/pellix-mods ] || [ -e wine/pellix-install.lock ] || break
            sleep 0.5
        done
        diff -r game wine > /dev/null || fail "the store's uninstaller (form $form) did not give back the game"
    fi
done
echo "signed installer: inspected, installed natively${wine:+ and under Wine}"
