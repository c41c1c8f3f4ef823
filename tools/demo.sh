#!/usr/bin/env bash
# Sets up, builds pellixc and runs it on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pellixc

echo "== compiled script of examples/sunshine-autos/install.txt"
build/cli/pellixc compile examples/sunshine-autos/install.txt
