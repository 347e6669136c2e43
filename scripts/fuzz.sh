#!/usr/bin/env bash
# Builds the fuzz targets in a clang tree of their own (build-fuzz) and runs each for a bounded time
# (seconds, default 20) over its seeds. Exits non-zero when a target finds a crash, a leak, a
# time-out or an out-of-memory; the input that caused it is left in build-fuzz/fuzz/runs/<target>/
# for a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
tree=build-fuzz

mkdir -p "$tree"
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLON_BUILD_FUZZERS=ON -DQUILLON_SANITIZE=address,undefined \
    -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCHMARKS=OFF > "$tree/configure.log" \
    || { cat "$tree/configure.log"; exit 1; }
cmake --build "$tree" --target fuzzers -j"${QUILLON_BUILD_JOBS:-$(nproc)}"

run() {
    local program=$1 seeds=$2
    local target runs
    target=$(basename "$program")
    runs=$tree/fuzz/runs/$target
    mkdir -p "$runs/corpus"
    echo "fuzzing $target for ${seconds}s"
    # The corpus comes first, so that what the run learns goes there and the seeds stay as they are.
    # The targets' own printing is closed off; libFuzzer and the sanitizers still report into the log.
    (cd "$runs" && "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -close_fd_mask=3 \
        -artifact_prefix=./ corpus "$seeds" < /dev/null) > "$runs/$target.log" 2>&1 \
        || { tail -40 "$runs/$target.log"; echo "$target found a fault; its input is in $runs/"; return 1; }
    grep -o 'stat::average_exec_per_sec: *[0-9]*' "$runs/$target.log" | sed "s/.*: */  executions per second: /"
}

while read -r program seeds; do
    run "$program" "$seeds"
done < "$tree/fuzz/fuzz_targets.txt"
echo "fuzzing found nothing"
