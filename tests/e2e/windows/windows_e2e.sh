#!/bin/sh
# The Windows programs under Wine, against the Linux ones.
#   windows_e2e.sh MODE WINDOWS_BUILD_DIR PELLIXC SOURCE_DIR WORKDIR
# MODE:
#   reproducible  the example built twice by pellixc on Linux (other directories, another second,
#                 another time zone) and once by pellixc.exe: three identical installers
#   install       pellixc.exe install puts the example into a game directory given as a Windows
#                 path, exactly as the installer does
#   cli           pellixc.exe --version and --help (Windows forms of paths)
#   games         pellixc.exe games and mods find the game through a key a 32-bit program wrote
#   imports       pellix.exe and pellixc.exe need only Windows' own DLLs (read with pefile)
#   manifests     their application manifests (asInvoker, systems, long paths, DPI), with pefile
#   window        pellix.exe shows its main window with the project given as argument
#   build         pellix.exe, driven by keyboard, compiles the example: the bytes pellixc builds
#   forms PROGRAM the Qt form tests built as the Windows program PROGRAM (in tests/gui)
#   unicode LOCALE  in the system locale LOCALE: pellixc.exe builds a project kept in "Projets Été"
#                 into "输出 Вывод" and installs it into "Игры 游戏 Été"; pellix.exe opens that
#                 project given as argument and through File > Open project.., finds all its
#                 files, and compiles it
set -eu
mode=$1 windows=$2 pellixc=$3 src=$4 work=$5 program=${6:-}
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

pellixc_exe=$windows/cli/pellixc.exe
pellix_exe=$windows/authoring/forms/pellix.exe
for exe in "$pellixc_exe" "$pellix_exe"; do
    [ -f "$exe" ] || fail "$exe is missing: run 'bash tools/build-windows.sh' first"
done

rm -rf "$work"
mkdir -p "$work"
cd "$work"
. "$(dirname "$self")/../wine.sh"
example() { python3 "$src/examples/make_example.py" "$1" "$pellixc" >/dev/null; }
# The reference: the example's installer as pellixc builds it on Linux.
reference() {
    example "$work/project"
    "$pellixc" build "$work/project/sunshine.tbx" -o "$work/linux.exe" >/dev/null
}

# Types PATH into the file dialog's name box and confirms. The save dialog proposes a name there;
# Wine's name box neither selects it nor knows ctrl+a, so the whole line is selected from its
# end. Sent slowly: Wine drops the Shift of a Shift+Home that follows another key at once.
answer_file_dialog() { # PATH
    xdotool key --delay 400 End shift+Home
    sleep 0.5
    xdotool type --delay 20 "$1"
    xdotool key Return
}

# File > Compile project.. in pellix.exe's main window, the installer saved as WINDOWS_PATH
# (typed into the save dialog) and compared with the reference.
compile_in_window() { # OUTPUT WINDOWS_PATH
    # Up from "New project" wraps to "Exit"; above it is "Compile project..".
    xdotool key --delay 400 alt+f Up Up Return
    find_window '^Compile project$' 60 >/dev/null ||
        fail "the compile dialog did not open"
    sleep 2
    xdotool key Return
    # The save dialog, Windows' own, asks for the installer's name.
    sleep 3
    answer_file_dialog "$2"
    for i in $(seq 120); do
        [ -s "$1" ] && break
        sleep 0.5
    done
    [ -s "$1" ] || fail "pellix.exe wrote no installer"
    # The message box that reports the build comes after the file is in place.
    find_window '^Pellix$' 60 >/dev/null ||
        fail "no 'Compiled to' message after the build"
    cmp "$work/linux.exe" "$1" || fail "pellix.exe builds other bytes than pellixc"
}

case $mode in
games)
    # The game's installers and the launcher are 32-bit: 64-bit pellixc.exe must read their view.
    game="$work/Vice City"
    mkdir -p "$game"
    printf 'MZ' > "$game/gta-vc.exe"
    key='HKLM\SOFTWARE\Rockstar Games\Grand Theft Auto: Vice City'
    wine reg add "$key" /v InstallFolder /d "$(winpath "$game")" /reg:32 /f >/dev/null 2>&1 ||
        fail "reg add failed"
    wine "$pellixc_exe" games 2>games.err | tr -d '\r' > games.txt || true
    wine "$pellixc_exe" mods > mods.txt 2> mods.err && rc=0 || rc=$?
    wine reg delete "$key" /reg:32 /f >/dev/null 2>&1 || true
    # A stand-in with no PE header: its release is not recognised.
    grep -qxF "$(winpath "$game")$(printf '\t')Rockstar Games Launcher: $key\\InstallFolder$(printf '\t')unknown" games.txt ||
        fail "pellixc.exe games: $(cat games.txt games.err)"
    [ $rc = 0 ] && grep -qF "Game directory: $(winpath "$game")" mods.err ||
        fail "pellixc.exe mods without a directory: $rc $(cat mods.err)"
    ;;
