#!/bin/sh
# Builds the B3D reader fuzzer (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into OUTPUT_DIR.
# Run it with the sample inputs in seeds/, for example for one minute:
#   OUTPUT_DIR/b3d_reader_fuzzer -max_total_time=60 OUTPUT_DIR/corpus fuzz/b3d/seeds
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
    "$root/fuzz/b3d/b3d_reader_fuzzer.cpp" \
    "$root"/host/b3d/*.cpp \
    "$root/platform/console.cpp" \
    -o "$out/b3d_reader_fuzzer"
