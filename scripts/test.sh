#!/usr/bin/env bash
# Installs the dependencies, builds every target with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (a warning stops the build), runs a short fuzzing pass and then every test in that tree
# (a tree without tests fails rather than passing empty).
# Engine tests start an X server (Xvfb) of their own per test, so no display is needed.
# Set QUILLON_SKIP_INSTALL=1 to skip the package installation on a machine that has it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${QUILLON_SKIP_INSTALL:-0}" != 1 ]; then bash scripts/install-deps.sh; fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=address,undefined \
    -DQUILLON_WARNINGS_AS_ERRORS=ON
cmake --build build-asan -j"$(nproc)"
bash scripts/fuzz.sh "${QUILLON_FUZZ_SECONDS:-60}"
ctest --test-dir build-asan -j"$(nproc)" --output-on-failure --no-tests=error
