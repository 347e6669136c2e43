#!/usr/bin/env bash
# Configures and builds into build/ (programs, libraries and media end up in build/bin): every target,
# or only those named with --target, e.g. --target quillon_main_job (what scripts/demo.sh runs).
# Other arguments go to the configuration, e.g. -DQUILLON_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
configuration=()
while [ $# -gt 0 ]; do
    case "$1" in
        --target)
            if [ $# -lt 2 ]; then echo "build.sh: --target needs a target name" >&2; exit 2; fi
            targets+=(--target "$2")
            shift 2
            ;;
        *)
            configuration+=("$1")
            shift
            ;;
    esac
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configuration[@]}"
cmake --build build -j"$(nproc)" "${targets[@]}"
