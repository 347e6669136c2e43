#!/usr/bin/env bash
# Configures and builds everything into build/ (programs, libraries and media end up in build/bin).
# Arguments go to the configuration, e.g. -DQUILLON_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
