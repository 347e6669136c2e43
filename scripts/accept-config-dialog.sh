#!/usr/bin/env bash
# Clicks Accept in the engine's configuration dialog as soon as it appears (for runs without a person,
# such as under Xvfb). Gives up after 60 seconds.
set -u
for _ in $(seq 600); do
    dialog=$(xdotool search --onlyvisible --name '^Rendering Settings$' 2>/dev/null | head -n 1)
    if [ -n "$dialog" ]; then
        # Accept sits at (446, 352) from the dialog's top left; click until the dialog is gone.
        while xdotool search --onlyvisible --name '^Rendering Settings$' >/dev/null 2>&1; do
            xdotool mousemove --window "$dialog" 446 352 click 1 2>/dev/null
            sleep 0.2
        done
        exit 0
    fi
    sleep 0.1
done
echo "the configuration dialog did not appear" >&2
exit 1
