#!/bin/sh
# Sets the CheckSum field of a PE image to zero: e_lfanew + 4 (signature) + 20 (file header)
# + 64 (its place in the optional header).
set -eu
exe=$1
lfanew=$(od -An -t u4 -j 60 -N 4 "$exe" | tr -d ' ')
printf '\000\000\000\000' | dd of="$exe" bs=1 seek=$((lfanew + 88)) conv=notrunc status=none
