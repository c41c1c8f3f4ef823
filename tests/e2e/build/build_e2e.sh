#!/bin/sh
# End-to-end: the bundled example project built by pellixc build, installed three ways.
#   build_e2e.sh MODE PELLIXC SOURCE_DIR WORKDIR
# MODE: native (pellixc install), silent (the installer under Wine with /S /D=), window (the
# installer's window driven with xdotool), inspect (pellixc inspect shows the exact package),
# pefile (an independent PE reader sees the resources with the right types, names, languages).
# packed-native and packed-silent: the same project built compressed, installed natively or under
# Wine, taken out again, and a damaged copy refused with the game left as it was.
# Every install must leave the game directory equal to expected_tree.txt.
set -eu
mode=$1 pellixc=$2 src=$3 work=$4
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
here=$src/tests/e2e/build
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cd "$work"
python3 "$src/examples/make_example.py" "$work/project" "$pellixc" >/dev/null
compress=
case $mode in packed-*) compress=--compress ;; esac
"$pellixc" build "$work/project/sunshine.tbx" -o "$work/setup.exe" $compress > build.log ||
    { cat build.log; fail "pellixc build failed"; }
tail -2 build.log | head -1 | grep -qx "Compilation done." || fail "no 'Compilation done.' in: $(cat build.log)"
game="$work/game dir"   # a space, so /D= has to take the rest of the line
python3 "$src/examples/make_demo_game.py" "$game" >/dev/null

check_tree() {
    python3 "$here/manifest.py" "$game" > tree.txt
    diff -u "$here/expected_tree.txt" tree.txt || fail "the game directory differs from expected_tree.txt"
}
. "$(dirname "$self")/../wine.sh"

case $mode in
packed-*)
    grep -q "^Packed 15,031 bytes into " build.log || fail "no ratio in: $(cat build.log)"
    "$pellixc" inspect "$work/setup.exe" > inspect.txt || { cat inspect.txt; fail "pellixc inspect failed"; }
    grep -q "^Form: 3 (compressed" inspect.txt && grep -qx "Integrity: ok" inspect.txt ||
        fail "inspect: $(cat inspect.txt)"
    python3 "$here/manifest.py" "$game" > before.txt
    install() { # installer; exit code in rc
        if [ $mode = packed-native ]; then
            "$pellixc" install "$1" "$game" > install.log 2>&1 && rc=0 || rc=$?
        else
            timeout 120 wine "$1" /S "/D=$(winpath "$game")" && rc=0 || rc=$?
        fi
    }
    untouched() {
        python3 "$here/manifest.py" "$game" | diff -u before.txt - || fail "$1: the game changed"
    }
    # The last bytes are the last packed block's: the run fails there and is undone.
    cp "$work/setup.exe" damaged.exe
    printf 'X' | dd of=damaged.exe bs=1 seek=$(($(stat -c %s damaged.exe) - 3)) conv=notrunc status=none
    install damaged.exe
    [ $rc = 3 ] || fail "a damaged installer exited with $rc"
    untouched "damaged"
    install "$work/setup.exe"
    [ $rc = 0 ] || fail "install exited with $rc: $(cat install.log 2>/dev/null)"
    check_tree
    if [ $mode = packed-native ]; then
        "$pellixc" uninstall "$game" "Sunshine Autos" > uninstall.log || fail "uninstall: $(cat uninstall.log)"
    else
        timeout 120 wine "$work/setup.exe" /S /uninstall "/D=$(winpath "$game")" || fail "uninstall exited with $?"
    fi
    untouched "taken out again"
    ;;
native)
    "$pellixc" install "$work/setup.exe" "$game" || fail "pellixc install exited with $?"
    check_tree
    ;;
silent)
    timeout 120 wine "$work/setup.exe" /S "/D=$(winpath "$game")" && rc=0 || rc=$?
    [ $rc = 0 ] || fail "silent install exited with $rc"
    check_tree
    ;;
window)
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a sh "$self" "$@"
    fi
    wine "$work/setup.exe" >/dev/null 2>&1 &
    pid=$!
    # A window left open would keep the shared Wine prefix busy for every later test.
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    win=$(find_window '^Pellix Installer$') ||
        fail "the installer window did not appear"
    sleep 1
    xdotool mousemove --window "$win" 100 340 click 1
    xdotool type --delay 20 "$(winpath "$game")"
    xdotool mousemove --window "$win" 200 381 click 1
    box=$(find_window '^Information$') ||
        fail "no 'Installation done.' box appeared"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
    sleep 1
    xdotool mousemove --window "$win" 284 381 click 1
    for i in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check_tree
    ;;
