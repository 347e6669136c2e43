"""A host that polls the space bar every frame while xdotool, standing in for a person, holds it down
from frame 10 to frame 30; prints the frames in which it saw the key down.

    python3 keys_host.py FRAMES

xdotool's key reaches the window some time after xdotool returns, however busy the machine: at frames 10
and 30 the host captures the devices until the engine sees the change, so that the key is down in frames
10 to 29 and in no other, on every run.
"""
import subprocess
import sys
import time

import quillon

q = quillon.engine
SPACE = 57
PRESS, RELEASE = 10, 30
PATIENCE = 30  # seconds for the key to arrive; it takes milliseconds when it does


def capture_until(down: bool) -> None:
    deadline = time.monotonic() + PATIENCE
    q.CaptureInput()
    while bool(q.KeyDown(SPACE)) != down:
        if time.monotonic() > deadline:
            sys.exit(f"the engine did not see the space bar {'pressed' if down else 'released'} "
                     f"within {PATIENCE} seconds")
        time.sleep(0.005)
        q.CaptureInput()


frames = int(sys.argv[1])
if q.InitOgre() != 1:
    sys.exit("the engine did not start")
q.CreateSceneMan()
q.InitCamera()
down = []
for frame in range(frames):
    if frame == PRESS:
        subprocess.run(["xdotool", "mousemove", "320", "240", "keydown", "space"], check=True)
        capture_until(True)
    elif frame == RELEASE:
        subprocess.run(["xdotool", "keyup", "space"], check=True)
        capture_until(False)
    else:
        q.CaptureInput()
    if q.KeyDown(SPACE):
        down.append(frame)
    q.Render3D()
print("space down in frames", down)
