#!/bin/sh
# The runtime's manifest, and the same manifest in an installer pellixc builds from it.
#   manifests.sh RUNTIME.exe PELLIXC SOURCE_DIR WORKDIR PYTHON
set -eu
runtime=$1 pellixc=$2 src=$3 work=$4 python=$5
rm -rf "$work"
mkdir -p "$work"
"$python" "$src/examples/make_example.py" "$work/project" "$pellixc" >/dev/null
"$pellixc" build "$work/project/sunshine.tbx" -o "$work/setup.exe" >/dev/null
exec "$python" "$src/tests/e2e/pe/check_manifest.py" runtime="$runtime" installer="$work/setup.exe"
