#!/bin/sh
# pack then dump gives back a text of every byte 1..255; a text without trailer or markers is
# reported as not valid.
set -eu
PELLIXC=$1
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every byte 1..255, then a valid project tail so that dump accepts it.
i=1
: > all.txt
while [ $i -le 255 ]; do
    printf "\\$(printf %03o $i)" >> all.txt
    i=$((i + 1))
done
printf '\r\n\r\n\r\n\r\n\r\n\r\n\r\n.files\r\n.code\r\n.modinfo\r\n\r\ntamborix01\r\n' >> all.txt

"$PELLIXC" project pack all.txt -o all.tbx || fail "pack exited $?"
"$PELLIXC" project dump all.tbx > back.txt || fail "dump exited $?"
cmp all.txt back.txt || fail "dump differs from the packed text"

# Valid markers, no trailer.
printf 'a\r\nb\r\n#\r\n#\r\nN\r\nA\r\nT\r\n.files\r\n.code\r\n.modinfo\r\n\r\n' > notrailer.txt
# Trailer, one marker missing.
printf 'a\r\nb\r\n#\r\n#\r\nN\r\nA\r\nT\r\n.files\r\n.modinfo\r\n\r\ntamborix01\r\n' > nomarker.txt
for name in notrailer nomarker; do
    "$PELLIXC" project pack $name.txt -o $name.tbx || fail "pack $name exited $?"
    if "$PELLIXC" project dump $name.tbx > out.txt 2> err.txt; then fail "$name accepted"; fi
    grep -q "$name.tbx: not a valid project file" err.txt || fail "$name: message: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$name: wrote a text"
done

# A path the project's code page cannot hold, a name written in UTF-8 instead of the code page,
# and one with the "?" a lossy conversion leaves: refused, naming the file and the code page; the
# same path in the code page's own bytes is packed.
project() { # CODE_PAGE PATH
    printf '# Pellix Project File\r\n# Saved x\r\n# Code page: Windows-%s\r\n#\r\nN\r\nA\r\n(none)\r\n.files\r\n%s\r\n.code\r\n.modinfo\r\n\r\ntamborix01\r\n' "$1" "$2"
}
for case in "1252|C:\\Игры\\car.dff|cannot hold the path|Windows-1252" \
            "1251|C:\\Игры\\car.dff|written in UTF-8|Windows-1251" \
            "1252|C:\\Jeux\\?t?\\car.dff|where a character was lost|Windows-1252"; do
    IFS='|' read -r page path says names <<EOF_CASE
$case
EOF_CASE
    project "$page" "$path" > unheld.txt
    rm -f unheld.tbx
    if "$PELLIXC" project pack unheld.txt -o unheld.tbx 2> err.txt; then fail "$path in $page packed"; fi
    grep -F "$path" err.txt | grep -F "$says" | grep -qF "$names" || fail "$path in $page: $(cat err.txt)"
    [ ! -e unheld.tbx ] || fail "$path in $page: a project file was written"
done
project 1252 "$(printf 'C:\\Projets \311t\351\\car.dff')" > held.txt
"$PELLIXC" project pack held.txt -o held.tbx || fail "a path in Windows-1252 bytes was refused"

# Bytes that are no tokens: a number conversion failure, reported the same way.
printf 'garbage' > garbage.tbx
if "$PELLIXC" project dump garbage.tbx 2> err.txt; then fail "garbage accepted"; fi
grep -q "garbage.tbx: not a valid project file" err.txt || fail "garbage: $(cat err.txt)"

# A missing input names the file.
if "$PELLIXC" project dump missing.tbx 2> err.txt; then fail "missing file accepted"; fi
grep -q "missing.tbx" err.txt || fail "missing: $(cat err.txt)"
echo ok
