#!/bin/sh
# Size of the stripped installer runtime, its sections (a resource section must be last, the
# builder grows it) and every function it imports.
#   bench/runtime_size.sh [RUNTIME.exe]     (default: build/runtime/installer/win32/pellix-runtime.exe)
set -eu
exe=${1:-$(dirname "$0")/../build/runtime/installer/win32/pellix-runtime.exe}
objdump=i686-w64-mingw32-objdump
size=$(stat -c %s "$exe")
echo "runtime: $exe"
# Every installer carries it, with the records and the removal that take a mod out again and give
# back what it replaced. Every feature fits within 160 KiB, with the game search, the compressed
# form's solid-stream decoder, the languages and Unicode in.
limit=163840
echo "size: $size bytes ($(( (size + 1023) / 1024 )) KB; at most $limit bytes)"
stubs=/usr/share/nsis/Stubs
if [ -d "$stubs" ]; then
    smallest=$(stat -c %s "$stubs"/*x86-ansi | sort -n | head -1)
    echo "the smallest NSIS stub: $smallest bytes (ratio $(awk "BEGIN{printf \"%.2f\", $size/$smallest}"))"
fi
echo "sections:"
$objdump -h "$exe" | awk '/^ +[0-9]+ /{print $2, $3}' |
    while read -r name hex; do printf '  %-8s %6d bytes\n' "$name" "0x$hex"; done
last=$($objdump -h "$exe" | awk '/^ +[0-9]+ /{n=$2} END{print n}')
echo "last section: $last"
echo "imports:"
$objdump -p "$exe" | awk '
    /DLL Name:/ {dll=$3; next}
    dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {fn[dll]=fn[dll] " " $3}
    END {for (d in fn) print "  " d ":" fn[d]}' | sort
# Built without stack probes: no frame may reach the guard page's size, also where the linker
# inlined functions into one another.
frame=$($objdump -d "$exe" | sed -nE 's/.*\tsub +\$0x([0-9a-f]+),%esp$/\1/p' |
    while read -r hex; do echo $((0x$hex)); done | sort -n | tail -1)
echo "largest frame: ${frame:-0} bytes"
[ "${frame:-0}" -lt 4096 ] || { echo "a frame of $frame bytes could step over the stack's guard page" >&2; exit 1; }
[ "$size" -le "$limit" ] || { echo "above $limit bytes" >&2; exit 1; }
# The runtime's only resource is its manifest; the resource section must be last, so that the
# builder grows it in place.
if $objdump -h "$exe" | grep -q '\.rsrc' && [ "$last" != ".rsrc" ]; then
    echo "the resource section is not the last section" >&2
    exit 1
fi
