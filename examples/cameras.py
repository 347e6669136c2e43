"""Cameras: zooming by field of view, moving on the camera's own axes, and a second camera taking over the window.

The window shows one camera at a time: InitCamera makes the camera "PlayerCam" and gives it the
window. A second camera can take the window only once the first is destroyed, so here the first
flies in and zooms, then leaves its place and turn to a red marker and hands over to a second one
that looks on from the side.
"""
import sys

import example
from quillon import engine as q

run = example.start()
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 20, 30, 25)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)
# A ring of crates to fly towards.
ring = [(4, 0), (2, 3.5), (-2, 3.5), (-4, 0), (-2, -3.5), (2, -3.5)]
for i, (x, z) in enumerate(ring):
    name = f"Crate{i}"
    node = q.CreateSceneNode(name)
    q.PositionNode(node, x, 0.75, z)
    q.NodeScale(node, 1.5, 1.5, 1.5)
    q.AttachObject(node, q.CreateEntity(name, "crate.mesh"))

camera = q.InitCamera()
q.PositionCamera(camera, 0, 3, 18)
q.CameraLookAt(camera, 0, 1, 0)
# The field of view is the vertical angle the window spans; a narrower one zooms in.
fov = 60.0
q.SetCameraFov(camera, fov)

while run.next_frame():
    if run.drawn < 60:
        # -z is forward along the camera's own axes, whichever way it faces; the turns add up.
        q.CameraMoveRelative(camera, 0, 0, -8 * example.STEP)
        q.CameraYaw(camera, 10 * example.STEP)
        q.CameraPitch(camera, -5 * example.STEP)
        fov -= 25 * example.STEP
        q.SetCameraFov(camera, fov)
    elif run.drawn == 60:
        print(f"the first camera stopped at ({q.CameraX(camera):.2f}, {q.CameraY(camera):.2f}, "
              f"{q.CameraZ(camera):.2f}) with a field of view of {q.GetCameraFov(camera)} degrees")
        # The marker takes the camera's place and turn before the camera goes.
        marker = q.CreateSceneNode("Marker")
        q.PositionNode(marker, q.CameraX(camera), q.CameraY(camera), q.CameraZ(camera))
        q.NodeSetQuat(marker, q.CameraQuat(camera))
        q.NodeScale(marker, 0.6, 0.6, 1.5)
        marker_entity = q.CreateEntity("Marker", "box.mesh")
        q.EntitySetMaterial(marker_entity, "Quillon/Red")
        q.AttachObject(marker, marker_entity)
        # The first camera leaves the window to the next one InitCamera makes.
        q.DestroyCamera(camera)
        camera = q.InitCamera()
        q.PositionCamera(camera, 16, 7, 9)
        q.CameraDirection(camera, -16, -6, -6)
        print(f"the second camera starts with a field of view of {q.GetCameraFov(camera)} degrees")
sys.exit(run.finish())
