"""A host that polls the space bar every frame while xdotool, standing in for a person, holds it down
from frame 10 to frame 30; prints the frames in which it saw the key down.

    python3 keys_host.py FRAMES
"""
import subprocess
import sys

import quillon

q = quillon.engine
SPACE = 57

frames = int(sys.argv[1])
if q.InitOgre() != 1:
    sys.exit("the engine did not start")
q.CreateSceneMan()
q.InitCamera()
down = []
for frame in range(frames):
    if frame == 10:
        subprocess.run(["xdotool", "mousemove", "320", "240", "keydown", "space"], check=True)
    if frame == 30:
        subprocess.run(["xdotool", "keyup", "space"], check=True)
    q.CaptureInput()
    if q.KeyDown(SPACE):
        down.append(frame)
    q.Render3D()
print("space down in frames", down)
