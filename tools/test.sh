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
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" "$@"
