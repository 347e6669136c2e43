"""Ray picking: click a crate to push it away; a ray cast straight down finds the crate at a spot.

A pick casts a segment through the physics world and keeps the nearest body it crosses, with the
point where it meets it. CameraPick casts from the camera through a point of the screen (the GUI
knows the screen's size, so it needs InitGui); LinePick casts any segment. The left mouse button
picks under the GUI's cursor; the unattended run clicks the screen's middle by itself.
"""
import sys

import example
from quillon import engine as q

EDGE = 1.5


def crate(name: str, x: float) -> None:
    """A crate of the row, resting on the ground at x."""
    node = q.CreateSceneNode(name)
    shown = q.CreateEntity(name, "box.mesh")
    q.EntitySetMaterial(shown, "Quillon/Showcase/Crate")
    q.AttachObject(node, shown)
    q.NodeScale(node, EDGE, EDGE, EDGE)
    body = q.CreateBody(q.CollisionCube(EDGE, EDGE, EDGE))
    q.BodyMass(body, 1, q.InertiaCube(1, EDGE, EDGE, EDGE))
    q.BodyGravity(body)
    q.AttachToNode(body, node)
    q.PositionRotateBody(body, q.NodeQuatWorld(node), x, EDGE / 2, 0)


def push_picked() -> None:
    """Pushes the body of the last pick at the point picked: away from the camera, which looks along -z,
    and a little upwards. Pushed off its centre, the crate turns as well."""
    print(f"picked a crate at {q.PickedX():.1f} {q.PickedY():.1f} {q.PickedZ():.1f}")
    q.AddImpulse(q.PickedBody(), q.PickedX(), q.PickedY(), q.PickedZ(), 0, 3, -8)


run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 0, 5, 11)
q.CameraLookAt(camera, 0, EDGE / 2, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
# The GUI first: it gives the cursor, and the screen size that CameraPick needs.
if q.InitGui(camera) != 1 or q.InitPhysics(camera) != 1:
    sys.exit(f"the GUI or the physics world did not start: {q.LastError()}")
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.AttachObject(ground_node, ground)
q.CreateBody(q.CollisionStatic(ground_node, 1))

for i in range(5):
    crate(f"Crate{i + 1}", 2.5 * (i - 2))

was_down = False
while run.next_frame():
    # A click is the moment the button goes down, not every frame it stays down.
    down = q.MouseButton(0) == 1
    if down and not was_down and q.CameraPick(camera, q.GuiX(), q.GuiY()) == 1:
        push_picked()
    was_down = down
    # The unattended run clicks the middle of the screen, where the middle crate stands.
    if run.drawn == 20 and q.CameraPick(camera, q.DisplayWidth() / 2, q.DisplayHeight() / 2) == 1:
        push_picked()
    # A segment from above down to the ground, over the leftmost crate, picks it too.
    if run.drawn == 40 and q.LinePick(-5, 10, 0, 0, -10, 0, 10) == 1:
        push_picked()
    q.UpdatePhysics(example.STEP)
sys.exit(run.finish())
