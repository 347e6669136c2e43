"""Errors and strict mode: refused calls answer a neutral result and leave their reason in LastError; Python can raise.

No error crosses the interface as a crash: a call that cannot do its work logs why, keeps the
text for LastError and answers 0 (or nothing). In Python, strict mode turns that into an
exception: each call clears the last error first and raises QuillonError with the text when the
call fails. Here three misuses are refused and reported, and the picture shows what survived:
the crate that was made, and two empty stands.
"""
from __future__ import annotations

import math
import sys

import example
import quillon
from quillon import engine as q


def stand(name: str, top: str, x: float) -> quillon.EngineHandle:
    """A white stand at x, and the node above it where a crate may stand."""
    slab = q.CreateSceneNode(name)
    q.PositionNode(slab, x, 0.1, 0)
    q.NodeScale(slab, 2, 0.2, 2)
    q.AttachObject(slab, q.CreateEntity(name, "box.mesh"))
    place = q.CreateSceneNode(top)
    q.PositionNode(place, x, 1, 0)
    q.NodeScale(place, 1.6, 1.6, 1.6)
    return place


run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 5, 10)
q.CameraLookAt(camera, 0, 1, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 10, 20, 15)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)
left = stand("LeftStand", "LeftPlace", -3.5)
middle = stand("MiddleStand", "MiddlePlace", 0)
right = stand("RightStand", "RightPlace", 3.5)
# Strict for the calls that may fail; set_strict answers the former setting, restored after them.
former = quillon.set_strict(True)

# A crate of a mesh that does not exist: no entity, so nothing to attach.
try:
    ghost = q.CreateEntity("Ghost", "no_such.mesh")
    q.AttachObject(middle, ghost)
except quillon.QuillonError as error:
    print(f"an entity of a missing mesh was refused: {error}")

# A place that is not a number: the node keeps the place it had.
survivor = q.CreateEntity("Survivor", "crate.mesh")
q.AttachObject(left, survivor)
try:
    q.PositionNode(left, math.nan, 1, 0)
except quillon.QuillonError as error:
    print(f"a position that is not a number was refused: {error}")

# A handle of an entity that was destroyed is refused for good.
doomed = q.CreateEntity("Doomed", "crate.mesh")
q.AttachObject(right, doomed)
q.DestroyEntity(doomed)
try:
    q.EntitySetMaterial(doomed, "Quillon/Red")
except quillon.QuillonError as error:
    print(f"a material for a destroyed entity was refused: {error}")
quillon.set_strict(former)

while run.next_frame():
    q.NodeYaw(left, 30 * example.STEP)
sys.exit(run.finish())
