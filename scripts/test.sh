#!/usr/bin/env bash
# Installs the dependencies, builds, runs a short fuzzing pass and then every test.
# Engine tests start an X server (Xvfb) of their own per test, so no display is needed.
# Set QUILLON_SKIP_INSTALL=1 to skip the package installation on a machine that has it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${QUILLON_SKIP_INSTALL:-0}" != 1 ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh -DQUILLON_WARNINGS_AS_ERRORS=ON
bash scripts/fuzz.sh "${QUILLON_FUZZ_SECONDS:-20}"
ctest --test-dir build -j"$(nproc)" --output-on-failure
bash scripts/hostile.sh
