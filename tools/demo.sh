#!/usr/bin/env bash
# The main job on the bundled example: set up, build pellixc, make the example project, build
# its installer, install it into a fresh demo game directory with pellixc install (and with the
# installer itself under Wine, silently, when Wine is there), then show what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pellixc
pellixc=$root/build/cli/pellixc

demo=$root/build/demo
rm -rf "$demo"
mkdir -p "$demo"

echo
echo "== making the example project (examples/sunshine-autos)"
project=$(python3 examples/make_example.py "$demo/project" "$pellixc")
echo "$project"

echo
echo "== pellixc build"
"$pellixc" build "$project" -o "$demo/SetupSunshine.exe"

echo
echo "== pellixc inspect"
"$pellixc" inspect "$demo/SetupSunshine.exe"

python3 examples/make_demo_game.py "$demo/game.before" >/dev/null
cp -a "$demo/game.before" "$demo/game"

echo
echo "== pellixc install into $demo/game"
"$pellixc" install "$demo/SetupSunshine.exe" "$demo/game"

# Prints how directory $2 differs from $1: directories and files added and removed, files
# changed, archive entries through pellixc img list, text files as a diff.
show_changes() {
    local before=$1 after=$2
    local lists
    lists=$(mktemp -d)
    # What Pellix keeps to take the mod out again is summed up in one line.
    (cd "$before" && find . -mindepth 1 -type d -not -path './pellix-mods*' | sort) > "$lists/bd"
    (cd "$after" && find . -mindepth 1 -type d -not -path './pellix-mods*' | sort) > "$lists/ad"
    (cd "$before" && find . -type f -not -path './pellix-mods/*' | sort) > "$lists/bf"
    (cd "$after" && find . -type f -not -path './pellix-mods/*' | sort) > "$lists/af"
    if [ -d "$after/pellix-mods" ]; then
        echo "  kept to take mods out again: pellix-mods/ ($(ls "$after/pellix-mods" | grep -c '\.record$') record(s), $(ls "$after/pellix-mods" | grep -vc '\.record$') original(s) it replaced)"
    fi
    comm -13 "$lists/bd" "$lists/ad" | sed 's|^\./|  directory added:   |'
    comm -23 "$lists/bd" "$lists/ad" | sed 's|^\./|  directory removed: |'
    comm -13 "$lists/bf" "$lists/af" | sed 's|^\./|  file added:        |'
    comm -23 "$lists/bf" "$lists/af" | sed 's|^\./|  file removed:      |'
    comm -12 "$lists/bf" "$lists/af" | while read -r f; do
        cmp -s "$before/$f" "$after/$f" && continue
        echo "  file changed:      ${f#./}"
        case $f in
        *.img)
            "$pellixc" img list "$before/$f" > "$lists/bi"
            "$pellixc" img list "$after/$f" > "$lists/ai"
            diff -u --label "${f#./} (entries before)" --label "${f#./} (entries after)" \
                "$lists/bi" "$lists/ai" | sed 's/^/      /' || true
            ;;
        *.dir) ;; # shown with its .img
        *)
            diff -u --strip-trailing-cr --label "${f#./} (before)" --label "${f#./} (after)" \
                "$before/$f" "$after/$f" | sed 's/^/      /' || true
            ;;
        esac
    done
    rm -rf "$lists"
}

echo
echo "== what the installation changed in the demo game directory"
show_changes "$demo/game.before" "$demo/game"

echo
echo "== pellixc mods $demo/game"
"$pellixc" mods "$demo/game"

echo
echo "== pellixc uninstall, on a copy: $demo/game-removed"
cp -a "$demo/game" "$demo/game-removed"
"$pellixc" uninstall "$demo/game-removed" "Sunshine Autos"
if diff -r "$demo/game.before" "$demo/game-removed" >/dev/null; then
    echo "Removed: $demo/game-removed is byte for byte the game before the installation."
else
    echo "Removed, but $demo/game-removed differs from the game before the installation:"
    show_changes "$demo/game.before" "$demo/game-removed"
    exit 1
fi

if command -v wine >/dev/null && command -v winepath >/dev/null; then
    echo
    echo "== the installer itself under Wine, silently (setup.exe /S /D=...)"
    export WINEPREFIX=$root/build/wineprefix WINEDEBUG=-all
    [ -d "$WINEPREFIX/drive_c" ] || { wineboot --init >/dev/null 2>&1 || true; wineserver -w || true; }
    cp -a "$demo/game.before" "$demo/game-wine"
    dir=$(winepath -w "$demo/game-wine" 2>/dev/null)
    if timeout 300 wine "$demo/SetupSunshine.exe" /S "/D=$dir"; then
        # The records differ only in the time of the installation.
        if diff -r -x pellix-mods "$demo/game" "$demo/game-wine" >/dev/null; then
            echo "Installed under Wine into $demo/game-wine: identical to the pellixc install."
            if timeout 300 wine "$demo/SetupSunshine.exe" /S /uninstall "/D=$dir" &&
                diff -r "$demo/game.before" "$demo/game-wine" >/dev/null; then
                echo "Removed under Wine (setup.exe /S /uninstall /D=...): as before the installation."
            else
                echo "The removal under Wine failed or left the game changed."
                exit 1
            fi
        else
            echo "Installed under Wine into $demo/game-wine, but it differs from the pellixc install:"
            show_changes "$demo/game" "$demo/game-wine"
            exit 1
        fi
    else
        echo "The installer under Wine exited with $? (1 wrong directory, 2 invalid package, 3 a command failed)"
        exit 1
    fi
else
    echo
    echo "(Wine is not installed: the installer itself was not run.)"
fi
