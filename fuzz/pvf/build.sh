#!/bin/sh
# Builds the PVF reader fuzzer (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into OUTPUT_DIR.
# The seeds are files pvfmake wrote: no frames, a still picture, a box moving over a still background.
# Run it with them, for example for one minute:
#   OUTPUT_DIR/pvf_reader_fuzzer -max_total_time=60 OUTPUT_DIR/corpus fuzz/pvf/seeds
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT_DIR" >&2
    exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" \
    "$root/fuzz/pvf/pvf_reader_fuzzer.cpp" \
    "$root/tools/pvfmake/pvf_reader.cpp" \
    -lz \
    -o "$out/pvf_reader_fuzzer"
