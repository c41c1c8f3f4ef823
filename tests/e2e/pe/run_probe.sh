#!/bin/sh
# Edits the probe with pellixc and runs it under Wine: run_probe.sh PELLIXC PROBE.exe WORKDIR PYTHON
set -e
PELLIXC=$1 PROBE=$2 WORK=$3 PY=$4
HERE=$(dirname "$0")
rm -rf "$WORK" && mkdir -p "$WORK"
cp "$PROBE" "$WORK/probe.exe"
"$PY" "$HERE/make_ico.py" "$WORK/new.ico" 16 32 48
"$PY" -c "import sys; sys.stdout.buffer.write(bytes((i * 31 + 7) & 255 for i in range(100000)))" > "$WORK/data.bin"
printf 'hello from pellix' > "$WORK/extra.bin"
"$PELLIXC" res add "$WORK/probe.exe" RT_RCDATA DATA01 "$WORK/data.bin"
"$PELLIXC" res add "$WORK/probe.exe" '#300' extra "$WORK/extra.bin" --lang 1031
"$PELLIXC" res set-icon "$WORK/probe.exe" "$WORK/new.ico"
wine "$WORK/probe.exe"
