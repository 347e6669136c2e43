"""Fog and sky: a sky dome over an avenue of crates that fades into haze as the fog rolls in.

The sky is a mesh like any other: a dome far bigger than the scene, painted on its inside, whose
material ignores light, shadows and fog. Fog blends what is far from the camera into one colour;
the colour of the sky's horizon hides where the ground ends.
"""
import sys

import example
from quillon import engine as q

run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 5, 22)
q.CameraLookAt(camera, 0, 3, -40)
q.AmbientLight(0.4, 0.4, 0.45)
q.PositionLight(q.CreateOmniLight("Sun"), 50, 100, 80)

# The dome is centred on its node; it must cast no shadow over the scene it surrounds.
sky = q.CreateEntity("Sky", "sky.mesh")
q.EntityCastShadows(sky, 0)
q.AttachObject(q.CreateSceneNode("SkyNode"), sky)

q.CreatePlane(600, 600, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)
# Two rows of crates leading away, so that the fog shows how it grows with distance.
for i in range(20):
    name = f"Crate{i}"
    node = q.CreateSceneNode(name)
    q.PositionNode(node, -5 if i % 2 == 0 else 5, 1.5, 4 - (i // 2) * 25)
    q.NodeScale(node, 3, 3, 3)
    q.AttachObject(node, q.CreateEntity(name, "crate.mesh"))

# Linear fog: clear up to `start`, solid from `end` on; a density of 0 picks the linear kind.
# A density above 0, e.g. SetFog(0.78, 0.86, 0.95, 0.01, 0, 0), gives exponential fog,
# which thickens from the camera on.
end = 400.0
while run.next_frame():
    # The fog rolls in: its end comes 100 units a second nearer, down to 80.
    if end > 80:
        end -= 100 * example.STEP
    q.SetFog(0.78, 0.86, 0.95, 0, 10, end)
sys.exit(run.finish())
