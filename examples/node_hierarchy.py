"""Node hierarchy: children ride on their parent's turn, a little solar system of crates.

A node places its children in its own frame, so turning an empty "orbit" node swings everything
hung below it. A node's position is local (relative to its parent); its place in the world comes
from carrying that position up through every parent's frame.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q


def world_position(chain: list[quillon.EngineHandle]) -> tuple[float, float, float]:
    """Carries the origin of chain[0] up through chain[1], chain[2] ... (each the parent of the one
    before) into the world's frame. TFormNode turns a point of a node's frame into its parent's."""
    world = (0.0, 0.0, 0.0)
    for node in chain:
        q.TFormNode(*world, node)
        world = (q.TFormX(), q.TFormY(), q.TFormZ())
    return world


def add_crate(parent: quillon.EngineHandle, name: str, size: float) -> None:
    """A crate on a child node of its own, so that its size does not scale the children of `parent`."""
    body = q.NodeAddChild(parent, name)
    q.NodeScale(body, size, size, size)
    q.AttachObject(body, q.CreateEntity(name, "crate.mesh"))


run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 8, 13)
q.CameraLookAt(camera, 0, 0, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 15, 20, 25)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.PositionNode(ground_node, 0, -2, 0)
q.AttachObject(ground_node, ground)

# The sun sits still; the earth's orbit is an empty node at the sun's centre.
sun = q.CreateSceneNode("Sun")
add_crate(sun, "SunCrate", 2.5)
earth_orbit = q.NodeAddChild(sun, "EarthOrbit")
earth = q.NodeAddChild(earth_orbit, "Earth")
q.PositionNode(earth, 6, 0, 0)
add_crate(earth, "EarthCrate", 1.2)
# The moon's orbit hangs on the earth, so it travels with the earth round the sun.
moon_orbit = q.NodeAddChild(earth, "MoonOrbit")
moon = q.NodeAddChild(moon_orbit, "Moon")
q.PositionNode(moon, 2, 0, 0)
add_crate(moon, "MoonCrate", 0.5)
moon_to_world = [moon, moon_orbit, earth, earth_orbit, sun]

while run.next_frame():
    # Degrees a second times the fixed step: each orbit turns only its own children.
    q.NodeYaw(earth_orbit, -40 * example.STEP)
    q.NodeYaw(moon_orbit, 180 * example.STEP)
    if run.drawn % 30 == 0:
        # The moon's local position never changes; its world position and turn do.
        world = world_position(moon_to_world)
        turn = q.NodeQuatWorld(moon)
        assert turn is not None  # None only for a node that is gone
        print(f"frame {run.drawn:3d}: moon local ({q.NodeX(moon):.2f}, {q.NodeY(moon):.2f}, {q.NodeZ(moon):.2f}), "
              f"world ({world[0]:.2f}, {world[1]:.2f}, {world[2]:.2f}), "
              f"world turn ({turn.w:.3f}, {turn.x:.3f}, {turn.y:.3f}, {turn.z:.3f})")
sys.exit(run.finish())
