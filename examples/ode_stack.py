"""ODE stack and joints: boxes dropped onto each other settle into a stack; beside them a jointed pendulum swings.

The ODE wrapper (libOdeWrap.so) simulates; the engine only draws. Each box is an ODE body (how it
moves) with a geom (what it collides as) in a space; each frame a collision pass turns the
touching geoms into contact joints, the world steps, and the contacts are thrown away again.
Nodes copy the bodies' positions and quaternions every frame. ODE measures angles in radians.
"""
from __future__ import annotations

import sys
from typing import NamedTuple, cast

import example
import quillon
from quillon import engine as q
from quillon import ode

STACKED = 4
# 0 stands for no object: a space at the top, the static world, no joint group.
NONE = cast("quillon.OdeHandle", 0)


class Box(NamedTuple):
    body: quillon.OdeHandle
    node: quillon.EngineHandle


def show(box: Box) -> None:
    """Places and turns the node as the body stands now."""
    q.PositionNode(box.node, ode.odeBodyGetPositionX(box.body), ode.odeBodyGetPositionY(box.body),
                   ode.odeBodyGetPositionZ(box.body))
    ode.odeBodyGetQuaternion(box.body)
    q.NodeQuatDirect(box.node, ode.odeVectorW(), ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ())


def make_box(world: quillon.OdeHandle, space: quillon.OdeHandle, name: str, sx: float, sy: float, sz: float,
             mass: float, x: float, y: float, z: float) -> Box:
    """A box of those side lengths and mass at (x, y, z), shown by a crate mesh scaled to its size."""
    box = Box(ode.odeBodyCreate(world), q.CreateSceneNode(name))
    # A mass record describes the body's mass and its spread; the body copies it.
    record = ode.odeMassCreate()
    ode.odeMassSetBoxTotal(record, mass, sx, sy, sz)
    ode.odeBodySetMass(box.body, record)
    ode.odeMassDestroy(record)
    ode.odeGeomSetBody(ode.odeCreateBox(space, sx, sy, sz), box.body)
    ode.odeBodySetPosition(box.body, x, y, z)
    q.AttachObject(box.node, q.CreateEntity(name, "crate.mesh"))
    q.NodeScale(box.node, sx, sy, sz)
    show(box)
    return box


run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 1, 4, 9.5)
q.CameraLookAt(camera, 1, 2.5, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

# ODE's world has no gravity of its own; the plane y = 0 is the ground, a geom without a body.
world = ode.odeWorldCreate()
ode.odeWorldSetGravity(world, 0, -9.8, 0)
space = ode.odeHashSpaceCreate(NONE)
contacts = ode.odeJointGroupCreate(0)
ode.odeCreatePlane(space, 0, 1, 0, 0)

# Boxes a little apart, one above the other: they drop onto each other and settle into a stack.
stack = [make_box(world, space, f"Stacked{i}", 1.25, 1.25, 1.25, 1, -2, 0.75 + 1.5 * i, 0) for i in range(STACKED)]
# A bar held at one end by a hinge to the static world (body 0), about the z axis: it starts level
# and swings down like a pendulum. Joints made outside a group (0) last until destroyed.
bar = make_box(world, space, "Bar", 3, 0.25, 0.25, 2, 4.5, 4.5, 0)
hinge = ode.odeJointCreateHinge(world, NONE)
ode.odeJointAttach(hinge, bar.body, NONE)
ode.odeJointSetHingeAnchor(hinge, 3, 4.5, 0)
ode.odeJointSetHingeAxis(hinge, 0, 0, 1)
# A ball joint links a small box to the bar's free end: it turns freely about that point. Bodies
# joined so never collide with each other.
weight = make_box(world, space, "Weight", 0.75, 0.75, 0.75, 1, 6, 4.125, 0)
ball = ode.odeJointCreateBall(world, NONE)
ode.odeJointAttach(ball, bar.body, weight.body)
ode.odeJointSetBallAnchor(ball, 6, 4.5, 0)

while run.next_frame():
    ode.odeSpaceCollide(space, world, contacts)
    ode.odeWorldQuickStep(world, example.STEP)
    ode.odeJointGroupEmpty(contacts)
    for box in stack:
        show(box)
    show(bar)
    show(weight)
print(f"top of the stack at height {ode.odeBodyGetPositionY(stack[-1].body):.2f}, "
      f"the bar {ode.odeJointGetHingeAngle(hinge) * 57.29578:.0f} degrees from level")
sys.exit(run.finish())
