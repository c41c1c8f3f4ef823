#!/bin/sh
# The fuzzing step of CI: builds the fuzz targets with clang in a build dir of their own (the
# `fuzz` preset; the g++ build is not touched) and runs each target for SECONDS (default 30), so
# that a change that breaks a reader on odd input is caught. Exits non-zero on a finding; its
# input is left in BUILD_DIR/findings/TARGET/ (replay: BUILD_DIR/tests/fuzz/TARGET FILE).
#   tests/fuzz/ci.sh [SECONDS] [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-30}
build=${2:-$root/build-fuzz}
command -v clang++ >/dev/null || { echo "ci.sh: clang++ is needed for the fuzz targets" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || (cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" -j2 --target fuzz_seeds fuzz_project fuzz_script fuzz_pe fuzz_package fuzz_img fuzz_journal fuzz_record fuzz_vdf
exec "$here/run.sh" all "$seconds" "$build"