reproducible)
    reference
    example "$work/elsewhere/project copy"
    sleep 1.1
    TZ=Pacific/Kiritimati "$pellixc" build "$work/elsewhere/project copy/sunshine.tbx" \
        -o "$work/again.exe" >/dev/null
    cmp "$work/linux.exe" "$work/again.exe" ||
        fail "two Linux builds of the example differ (time, time zone or host path in the output)"
    # Nor a time from when the runtime was linked or the resources were written.
    "$(pefile_python)" - "$work/linux.exe" <<'PY' || fail "the installer carries a time stamp"
import sys, pefile
pe = pefile.PE(sys.argv[1])
stamps = [pe.FILE_HEADER.TimeDateStamp]
def walk(d):
    stamps.append(d.struct.TimeDateStamp)
    for e in d.entries:
        if hasattr(e, "directory"):
            walk(e.directory)
walk(pe.DIRECTORY_ENTRY_RESOURCE)
sys.exit(0 if not any(stamps) else f"time stamps {[hex(s) for s in stamps if s]}")
PY
    wine "$pellixc_exe" build "$(winpath "$work/project/sunshine.tbx")" -o "$(winpath "$work/windows.exe")" \
        >build.log 2>&1 || { cat build.log; fail "pellixc.exe build failed"; }
    cmp "$work/linux.exe" "$work/windows.exe" || fail "pellixc.exe builds other bytes than pellixc"
    ;;
install)
    reference
    game="$work/game dir"
    python3 "$src/examples/make_demo_game.py" "$game" >/dev/null
    wine "$pellixc_exe" install "$(winpath "$work/linux.exe")" "$(winpath "$game")" >install.log 2>&1 ||
        { cat install.log; fail "pellixc.exe install exited with $?"; }
    grep -q "Installation done." install.log || fail "no 'Installation done.' in: $(cat install.log)"
    python3 "$src/tests/e2e/build/manifest.py" "$game" >tree.txt
    diff -u "$src/tests/e2e/build/expected_tree.txt" tree.txt || fail "the game directory differs"
    ;;
cli)
    want=$("$pellixc" --version)
    got=$(wine "$pellixc_exe" --version 2>/dev/null | tr -d '\r')
    [ "$got" = "$want" ] || fail "pellixc.exe --version says '$got', pellixc '$want'"
    wine "$pellixc_exe" --help 2>/dev/null | tr -d '\r' >help.txt
    grep -qF 'pellixc build C:\Mods\sunshine\sunshine.tbx -o C:\Mods\sunshine-setup.exe' help.txt ||
        fail "pellixc.exe --help shows no Windows paths: $(cat help.txt)"
    got=$(wine "$pellix_exe" --version 2>/dev/null | tr -d '\r')
    [ "$got" = "pellix ${want#pellixc }" ] || fail "pellix.exe --version says '$got'"
    ;;
imports)
    "$(pefile_python)" "$src/tests/e2e/windows/system_imports.py" "$pellix_exe" "$pellixc_exe"
    ;;
manifests)
    "$(pefile_python)" "$src/tests/e2e/pe/check_manifest.py" pellix="$pellix_exe" pellixc="$pellixc_exe"
    ;;
window | build)
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$self" "$@"
    fi
    reference
    # window: the project given as argument, as a file manager starts the program; build: the
    # project opened through File > Open project.. and Windows' own file dialog.
    if [ "$mode" = window ]; then
        wine "$pellix_exe" "$(winpath "$work/project/sunshine.tbx")" >pellix.log 2>&1 &
    else
        wine "$pellix_exe" >pellix.log 2>&1 &
    fi
    pid=$!
    # A window left open would keep the shared Wine prefix busy for every later test.
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    win=$(find_window '^Pellix v' 120) ||
        fail "no main window appeared: $(cat pellix.log)"
    sleep 2
    if [ "$mode" = build ]; then
        xdotool windowactivate --sync "$win" 2>/dev/null || true
        # The File menu opens on its first entry, "New project"; the next is "Open project..".
        xdotool key --delay 400 alt+f Down Return
        sleep 3
        answer_file_dialog "$(winpath "$work/project/sunshine.tbx")"
    fi
    find_window sunshine 60 >/dev/null ||
        fail "the project did not open (window: $(xdotool getwindowname "$win"))"
    if [ "$mode" = window ]; then
        # The README's picture: PELLIX_SCREENSHOT=docs/screenshots/windows-wine.png
        if [ -n "${PELLIX_SCREENSHOT:-}" ]; then
            sleep 3
            import -window "$win" "$PELLIX_SCREENSHOT"
        fi
        exit 0
    fi
    sleep 2
    compile_in_window "$work/windows.exe" "$(winpath "$work/windows.exe")"
    ;;
