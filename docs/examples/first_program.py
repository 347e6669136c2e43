"""A first Quillon program in Python: a crate on a lit ground, turning for two seconds, saved as a picture.

    QUILLON_LIBRARY_PATH=/path/to/lib python3 first_program.py first.png

The engine reads plugins.cfg, ogre.cfg and resources.cfg from the current folder.
"""
import sys

import quillon

q = quillon.engine
picture = sys.argv[1] if len(sys.argv) > 1 else "first.png"
if q.InitOgre() == -1:
    sys.exit("the engine did not start (cancelled, or see Ogre.log)")
q.CreateSceneMan()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 5, 9)
q.CameraLookAt(camera, 0, 1, 0)

q.AmbientLight(0.3, 0.3, 0.35)
sun = q.CreateOmniLight("Sun")
q.PositionLight(sun, 20, 40, 30)

q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

crate = q.CreateEntity("Crate", "box.mesh")
q.EntitySetMaterial(crate, "Quillon/Showcase/Crate")
node = q.CreateSceneNode("CrateNode")
q.AttachObject(node, crate)
q.NodeScale(node, 2, 2, 2)
q.PositionNode(node, 0, 1, 0)

for frame in range(120):
    q.NodeYaw(node, 1)
    if q.Render3D() == -1:  # Escape, or the window was closed
        break
if q.SaveScreenshot(picture) != 1:
    sys.exit(f"could not write {picture} (see Ogre.log)")
