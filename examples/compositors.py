"""Compositors: the finished picture turned into an old photograph, or into a negative, at a key press.

A compositor (from the compositor scripts, media/compositors) works on the whole picture after the
scene is drawn: here one draws it again in brown tones, another turns every colour into its
opposite. Each one applied to the camera's view starts switched off; the program switches them.
"""
import sys

import example
from quillon import engine as q


class Toggle:
    """A compositor switched by a key: `down` remembers the key's last state, to act as it goes down."""

    def __init__(self, key: int, compositor: str, on: bool) -> None:
        self.key, self.compositor, self.on, self.down = key, compositor, on, False
        q.EnableCompositor(compositor, 1 if on else 0)

    def update(self) -> None:
        if q.KeyDown(self.key) and not self.down:
            self.on = not self.on
            q.EnableCompositor(self.compositor, 1 if self.on else 0)
        self.down = bool(q.KeyDown(self.key))


run = example.start()

# A camera looking at the figure and the crates.
camera = q.InitCamera()
q.PositionCamera(camera, 3, 2.5, 6)
q.CameraLookAt(camera, 0, 1, 0)

# A sunny scene with strong colours: sky, meadow, crates and the figure.
q.AmbientLight(0.4, 0.4, 0.45)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
q.AttachObject(q.CreateSceneNode("SkyNode"), q.CreateEntity("Sky", "sky.mesh"))
q.AttachObject(q.CreateSceneNode("GroundNode"), q.CreateEntity("Ground", "ground.mesh"))
q.AttachObject(q.CreateSceneNode("FigureNode"), q.CreateEntity("Figure", "figure.mesh"))
for i, (x, z) in enumerate([(-1.5, -1), (1.2, -1.5), (-0.5, -3)]):
    node = q.CreateSceneNode(f"Crate{i}")
    q.AttachObject(node, q.CreateEntity(f"Crate{i}", "crate.mesh"))
    q.PositionNode(node, x, 0.5, z)

# Both compositors go onto the camera's view, switched off; the old photograph is switched on.
q.ApplyCompositor("Quillon/Examples/Sepia")
q.ApplyCompositor("Quillon/Examples/Negative")
sepia = Toggle(2, "Quillon/Examples/Sepia", True)
negative = Toggle(3, "Quillon/Examples/Negative", False)

# Keys 1 and 2 switch them; when both are on they act in the order they were applied.
while run.next_frame():
    sepia.update()
    negative.update()
sys.exit(run.finish())
