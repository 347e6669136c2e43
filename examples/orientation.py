"""Orientation: yaw, pitch, roll and quaternions turn a row of crates; one crate keeps facing a moving target.

Yaw turns about a node's upright axis, pitch about its sideways one, roll about the one it faces
along. A quaternion (w, x, y, z) says a whole turn at once, and a look-at turns a node's -Z axis
towards a point.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q


def row_crate(name: str, x: float) -> quillon.EngineHandle:
    """A crate on a node of its own at x along the row; the node is what turns."""
    node = q.CreateSceneNode(name)
    q.PositionNode(node, x, 1.3, 0)
    q.NodeScale(node, 1.5, 1.5, 1.5)
    q.AttachObject(node, q.CreateEntity(name, "crate.mesh"))
    return node


run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 7, 16)
q.CameraLookAt(camera, 0, 0.5, 2)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 10, 25, 30)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

yawed = row_crate("Yawed", -6)
pitched = row_crate("Pitched", -3)
rolled = row_crate("Rolled", 0)
# 45 degrees about the axis (1, 1, 0): w = cos(22.5), (x, y, z) = sin(22.5) times the unit axis.
q.NodeQuatDirect(row_crate("ByNumbers", 3), 0.9239, 0.2706, 0.2706, 0)
# The same kind of turn kept in a record, as NodeQuatWorld hands one out: 45 degrees about Z.
tilt = quillon.QuaternionRecord(0.9239, 0, 0, 0.3827)
q.NodeSetQuat(row_crate("ByRecord", 6), tilt)

# The watcher wears a red nose on its -Z face, the side a look-at points. Its yaw axis is fixed
# to the world's upright, so it turns to follow without tipping over.
watcher = q.CreateSceneNode("Watcher")
q.PositionNode(watcher, 0, 1, 5)
q.NodeFixedAxis(watcher, 1)
q.AttachObject(watcher, q.CreateEntity("WatcherBody", "crate.mesh"))
nose = q.NodeAddChild(watcher, "Nose")
q.PositionNode(nose, 0, 0, -0.6)
q.NodeScale(nose, 0.3, 0.3, 0.3)
nose_entity = q.CreateEntity("Nose", "box.mesh")
q.EntitySetMaterial(nose_entity, "Quillon/Red")
q.AttachObject(nose, nose_entity)
target = q.CreateSceneNode("Target")
q.NodeScale(target, 0.5, 0.5, 0.5)
q.AttachObject(target, q.CreateEntity("Target", "crate.mesh"))

turned = {"yawed": yawed, "pitched": pitched, "rolled": rolled}
while run.next_frame():
    # Each turn adds to the turn the node already has, about the node's own axis.
    q.NodeYaw(yawed, 15 * example.STEP)
    q.NodePitch(pitched, 15 * example.STEP)
    q.NodeRoll(rolled, 15 * example.STEP)
    # The target sweeps 8 units to and fro in 4 seconds; the watcher turns to it each frame.
    phase = run.drawn % 240
    x = (phase if phase < 120 else 240 - phase) * 8 / 120 - 4
    q.PositionNode(target, x, 0.25, 8)
    q.NodeLookAtLocal(watcher, x, 0.25, 8)
    if run.drawn == 60:
        # A node's turn reads back as pitch, yaw and roll: each turn shows in its own angle.
        for name, node in turned.items():
            q.NodeRotation(node)
            print(f"{name:<7} crate: pitch {q.RotationPitch():5.1f}, yaw {q.RotationYaw():5.1f}, "
                  f"roll {q.RotationRoll():5.1f}")
sys.exit(run.finish())
