#!/bin/sh
# The game's release checked before anything changes: a mod made for 1.0 on each release, and a
# mod that names no release, installed natively by pellixc or by the installer under Wine.
#   releases_e2e.sh MODE PELLIXC SRC WORKDIR [probe.exe] [SCREENSHOT.png]
# MODE: native (pellixc install), silent (setup.exe /S under Wine), window (the installer's
# window under Wine: the release beside the directory box, and the question on Install).
# WINEPREFIX and DISPLAY come from the caller.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 pellixc=$2 src=$3 work=$4 probe=${5:-} shot=${6:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work" && cd "$work"
python3 "$src/examples/make_example.py" project "$pellixc" > /dev/null
"$pellixc" build project/sunshine.tbx -o only10.exe --game-versions 1.0 > /dev/null
"$pellixc" build project/sunshine.tbx -o any.exe > /dev/null
"$pellixc" inspect only10.exe | grep -qx "Game releases: 1.0" || fail "inspect: $("$pellixc" inspect only10.exe)"
"$pellixc" inspect any.exe | grep -qx "Game releases: any (not checked)" || fail "inspect of any.exe"

# A fresh game of RELEASE (unknown: an empty gta-vc.exe) in game-RELEASE.
make_game() {
    rm -rf "game-$1"
    if [ "$1" = unknown ]; then
        python3 "$src/examples/make_demo_game.py" "game-$1" > /dev/null
    else
        python3 "$src/examples/make_demo_game.py" --release "$1" "game-$1" > /dev/null
    fi
}
snapshot() { (cd "$1" && find . | sort && find . -type f | sort | xargs -d '\n' md5sum); }
installed() { [ -f "$1/mods/sunshine/readme_sunshine.txt" ]; }

# Installs INSTALLER into the game of RELEASE with the switch SWITCH (or ""); prints the exit code.
install() { # INSTALLER RELEASE SWITCH
    case $mode in
    native)
        set -- "$1" "$2" "${3:+--any-version}"
        "$pellixc" install "$1" "game-$2" $3 > out.txt 2> err.txt && echo 0 || echo $?
        ;;
    silent)
        set -- "$1" "$2" "${3:+/ANYVERSION}"
        wine "$1" /S $3 "/D=$(winpath "$work/game-$2")" && echo 0 || echo $?
        ;;
    esac
}

case $mode in
native | silent)
    [ "$mode" = silent ] && . "$here/../wine.sh"
    for release in 1.0 1.1 steam japanese unknown; do
        make_game "$release"
        snapshot "game-$release" > before.txt
        case $release in 1.0 | unknown) want=0 ;; *) want=7 ;; esac
        rc=$(install only10.exe "$release" "")
        [ "$rc" = "$want" ] || fail "the 1.0 mod on $release: exit $rc, not $want"
        if [ "$want" = 7 ]; then
            snapshot "game-$release" | cmp -s - before.txt || fail "the 1.0 mod changed the $release game"
            if [ "$mode" = native ]; then
                case $release in 1.1) found="Vice City 1.1" ;; steam) found="Steam release" ;;
                                 japanese) found="Japanese release" ;; esac
                grep -qx "pellixc: This mod is made for: Vice City 1.0." err.txt &&
                    grep -qx "The game in this folder: $found." err.txt ||
                    fail "the 1.0 mod on $release said: $(cat err.txt)"
            fi
            rc=$(install only10.exe "$release" any)
            [ "$rc" = 0 ] || fail "the 1.0 mod on $release with the switch: exit $rc"
        fi
        installed "game-$release" || fail "the 1.0 mod is not in the $release game"
        # Removal never asks which release it is.
        if [ "$mode" = native ]; then
            "$pellixc" uninstall "game-$release" "Sunshine Autos" > /dev/null 2>&1 ||
                fail "removal from the $release game"
        else
            wine only10.exe /S /uninstall "/D=$(winpath "$work/game-$release")" ||
                fail "removal from the $release game"
        fi
        ! installed "game-$release" || fail "the mod is still in the $release game"
        rc=$(install any.exe "$release" "")
        [ "$rc" = 0 ] || fail "the mod for any release on $release: exit $rc"
        installed "game-$release" || fail "the mod for any release is not in the $release game"
    done
    ;;
window)
    . "$here/window.sh"
    make_game steam
    make_game unknown
    snapshot game-steam > before.txt
    start_window only10.exe
    type_dir "$(winpath "$work/game-steam")"
    control 'Static|Steam release|1' | grep -q . || fail "the release is not shown: $(control Static)"
    [ -n "$shot" ] && import -window "$win" "$shot"
    press_install
    box=$(wine "$probe" ask 60 1 | tr -d '\r')
    # The probe shows each line break as ~~, then the buttons.
    want="Question|This mod is made for: Vice City 1.0.~~The game in this folder: Steam release.~~~~"
    want="${want}Mods made for 1.0 do not work with the Steam release or the Rockstar Games Launcher's"
    want="$want release: these must be downgraded to 1.0 first.~~~~Install it anyway?"
    want="$want|I&nstall anyway|&Cancel"
    [ "$box" = "$want" ] || fail "the question: '$box'"
    snapshot game-steam | cmp -s - before.txt || fail "Cancel changed the game"
    press_install
    wine "$probe" ask 60 0 > /dev/null || fail "no question the second time"
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation done." ] || fail "after Install anyway: '$box'"
    installed game-steam || fail "Install anyway did not install"
    quit_window

    # Chosen with Browse, a folder names its release too; one not recognised is said, not
    # asked. In the player's language.
    start_window only10.exe /LANG=de
    browse_to() { # GAME RELEASE-TEXT
        click 305 340
        wine "$probe" browse "$(winpath "$work/$1")" 60 || fail "the folder picker did not take $1"
        for i in 1 2 3 4 5 6 7 8 9 10; do
            control "Static|$2|1" | grep -q . && return
            sleep 1
        done
        fail "browsing to $1: $(control Static)"
    }
    browse_to game-steam Steam-Version
    browse_to game-unknown "Version nicht erkannt"
    press_install
    box=$(wine "$probe" msgbox 60 | tr -d '\r')
    [ "$box" = "Information|Installation abgeschlossen." ] || fail "on an unknown release: '$box'"
    installed game-unknown || fail "not installed on an unknown release"
    quit_window
    ;;
*) fail "unknown mode $mode" ;;
esac
echo ok
