"""Falling bodies: crates of different sizes and masses fall onto the ground; one has no gravity and floats.

The physics world moves bodies; a node attached to a body follows it, so the scene shows where the
bodies are. A body feels no force until it is given a force callback: gravity is a choice per body.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q


def crate(name: str, edge: float, mass: float, x: float, height: float, tilt: float,
          falls: bool) -> quillon.EngineHandle:
    """Makes a crate of that edge and mass above the ground, tilted so that it lands on an edge and tumbles;
    its node."""
    node = q.CreateSceneNode(name)
    shown = q.CreateEntity(name, "box.mesh")
    q.EntitySetMaterial(shown, "Quillon/Showcase/Crate")
    q.AttachObject(node, shown)
    q.NodeScale(node, edge, edge, edge)

    # The shape is what collides; its size matches the mesh's scaled size, or the crate would sink or float.
    body = q.CreateBody(q.CollisionCube(edge, edge, edge))
    # Mass and the inertia of a solid box decide how hard the crate is to push and to turn.
    q.BodyMass(body, mass, q.InertiaCube(mass, edge, edge, edge))
    # A body feels no force until it gets a force callback: this one adds mass x gravity every step.
    if falls:
        q.BodyGravity(body)
    q.AttachToNode(body, node)
    # The body takes its place and turn from a quaternion: the node's, turned as wanted.
    q.NodeRotateLocal(node, 0, tilt, tilt)
    q.PositionRotateBody(body, q.NodeQuatWorld(node), x, height, 0)
    return node


run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 0, 7, 13)
q.CameraLookAt(camera, 0, 1.5, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)

# The world starts once there is a camera; it shows the frame statistics too.
if q.InitPhysics(camera) != 1:
    sys.exit(f"the physics world did not start: {q.LastError()}")
# Bodies that leave this box stop moving: a lost body costs nothing.
q.WorldSize(-50, -10, -50, 50, 50, 50)

# The ground is a static body made from the plane's own mesh: it never moves, things land on it.
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.AttachObject(ground_node, ground)
q.CreateBody(q.CollisionStatic(ground_node, 1))

# A light small crate and a heavy big one fall alike: gravity pulls each by its own mass.
light = crate("Small", 1, 1, -3.5, 6, 30, True)
heavy = crate("Big", 2.5, 15, 0, 9, 20, True)
# Without gravity this crate hangs where it was put.
floating = crate("Floating", 1.5, 3, 3.5, 4, 45, False)

# One fixed step a frame: the same fall, whatever the machine's speed.
while run.next_frame():
    q.UpdatePhysics(example.STEP)
print(f"heights: small crate {q.NodeY(light):.2f}, big crate {q.NodeY(heavy):.2f}, "
      f"floating crate {q.NodeY(floating):.2f}")
sys.exit(run.finish())
