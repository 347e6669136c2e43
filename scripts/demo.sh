#!/usr/bin/env bash
# The main job on the bundled defaults: installs, builds, runs the demo program on the host runtime
# (boxes dropped onto a plane, under the engine's physics and under ODE), renders the sample scene and
# the sample scene file through libQuillon.so, saves their screenshots, then converts a sample video
# into a PVF file.
# Without a display it runs under Xvfb and accepts the engine's configuration dialog by itself;
# with one, accept the dialog when it appears.
# Set QUILLON_SKIP_INSTALL=1 to skip the package installation on a machine that has it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${QUILLON_SKIP_INSTALL:-0}" != 1 ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh

out="$(pwd)/build/demo"
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :77 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    export DISPLAY=:77
    sleep 1
    unattended=1
fi

# Each run starts the engine, which shows its configuration dialog.
run() {
    if [ "${unattended:-0}" = 1 ]; then bash scripts/accept-config-dialog.sh & fi
    "$@"
}
render() { run build/bin/quillon_scene --frames 300 "$@"; }

# By hand (with a display): build/bin/quillon_demo, click "Drop a box", Escape quits.
run build/bin/quillon_demo --frames 300 --screenshot "$out/demo.png"
echo "Demo screenshot: $out/demo.png"
run build/bin/quillon_demo --frames 300 --ode --screenshot "$out/demo-ode.png"
echo "Demo screenshot with ODE physics: $out/demo-ode.png"
render --screenshot "$out/scene.png"
echo "Scene screenshot: $out/scene.png"
render --scene sample.osm --screenshot "$out/scene-file.png"
echo "Scene file screenshot (media/scenes/sample.osm): $out/scene-file.png"
bash scripts/convert-sample.sh build
