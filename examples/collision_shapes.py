"""Collision shapes: a crate, a barrel and a ball fall onto a stone mound and roll off onto the grass.

A body collides by its shape, not by the mesh it shows. A box or a cylinder is given by its sizes; a
convex hull or a static mesh is taken from the mesh of the entity on a node. Static meshes can be any
shape but never move, so they make the ground and the mound.
"""
import sys
from collections.abc import Sequence

import example
import quillon
from quillon import engine as q


def shown(name: str, mesh: str, material: str, x: float, y: float, z: float) -> quillon.EngineHandle:
    """A node showing a mesh in a material, stretched by the node's scale (which hulls and static meshes
    take on too)."""
    entity = q.CreateEntity(name, mesh)
    q.EntitySetMaterial(entity, material)
    node = q.CreateSceneNode(name)
    q.AttachObject(node, entity)
    q.NodeScale(node, x, y, z)
    return node


def drop(node: quillon.EngineHandle, shape: quillon.EngineHandle, inertia: Sequence[float] | None,
         x: float, y: float, z: float) -> None:
    """A body of the shape that carries the node, tilted and placed high up, with a mass of 1 and gravity."""
    body = q.CreateBody(shape)
    q.AttachToNode(body, node)
    q.NodeRotateLocal(node, 30, 40, 20)
    q.PositionRotateBody(body, q.NodeQuatWorld(node), x, y, z)
    q.BodyMass(body, 1, inertia)
    q.BodyGravity(body)


run = example.start()

# The stage: a camera looking down at the mound, a sun high to one side and a sky.
camera = q.InitCamera()
q.PositionCamera(camera, 0, 4, 9)
q.CameraLookAt(camera, 0, 0.6, 0)
q.AmbientLight(0.4, 0.4, 0.45)
q.PositionLight(q.CreateOmniLight("Sun"), 10, 30, 20)
q.AttachObject(q.CreateSceneNode("SkyNode"), q.CreateEntity("Sky", "sky.mesh"))

# The physics world steps only when asked, and moves the nodes of its bodies.
q.InitPhysics(camera)

# Static meshes: the ground, and a mound made of a flattened sphere. A body without mass stays put.
q.CreateBody(q.CollisionStatic(shown("Ground", "ground.mesh", "Quillon/Showcase/Ground", 1, 1, 1), 1))
q.CreateBody(q.CollisionStatic(shown("Mound", "sphere.mesh", "Quillon/Lit/Stone", 2.5, 1.2, 2.5), 1))

# A box: the shape's edge lengths match the unit crate scaled by the node.
crate = shown("Crate", "crate.mesh", "Quillon/Showcase/Crate", 1, 1, 1)
drop(crate, q.CollisionCube(1, 1, 1), q.InertiaCube(1, 1, 1, 1), -0.8, 4, 0.4)

# A cylinder lies along the body's X axis, as cylinder.mesh does. The inertia export measures a
# cylinder along Z, so its moments are handed over with the axial one first.
barrel = shown("Barrel", "cylinder.mesh", "Quillon/Lit/Red", 0.7, 0.45, 0.45)
upright = q.InertiaCylinder(1, 0.45, 1.4)
if upright is None:
    sys.exit(q.LastError())
along_x = (upright[2], upright[0], upright[1])
drop(barrel, q.CollisionCylinder(0.45, 1.4), along_x, 0.9, 6, -0.3)

# A convex hull of the sphere mesh at the node's scale rolls like a ball; a solid ball's moments
# are two fifths of its mass times its radius squared.
ball = shown("Ball", "sphere.mesh", "Quillon/Lit/Blue", 0.5, 0.5, 0.5)
ball_inertia = (0.1, 0.1, 0.1)
drop(ball, q.CollisionHull(ball), ball_inertia, -0.3, 8, -0.7)

# Each frame steps the world by the frame's fixed time, then draws where the bodies went.
while run.next_frame():
    q.UpdatePhysics(example.STEP)
sys.exit(run.finish())
