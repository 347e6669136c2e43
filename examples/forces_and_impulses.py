"""Forces and impulses: five crates in a row, each pushed its own way at a scripted frame.

Forces and torques act through a body's force callback: SetForceAndTorqueHook adds gravity, then
the commands queued since the last step, each for that one step only; so a steady push is queued
again every frame. An impulse or a new velocity changes the motion at once, without the callback.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q

EDGE = 1.5
MASS = 1.0


def crate(name: str, x: float) -> quillon.EngineHandle:
    """A crate resting on the ground at x, its body listening to queued forces."""
    node = q.CreateSceneNode(name)
    shown = q.CreateEntity(name, "box.mesh")
    q.EntitySetMaterial(shown, "Quillon/Showcase/Crate")
    q.AttachObject(node, shown)
    q.NodeScale(node, EDGE, EDGE, EDGE)
    body = q.CreateBody(q.CollisionCube(EDGE, EDGE, EDGE))
    q.BodyMass(body, MASS, q.InertiaCube(MASS, EDGE, EDGE, EDGE))
    q.SetForceAndTorqueHook(body)
    q.AttachToNode(body, node)
    q.PositionRotateBody(body, q.NodeQuatWorld(node), x, EDGE / 2, 0)
    return body


run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 0, 8, 14)
q.CameraLookAt(camera, 0, 1, -1)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
if q.InitPhysics(camera) != 1:
    sys.exit(f"the physics world did not start: {q.LastError()}")
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.AttachObject(ground_node, ground)
q.CreateBody(q.CollisionStatic(ground_node, 1))

pushed = crate("Pushed", -7)
lifted = crate("Lifted", -3.5)
spun = crate("Spun", 0)
kicked = crate("Kicked", 3.5)
thrown = crate("Thrown", 7)
# Damping takes a share of the speed away every second: the spun crate comes to rest once its
# torque stops, the thrown one flies slower than it would.
q.AngularDamp(spun, 0.5, 0.5, 0.5)
q.LinearDamp(thrown, 0.5)

while run.next_frame():
    # A steady push, queued every frame for a third of a second: the crate slides away over the grass.
    if 20 <= run.drawn < 40:
        q.AddForce(pushed, 0, 0, -10)
    # SetForce replaces gravity too: the crate feels only this small upward force and drifts up.
    if run.drawn >= 20:
        q.SetForce(lifted, 0, MASS * 3, 0)
    # A torque about the upright axis spins the crate in place.
    if 20 <= run.drawn < 50:
        q.AddTorque(spun, 0, 12, 0)
    # An impulse at the crate's right edge changes that point's speed at once: it hops and turns over.
    if run.drawn == 62:
        q.AddImpulse(kicked, 3.5 + EDGE / 2, 0, 0, 0, 5, 0)
    # A new velocity throws the crate up, whatever it was doing.
    if run.drawn == 66:
        q.SetVelocity(thrown, 0, 6, 0)
    q.UpdatePhysics(example.STEP)
sys.exit(run.finish())