inspect)
    "$pellixc" inspect --json "$work/setup.exe" > inspect.json || fail "pellixc inspect failed"
    python3 - inspect.json "$work/project/title.bmp" <<'PY' || fail "inspect shows a different package"
import json, os, sys
got = json.load(open(sys.argv[1]))
title = os.path.getsize(sys.argv[2]) - 14
want = {
    "valid": True,
    "modName": "Sunshine Autos",
    "author": "Pellix example team",
    "information": [
        "Sunshine Autos brings a new coupe to Vice City.",
        "It replaces nothing: the car gets its own model, texture and handling line.",
    ],
    "files": [
        {"index": 0, "size": 6000, "name": "sunshine.dff"},
        {"index": 1, "size": 9000, "name": "sunshine.txd"},
        {"index": 2, "size": 31, "name": "readme_sunshine.txt"},
    ],
    "script": [
        "4 | mods\\sunshine\\",
        "001 | mods\\sunshine\\ | 2",
        "011 | models\\gta3.img | 0",
        "010 | models\\gta3.img | 1",
        "11 | models\\gta3.img | oldcar.dff",
        "10 | data\\ | oldmod.txt",
        "22 | data\\default.ide | IDE DATA\\SUNSHINE.IDE",
        "23 | data\\default.ide | # Sunshine Autos | IDE DATA\\SUNSHINE.IDE",
        "20 | data\\handling.cfg | SUNSHINE 1700.0 4.0 0.85 | 1",
        "31 | data\\default.ide | *\\*OLDMOD.IDE",
        "30 | data\\handling.cfg | 0",
        "5 | mods\\oldmod\\",
    ],
    "titleImage": {"bytes": title},
    "form": 1,
    "signed": False,
    "codePage": 1252,
    "gameVersions": [],
    "integrity": "ok",
}
got["script"] = [s["readable"] for s in got["script"]]
icon = got.pop("icon")
for key, value in want.items():
    assert got.get(key) == value, f"{key}: {got.get(key)!r} != {value!r}"
assert set(got) == set(want), sorted(set(got) ^ set(want))
images = icon["images"]
assert icon["group"] == "MAINICON" and len(images) == 1, icon
assert {k: images[0][k] for k in ("id", "width", "height", "colors", "bitCount", "bytes", "present")} == \
    {"id": 0, "width": 32, "height": 32, "colors": 16, "bitCount": 4, "bytes": 744, "present": True}, icon
PY
    ;;
pefile)
    "$(pefile_python)" - "$work/setup.exe" "$work/project/title.bmp" <<'PY' || fail "pefile sees a different package"
import sys, pefile
pe = pefile.PE(sys.argv[1])
found = {}
for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    for n in t.directory.entries:
        name = str(n.name) if n.name is not None else n.id
        for l in n.directory.entries:
            data = pe.get_data(l.data.struct.OffsetToData, l.data.struct.Size)
            found[(t.id, name)] = (l.id, data)
for name in ("DATA01", "DATA02", "DATA03", "DATA04", "DATA05", "DATA06"):
    assert (10, name) in found, f"RT_RCDATA {name} missing: {sorted(found, key=str)}"
    assert found[(10, name)][0] == 0, f"{name} language {found[(10, name)][0]}"
assert found[(10, "DATA03")][1][:19] == b"DFF sunshine coupe\0"
assert len(found[(10, "DATA03")][1]) == 6000 + 9000 + 31
assert len(found[(10, "DATA06")][1]) == 8
assert found[(2, "TITLEIMG")] == (0, open(sys.argv[2], "rb").read()[14:]), "TITLEIMG"
lang, group = found[(14, "MAINICON")]
assert len(group) == 20 and group[:6] == b"\0\0\1\0\1\0", group
assert group[18:20] == b"\0\0", "the image id is 0"
ilang, image = found[(3, 0)]
assert ilang == lang and len(image) == 744, (ilang, lang, len(image))
print("pefile: DATA01..DATA06 RT_RCDATA language 0, TITLEIMG RT_BITMAP, MAINICON group language", lang)
PY
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