forms)
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$self" "$@"
    fi
    # Wine has none of Windows' fonts; the code editor's Lucida Console is a fixed-pitch font there.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Lucida Console' /d 'DejaVu Sans Mono' /f \
        >/dev/null 2>&1
    # The windows platform, as on Windows (Qt's offscreen one is what the Linux run uses), on a
    # Wine desktop of its own that is larger than the tests' windows: a Windows screen is as
    # large as Wine's desktop, and a window never grows past it.
    QT_QPA_PLATFORM=windows wine explorer /desktop=pellix-forms,1920x1200 \
        "$(winpath "$windows/tests/gui/$program")" -o "$(winpath "$work/result.txt"),txt" \
        >/dev/null 2>&1 || true
    [ -f "$work/result.txt" ] || fail "$program wrote no results"
    tr -d "\r" <"$work/result.txt" >results.txt
    grep -E '^(FAIL|XPASS)' -A2 results.txt || true
    grep -qE '^Totals: [0-9]+ passed, 0 failed' results.txt ||
        fail "$program: $(grep '^Totals' results.txt || echo 'ended before its totals')"
    ;;
unicode)
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$self" "$@"
    fi
    # The ANSI code page follows the locale (1252, 1251): neither holds all these names.
    export LANG=$program LC_ALL=$program
    project="$work/projects/Projets Été" out="$work/输出 Вывод" game="$work/Игры 游戏 Été"
    # On drive Z: (the root), as winepath may not give it for every name.
    zpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }
    example "$project"
    "$pellixc" build "$project/sunshine.tbx" -o "$work/linux.exe" >/dev/null
    mkdir -p "$out"
    wine "$pellixc_exe" build "$(zpath "$project/sunshine.tbx")" -o "$(zpath "$out/setup.exe")" \
        >build.log 2>&1 || { rc=$?; cat build.log; fail "pellixc.exe build exited with $rc"; }
    # A pipe gets the messages in UTF-8.
    grep -qF "Compiled to: $(zpath "$out/setup.exe")" build.log || fail "build said: $(cat build.log)"
    cmp "$work/linux.exe" "$out/setup.exe" || fail "pellixc.exe builds other bytes than pellixc"
    python3 "$src/examples/make_demo_game.py" "$game" >/dev/null
    wine "$pellixc_exe" install "$(zpath "$out/setup.exe")" "$(zpath "$game")" >install.log 2>&1 ||
        { rc=$?; cat install.log; fail "pellixc.exe install exited with $rc"; }
    grep -q "Installation done." install.log || fail "no 'Installation done.' in: $(cat install.log)"
    python3 "$src/tests/e2e/build/manifest.py" "$game" >tree.txt
    diff -u "$src/tests/e2e/build/expected_tree.txt" tree.txt || fail "the game directory differs"

    # pellix.exe: the project given as argument, then through File > Open project.. (its folder
    # chosen in the dialog's list: xdotool cannot type the accented name into Wine's name box).
    opened() {
        win=$(find_window '^Pellix v.*Projets Été.sunshine' 120) ||
            fail "the project did not open: $(cat pellix.log)"
        sleep 3
        # A file the program could not find is listed in an error window.
        if xdotool search --name '^Error$' >/dev/null 2>&1; then fail "files of the project reported missing"; fi
    }
    # The window is driven by its English titles and menus, whatever the system's language.
    wine reg add 'HKCU\Software\Pellix\Pellix' /v Language /d en /f >/dev/null 2>&1 ||
        fail "reg add failed"
    wine "$pellix_exe" "$(zpath "$project/sunshine.tbx")" >pellix.log 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    opened
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # The next search must not find this window on its way out.
    for i in $(seq 60); do
        xdotool search --name '^Pellix v' >/dev/null 2>&1 || break
        sleep 0.5
    done
    wine "$pellix_exe" >pellix.log 2>&1 &
    pid=$!
    win=$(find_window '^Pellix v' 120) || fail "no main window appeared"
    sleep 2
    xdotool key --delay 400 alt+f Down Return
    find_window '^Open project$' 30 >/dev/null || fail "no open dialog"
    sleep 2
    # The dialog, centred on the main window, lists the only folder first and in it the project
    # after its "files" folder.
    xdotool type --delay 20 "$(zpath "$(dirname "$project")")"
    xdotool key Return
    sleep 2
    xdotool mousemove 499 334 click --repeat 2 --delay 150 1
    sleep 2
    xdotool mousemove 505 352 click --repeat 2 --delay 150 1
    opened
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    # xdotool types only what the keyboard layout holds: the installer's name is plain.
    compile_in_window "$work/gui.exe" "$(zpath "$work/gui.exe")"
    wine reg delete 'HKCU\Software\Pellix\Pellix' /v Language /f >/dev/null 2>&1 || true
    ;;
*) fail "unknown mode $mode" ;;
esac
