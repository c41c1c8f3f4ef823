#!/bin/sh
# Runs the fuzz targets: tests/fuzz/run.sh TARGET|all SECONDS [BUILD_DIR]
#   TARGET   fuzz_project, fuzz_script, fuzz_pe, fuzz_package, fuzz_img, fuzz_journal, fuzz_record,
#            fuzz_vdf, or all (one after another)
#   SECONDS  how long each target runs
# The build dir (default build-fuzz, from `cmake --preset fuzz`) is built first. Each target
# keeps its corpus in BUILD_DIR/corpus/TARGET, started from the seeds that fuzz_seeds writes, and
# a crash leaves its input in BUILD_DIR/findings/TARGET. Exits non-zero on the first finding.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
target=${1:?usage: run.sh TARGET|all SECONDS [BUILD_DIR]}
seconds=${2:?usage: run.sh TARGET|all SECONDS [BUILD_DIR]}
build=${3:-$root/build-fuzz}
all="fuzz_project fuzz_script fuzz_pe fuzz_package fuzz_img fuzz_journal fuzz_record fuzz_vdf"
[ "$target" = all ] && targets=$all || targets=$target

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
fi
# shellcheck disable=SC2086
cmake --build "$build" --target fuzz_seeds $targets >/dev/null
"$build/tests/fuzz/fuzz_seeds" "$build/seeds"

# What a finding left, short enough for the end of a CI log: the report from its first error
# line on, and the input itself (gzip, base64, one line) so that it can be replayed anywhere:
#   echo LINE | base64 -d | gunzip > input; BUILD_DIR/tests/fuzz/TARGET input
report() {
    t=$1
    echo "== $t: FINDING, see $build/findings/$t.log and $build/findings/$t/"
    awk '/ERROR: |ALARM: |deadly signal|out-of-memory/ { on = 1 } on' "$build/findings/$t.log" |
        grep -v -E '^(MS:|artifact_prefix|Test unit written|Base64:|0x)' | head -n 24
    for f in $(find "$build/findings/$t" -type f -newer "$build/findings/$t.started"); do
        echo "-- $(basename "$f"), $(wc -c < "$f") bytes, gzip and base64:"
        gzip -9c "$f" | base64 -w 0 | head -c 12000
        echo
    done
}

status=0
found=""
for t in $targets; do
    mkdir -p "$build/corpus/$t" "$build/findings/$t"
    echo "== $t for ${seconds}s"
    touch "$build/findings/$t.started"
    if ! "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
            "$build/corpus/$t" "$build/seeds/$t" > "$build/findings/$t.log" 2>&1; then
        echo "$t: FINDING, reported below" >&2
        found="$found $t"
        status=1
        continue
    fi
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$build/findings/$t.log" | tr '\n' ' '
    echo
done
for t in $found; do report "$t" >&2; done
exit $status
