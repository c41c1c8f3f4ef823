# Helpers of the end-to-end scripts that run Windows programs under Wine. Sourced; needs fail().

# The Windows form of a path, as a program under Wine is given it.
winpath() { winepath -w "$1" 2>/dev/null; }

# pefile comes from Debian's python3-pefile; another python3 first on PATH may lack it.
pefile_python() {
    for py in python3 /usr/bin/python3; do
        "$py" -c 'import pefile' 2>/dev/null && { echo "$py"; return; }
    done
    fail "no python3 with pefile (apt install python3-pefile)"
}

# The first X window whose name matches NAME (a pattern), within SECONDS (default 60). A search
# walks every window and fails on one that closes meanwhile (as the file dialogs' windows do):
# it is tried again.
find_window() {
    _deadline=$(($(date +%s) + ${2:-60}))
    while [ "$(date +%s)" -lt "$_deadline" ]; do
        xdotool search --limit 1 --name "$1" 2>/dev/null && return 0
        sleep 0.5
    done
    return 1
}
