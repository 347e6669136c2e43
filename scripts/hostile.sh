#!/usr/bin/env bash
# Builds only the hostile hosts and the libraries they bind with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs them (the test command runs them too, with everything else): fixed rounds plus one
# fresh round that each run prints, a bounded number of calls a round. Longer by hand, e.g.:
#   build-asan/bin/hostile_odewrap --calls 1000000      (--round R [--trace] replays one round)
#   build-asan/bin/hostile_engine --calls 200000        (own X server)
#   build-asan/bin/hostile_video --calls 1000000
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=address,undefined >/dev/null
cmake --build build-asan -j"$(nproc)" --target hostile_odewrap hostile_engine hostile_video
ctest --test-dir build-asan -R '^Hostile\.' --output-on-failure --no-tests=error
