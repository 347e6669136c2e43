#!/usr/bin/env bash
# The main job on the bundled defaults: installs, builds what it runs (not the tests and benchmarks),
# runs the demo program on the host runtime (boxes dropped onto a plane, under the engine's physics and
# under ODE), renders the sample scene and the sample scene file through libQuillon.so, saves their
# screenshots, then converts a sample video into a PVF file.
# Without a display it starts Xvfb on a free display number and skips the engine's configuration
# dialog (--no-dialog: ogre.cfg as it stands); with one, accept the dialog when it appears.
# Set QUILLON_SKIP_INSTALL=1 to skip the package installation on a machine that has it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${QUILLON_SKIP_INSTALL:-0}" != 1 ]; then bash scripts/install-deps.sh; fi
bash scripts/build.sh --target quillon_main_job

out="$(pwd)/build/demo"
mkdir -p "$out"
dialog=()
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks the first free display number and writes it to the pipe once it accepts clients.
    xvfb_log="$out/xvfb.log"
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$xvfb_log")
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    if ! read -r -t 30 number <&3 || [ -z "$number" ]; then
        echo "demo.sh: Xvfb did not start (no display); it said:" >&2
        tail -n 5 "$xvfb_log" >&2
        exit 1
    fi
    export DISPLAY=":$number"
    echo "Running under Xvfb on display $DISPLAY"
    dialog=(--no-dialog)
fi

# Every picture on the fixed frame clock, at the programs' own step of 1/60 s: sparks, particles, the
# demo's bursts and the statistics panel move by it rather than by the real clock, so each picture repeats.
run() { QUILLON_FRAME_TIME=0.0166667 "$@" "${dialog[@]}"; }
render() { run build/bin/quillon_scene --frames 300 "$@"; }

# By hand (with a display): build/bin/quillon_demo, click "Drop a box", Escape quits.
run build/bin/quillon_demo --frames 300 --screenshot "$out/demo.png"
echo "Demo screenshot: $out/demo.png"
run build/bin/quillon_demo --frames 300 --ode --screenshot "$out/demo-ode.png"
echo "Demo screenshot with ODE physics: $out/demo-ode.png"
render --screenshot "$out/scene.png"
echo "Scene screenshot: $out/scene.png"
run build/bin/quillon_scene --frames 270 --scene sample.osm --screenshot "$out/scene-file.png"
echo "Scene file screenshot (media/scenes/sample.osm): $out/scene-file.png"
bash scripts/convert-sample.sh build
