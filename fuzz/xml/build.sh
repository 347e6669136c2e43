#!/bin/sh
# Builds the XML text and binary fuzzers (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# OUTPUT_DIR. Run each with its seeds, for example for thirty seconds:
#   OUTPUT_DIR/xml_text_fuzzer -max_total_time=30 OUTPUT_DIR/text_corpus fuzz/xml/seeds/text
#   OUTPUT_DIR/xml_binary_fuzzer -max_total_time=30 OUTPUT_DIR/binary_corpus fuzz/xml/seeds/binary
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT_DIR" >&2
    exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out/text_corpus" "$out/binary_corpus"
for target in xml_text_fuzzer xml_binary_fuzzer; do
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$root" \
        "$root/fuzz/xml/$target.cpp" \
        "$root"/host/xml/*.cpp \
        -o "$out/$target"
done
