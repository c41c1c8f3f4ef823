# The installer's window under Wine, driven as a player would: shared by the end-to-end tests.
# Sourced; needs $here (the folder of these scripts), $probe (probe.exe) and fail(). WINEPREFIX
# and DISPLAY come from the caller.

. "$here/../wine.sh"

# Starts the installer's window (the program and its switches) and waits until it is there;
# sets $pid and $win. The scripts read the window's English texts, so the window is asked for
# English whatever the system's language, unless the switches name a language or the caller set
# system_language=1. The title is in the window's language, so it is read from the window.
start_window() {
    case " $* " in
    *" /LANG="* | *" /lang="*) ;;
    *) [ -n "${system_language:-}" ] || set -- "$@" /LANG=en ;;
    esac
    wine "$@" >/dev/null 2>&1 &
    pid=$!
    wine "$probe" wait 60 || fail "the installer window did not appear"
    title=$(wine "$probe" state | tr -d '\r' | sed -n '1s/^window|\(.*\)|[0-9]*x[0-9]*$/\1/p')
    win=$(find_window "^$title\$" 30) || fail "no window is named '$title'"
    sleep 1
}
# Clicks at client coordinates of the installer window.
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
type_dir() {
    click 100 340
    xdotool type --delay 30 "$1"
    control "Edit|$1|1" | grep -q . || fail "typing the directory did not reach the directory box"
}
press_install() { click 200 381; }
quit_window() {
    click 284 381
    wine "$probe" gone 20 || fail "Quit did not end the installer"
    wait "$pid" || true
}
control() { wine "$probe" state | tr -d '\r' | grep -F "$1" || true; }
