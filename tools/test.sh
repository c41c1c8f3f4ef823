#!/usr/bin/env bash
# Sets up what the tests need, builds everything (native, and the installer runtime with MinGW)
# and the Windows programs, and runs every test: unit, gui (Qt offscreen), wine (real installers
# under Wine and Xvfb), windows (pellix.exe and pellixc.exe under Wine) and package (the .deb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

preset=default
if [ "${CI:-}" = "true" ]; then preset=ci; fi

cmake --preset "$preset"
cmake --build --preset "$preset"
# The portable core must also build for the runtime's platform.
cmake --preset mingw >/dev/null
cmake --build --preset mingw
# pellix.exe and pellixc.exe. The first run on a machine builds the static Qt kit they link (long;
# kept in ~/.cache/pellix and reused after).
bash tools/build-windows.sh

export WINEDEBUG=-all
export WINEPREFIX="$PWD/build/wineprefix"
export QT_QPA_PLATFORM=offscreen
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    # ctest prints a failed test's output where it ended, far up a long log: the end of each
    # one is shown again here, last, where a shortened log still has it.
    log=build/Testing/Temporary/LastTest.log
    failed=build/Testing/Temporary/LastTestsFailed.log
    if [ -f "$failed" ] && [ -f "$log" ]; then
        while IFS=: read -r _ name; do
            echo "== the end of what $name printed"
            awk -v t="$name" '
                $0 ~ "^[0-9]+/[0-9]+ Test: " && substr($0, index($0, ": ") + 2) == t { on = 1; next }
                on == 1 && /^Output:$/ { on = 2; getline; next }
                on == 2 && /^<end of output>$/ { exit }
                on == 2 { print }' "$log" | tail -n 40
        done < "$failed"
    fi
fi
exit "$status"
