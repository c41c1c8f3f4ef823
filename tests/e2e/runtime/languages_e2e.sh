#!/bin/sh
# The installer's window in every language under Wine: "/LANG=" shows that language's texts, the
# player's Windows language (a Russian, Polish and German system) chooses one without it, an unknown language and a C locale give
# English exactly, and every text fits its control (texts_probe measures them with the
# installer's font; the same check runs at any DPI setting of the prefix).
#   languages_e2e.sh RUNTIME.exe make_test_installer probe.exe texts_probe.exe WORKDIR [SHOTDIR]
# SHOTDIR receives installer-ru.png and installer-pl.png. WINEPREFIX and DISPLAY come from the
# caller.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runtime=$1 maker=$2 probe=$3 texts=$4 work=$5 shots=${6:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/window.sh"
# The window in the system's language where no /LANG= is given.
system_language=1

rm -rf "$work"
mkdir -p "$work/payload" "$work/game/data" "$work/game/models" "$work/game/mods" "$work/locales"
cd "$work"
printf 'MZ' > game/gta-vc.exe
printf 'IDE DATA\\MAPS\\GENERIC.IDE\r\n' > game/data/default.dat
: > game/models/gta3.img
: > game/models/gta3.dir
"$maker" "$runtime" setup.exe --payload payload
gamedir=$(winpath "$work/game")

text() { wine "$texts" text "$1" "$2" | tr -d '\r'; }

# Starts the window on a system of locale $2 (the program and its switches follow) and checks
# that it shows the texts of language $1, all fitting.
open_in() {
    lang=$1 LANG=$2 LC_ALL=$2
    export LANG LC_ALL
    shift 2
    start_window "$@"
    wine "$texts" check "$lang" | tr -d '\r' > "check-$lang.txt" ||
        { cat "check-$lang.txt"; fail "$lang: the window's texts (above)"; }
}

# A message box's caption and text, as caption|text with line breaks as ~, then its answer.
box_is() {
    box=$(wine "$probe" msgbox 60 ${3:-} | tr -d '\r')
    [ "$box" = "$1|$2" ] || fail "message box '$box', not '$1|$2'"
}

for lang in $(wine "$texts" tags | tr -d '\r'); do
    open_in "$lang" C.UTF-8 setup.exe "/LANG=$lang"
    [ -n "$shots" ] && case $lang in ru | pl) import -window "$win" "$shots/installer-$lang.png" ;; esac
    # Install on an empty directory box: the wrong-directory message in the language.
    press_install
    box_is "$(text "$lang" ErrorCaption)" "$(text "$lang" WrongGameDir)"
    quit_window
    echo "PASS: $lang"
done

# The player's Windows in Russian: Russian without /LANG; an installation and its outcome.
open_in ru ru_RU.UTF-8 setup.exe
type_dir "$gamedir"
press_install
box_is "$(text ru InformationCaption)" "$(text ru InstallationDone)"
quit_window
# Polish and German systems choose their languages as well. Their locales are made in the work
# folder, where the C library finds them through LOCPATH, so the machine needs neither installed.
for system in pl:pl_PL de:de_DE; do
    lang=${system%%:*} locale=${system#*:}.UTF-8
    localedef -i "${system#*:}" -f UTF-8 "$work/locales/$locale" 2>/dev/null ||
        [ -d "$work/locales/$locale" ] || fail "could not make the $locale locale"
    LOCPATH=$work/locales
    export LOCPATH
    open_in "$lang" "$locale" setup.exe
    press_install
    box_is "$(text "$lang" ErrorCaption)" "$(text "$lang" WrongGameDir)"
    quit_window
    unset LOCPATH
done
# Polish and German, on a Russian system, asked about the mod installed already: the question's
# buttons are in the window's language, and each is one its text names.
for lang in pl-PL de; do
    open_in "${lang%-*}" ru_RU.UTF-8 setup.exe "/LANG=$lang"
    lang=${lang%-*}
    type_dir "$gamedir"
    press_install
    asked=$(wine "$probe" ask 60 2 | tr -d '\r')
    want="$(text "$lang" QuestionCaption)|$(text "$lang" AlreadyInstalled | sed 's/%1/Sunshine Autos/')"
    for id in ReinstallButton RemoveButton CancelButton; do
        button=$(text "$lang" "$id")
        want="$want|$button"
        case $asked in *"~$(printf '%s' "$button" | tr -d '&')"*) ;;
        *) fail "$lang: the question does not name its button '$button': '$asked'" ;; esac
    done
    [ "$asked" = "$want" ] || fail "$lang: asked '$asked', not '$want'"
    quit_window
done

# An unknown language, and a C locale, give the English texts exactly.
for how in "C.UTF-8 /LANG=xx" "C" "C /LANG="; do
    # shellcheck disable=SC2086
    set -- $how
    open_in en "$1" setup.exe ${2:-}
    state=$(wine "$probe" state | tr -d '\r')
    for want in 'window|Pellix Installer|335x425' 'Button|&Install|1' 'Button|&Quit|1' \
                'Static|Where is GTA VC installed?|1'; do
        printf '%s\n' "$state" | grep -qxF "$want" || fail "$how: the window lacks '$want'"
    done
    press_install
    box_is Error "Wrong GTA directory."
    quit_window
done
echo "PASS: languages"
