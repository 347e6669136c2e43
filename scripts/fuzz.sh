#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (seconds, default 20).
# Exits non-zero when a target finds a crash, a leak or an out-of-memory; the input that caused it
# is left in build/fuzz/<target>/ for a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=build/fuzz

fuzz/xml/build.sh "$out/xml"
fuzz/b3d/build.sh "$out/b3d"
fuzz/pvf/build.sh "$out/pvf"

run() {
    local target=$1 corpus=$2 seeds=$3
    echo "fuzzing $(basename "$target") for ${seconds}s"
    "$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$(dirname "$target")/" \
        "$corpus" "$seeds" 2> "$(dirname "$target")/$(basename "$target").log" \
        || { tail -40 "$(dirname "$target")/$(basename "$target").log"; return 1; }
}

run "$out/xml/xml_text_fuzzer" "$out/xml/text_corpus" fuzz/xml/seeds/text
run "$out/xml/xml_binary_fuzzer" "$out/xml/binary_corpus" fuzz/xml/seeds/binary
run "$out/b3d/b3d_reader_fuzzer" "$out/b3d/corpus" fuzz/b3d/seeds
run "$out/pvf/pvf_reader_fuzzer" "$out/pvf/corpus" fuzz/pvf/seeds
echo "fuzzing found nothing"
