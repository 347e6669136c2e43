"""Statistics overlay and 3D lines: frame rates and triangles over the scene; holding F3 outlines the bodies.

The physics world brings a frame listener: it shows the statistics overlay (frame rates and the
triangles drawn, refreshed every frame) and, while F3 is held, every body's collision outline as
3D lines, rebuilt each frame as the bodies move. Both belong to the engine: the interface has no
call to hide the overlay, to switch the outlines on without the key, or to draw lines of one's own.
"""
import sys

import example
from quillon import engine as q

F3 = 61  # the key code of F3 for KeyDown
CRATES = 6

run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 3, 6, 12)
q.CameraLookAt(camera, 1, 2, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
if q.InitPhysics(camera) != 1:
    sys.exit(f"the physics world did not start: {q.LastError()}")
print("hold F3 to see the bodies' collision outlines")

q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.AttachObject(ground_node, ground)
q.CreateBody(q.CollisionStatic(ground_node, 1))

outlined = False
while run.next_frame():
    # A crate every 15 frames onto a pile: each one adds its 12 triangles to the count shown. Every
    # other one collides as the hull of its mesh, the rest as a box: F3 outlines both alike.
    if run.drawn % 15 == 1 and run.drawn // 15 < CRATES:
        crate = run.drawn // 15
        name = f"Crate{crate}"
        node = q.CreateSceneNode(name)
        q.AttachObject(node, q.CreateEntity(name, "crate.mesh"))
        q.NodeScale(node, 1.5, 1.5, 1.5)
        body = q.CreateBody(q.CollisionCube(1.5, 1.5, 1.5) if crate % 2 == 0 else q.CollisionHull(node))
        q.BodyMass(body, 1, q.InertiaCube(1, 1.5, 1.5, 1.5))
        q.BodyGravity(body)
        q.AttachToNode(body, node)
        q.NodeRotateLocal(node, 0, 20.0 * crate, 0)
        q.PositionRotateBody(body, q.NodeQuatWorld(node), 0.5 * crate, 6, 0.25 * crate)
    # F3 is read like any key: here to say when the outlines come on.
    if q.KeyDown(F3) and not outlined:
        print("F3 down: the outlines show while it is held")
    outlined = q.KeyDown(F3) == 1
    q.UpdatePhysics(example.STEP)
sys.exit(run.finish())
