#!/bin/sh
# A project with a 12,345,678-byte file and a 2.4 GB file: built by pellixc build, checked by
# pellixc inspect, installed by pellixc install and by the installer under Wine into directories
# and (the 12 MB file) into an archive, each within 64 MB of memory; then a damaged copy of the
# installer, whose fault is found only while the big file is copied, must leave the game as it was.
# With --compress the same in the compressed form, whose builder may take up to 256 MB.
#   big_e2e.sh PELLIXC WORKDIR [--compress]
set -eu
pellixc=$1 work=$2 compress=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
cd "$work"
limit_kb=65536
build_limit_kb=$limit_kb form=2
[ -z "$compress" ] || build_limit_kb=262144 form=3
big_size=2400000000
mid_size=12345678

# The installer and an installed copy are real files of the big file's size: with less free
# space than that the run could only end in "No space left on device", which says nothing about
# the code. It is skipped instead (exit 77), saying what it needs.
need=$((big_size + 512 * 1024 * 1024))
[ -n "$compress" ] || need=$((need + big_size))
free=$(df -P -B1 . | awk 'NR == 2 { print $4 }')
if [ "$free" -lt "$need" ]; then
    echo "SKIP: needs $((need / 1000000)) MB free in $work, has $((free / 1000000)) MB"
    exit 77
fi

# Sparse inputs with marks where a wrong offset would show: the start, past 2 GiB, the end.
mark() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
truncate -s $mid_size mid.dff
mark mid.dff 0 MIDSTART
mark mid.dff 6000000 MIDDLE
mark mid.dff $((mid_size - 6)) MIDEND
truncate -s $big_size radio.adf
mark radio.adf 0 BIGSTART
mark radio.adf 2200000000 PAST2GIB
mark radio.adf $((big_size - 6)) BIGEND

cat > project.txt <<TXT
# Pellix Project File
# Saved by big_e2e.sh
#
# Made with Pellix
Big mod
Pellix
(none)
.files
$work/mid.dff
$work/radio.adf
.code
addFile dir rep "models\\", 0
addFile img rep "models\\gta3.img", 0
addFile dir rep "audio\\", 1

.modinfo
A big mod.
tamborix01
TXT
sed -i 's/$/\r/' project.txt
"$pellixc" project pack project.txt -o project.tbx

peak() { # command...: runs it, prints its peak memory in KB
    rc=0
    /usr/bin/time -f %M -o peak.txt "$@" > out.txt 2>&1 || rc=$?
    [ $rc = 0 ] || { cat out.txt >&2; fail "$* exited $rc"; }
    cat peak.txt
}
kb=$(peak "$pellixc" build project.tbx -o setup.exe $compress)
[ "$kb" -le $build_limit_kb ] || fail "pellixc build peaked at $kb KB"
echo "pellixc build: peak $kb KB, installer $(stat -c %s setup.exe) bytes"
"$pellixc" inspect setup.exe > inspect.txt || { cat inspect.txt; fail "inspect"; }
grep -q "^Form: $form" inspect.txt || fail "inspect does not show form $form: $(cat inspect.txt)"
grep -qx "Integrity: ok" inspect.txt || fail "inspect: $(cat inspect.txt)"

new_game() {
    rm -rf "$1"
    mkdir -p "$1/models" "$1/audio"
    : > "$1/gta-vc.exe"
    : > "$1/models/gta3.img"
    : > "$1/models/gta3.dir"
}
check_game() { # dir what
    cmp -s mid.dff "$1/models/mid.dff" || fail "$2: models/mid.dff differs"
    cmp -s radio.adf "$1/audio/radio.adf" || fail "$2: audio/radio.adf differs"
    "$pellixc" img list "$1/models/gta3.img" | grep -q "mid.dff" || fail "$2: no mid.dff in the archive"
    rm -rf x && mkdir x && "$pellixc" img extract "$1/models/gta3.img" mid.dff -o x > /dev/null
    cmp -n $mid_size mid.dff x/mid.dff || fail "$2: the archive's mid.dff differs"
}
check_untouched() { # dir what
    [ ! -e "$1/audio/radio.adf" ] && [ ! -e "$1/models/mid.dff" ] || fail "$2: files left behind"
    [ ! -s "$1/models/gta3.img" ] && [ ! -s "$1/models/gta3.dir" ] || fail "$2: the archive changed"
    [ -z "$(ls -A "$1/audio")" ] || fail "$2: $(ls -A "$1/audio") left in audio"
}

new_game native
kb=$(peak "$pellixc" install setup.exe native)
[ "$kb" -le $limit_kb ] || fail "pellixc install peaked at $kb KB"
echo "pellixc install: peak $kb KB"
check_game native "pellixc install"
rm -rf native

new_game wine
kb=$(peak timeout 900 wine setup.exe /S "/D=$(winepath -w "$work/wine")")
[ "$kb" -le $limit_kb ] || fail "the installer under Wine peaked at $kb KB"
echo "installer under Wine: peak $kb KB"
check_game wine "installer under Wine"
rm -rf wine

# One byte of the big file, near its end: found only once all of it has been copied.
printf 'X' | dd of=setup.exe bs=1 seek=$(($(stat -c %s setup.exe) - 100)) conv=notrunc status=none
new_game native
"$pellixc" install setup.exe native > out.txt 2>&1 && fail "a damaged installer was installed"
grep -q "is damaged" out.txt || fail "damaged, natively: $(cat out.txt)"
check_untouched native "damaged, natively"
new_game wine
timeout 900 wine setup.exe /S "/D=$(winepath -w "$work/wine")" && rc=0 || rc=$?
[ $rc = 3 ] || fail "damaged, under Wine: exit code $rc"
check_untouched wine "damaged, under Wine"
echo "big payloads: built, installed twice, and a damaged copy refused and undone"
