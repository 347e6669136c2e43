#!/usr/bin/env bash
# Converts a generated sample video with pvfmake and writes its frames as PNG files with pvfplay.
# Usage: scripts/convert-sample.sh [BUILD_DIR]   (default: build)
set -euo pipefail
BUILD="${1:-build}"
BIN="$(cd "$BUILD/bin" && pwd)"
SAMPLES="$BIN/samples"
mkdir -p "$SAMPLES"
# Five seconds of a moving test pattern with a small moving box, 320 x 240, MJPEG in AVI.
ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=5" -c:v mjpeg "$SAMPLES/sample.avi"
# pvfmake writes sample.pvf beside itself, whatever folder it is started from.
"$BIN/pvfmake" "$SAMPLES/sample.avi"
"$BIN/pvfplay" "$BIN/sample.pvf" --png "$SAMPLES/sample-frames"
echo "PVF file:   $BIN/sample.pvf"
echo "PNG frames: $SAMPLES/sample-frames/"
