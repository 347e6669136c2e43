"""A first window: a crate on a lit meadow, seen through the engine's camera.

Every example starts alike (example.py): the engine opens its window and makes an empty scene. What
follows is the least that shows something: a camera to look through, light to see by, and objects.
"""
import sys

import example
from quillon import engine as q

run = example.start()

# The camera is where the window looks from; without one the window stays black.
camera = q.InitCamera()
q.PositionCamera(camera, 0, 4, 9)
q.CameraLookAt(camera, 0, 1, 0)

# Ambient light reaches every face alike; a point light gives faces their shading.
q.AmbientLight(0.3, 0.3, 0.35)
sun = q.CreateOmniLight("Sun")
q.PositionLight(sun, 20, 40, 30)

# A plane mesh is made once by name, then shown as an entity on a node like any mesh.
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

# An entity draws a mesh; the node it hangs on places, turns and scales it.
crate = q.CreateEntity("Crate", "crate.mesh")
node = q.CreateSceneNode("CrateNode")
q.AttachObject(node, crate)
q.NodeScale(node, 2, 2, 2)
q.PositionNode(node, 0, 1, 0)

# Each frame turns the crate a little further about its upright axis.
while run.next_frame():
    q.NodeYaw(node, 1)
sys.exit(run.finish())
