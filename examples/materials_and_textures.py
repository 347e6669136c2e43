"""Materials and textures: one box mesh in six materials, texture repeats on planes, and hiding an entity.

A mesh is only a shape; its material says how it looks: textures, how light falls on it, how it
blends. Every entity of the mesh can wear a material of its own. The materials here come from
media/materials (showcase.material, quillon.material) and the engine's own BaseWhite.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q


def place(name: str, mesh: str, material: str, x: float, y: float, z: float) -> quillon.EngineHandle:
    """A node with an entity of `mesh` in `material` at (x, y, z); the entity is returned."""
    entity = q.CreateEntity(name, mesh)
    q.EntitySetMaterial(entity, material)
    node = q.CreateSceneNode(name)
    q.PositionNode(node, x, y, z)
    q.AttachObject(node, entity)
    return entity


run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 6, 11)
q.CameraLookAt(camera, 0, 0.5, 0)
q.AmbientLight(0.4, 0.4, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 8, 15, 12)

# CreatePlane lays its texture 5 times across. The left half shows that as it is; the right
# half's material scales the texture down tenfold, so it repeats 50 times.
q.CreatePlane(30, 30, "Floor")
place("LeftFloor", "Floor", "Quillon/Showcase/Ground", -15, 0, -8)
place("RightFloor", "Floor", "Quillon/Showcase/Meadow", 15, 0, -8)

# The same box mesh six times, each entity in a material of its own: lit wood, the unlit sky
# picture, sparks added onto what lies behind, plain lit white, unlit red and unlit blue.
materials = ["Quillon/Showcase/Crate", "Quillon/Showcase/Sky", "Quillon/Showcase/Spark",
             "BaseWhite", "Quillon/Red", "Quillon/Blue"]
for i, material in enumerate(materials):
    box = place(f"Box{i}", "box.mesh", material, (i % 3) * 3 - 3, 0.5, -2 if i < 3 else 1.5)
    q.EntityCastShadows(box, 0)

# Two entities share a spot in front; EntityVisible shows one at a time. A hidden entity
# keeps its node, material and place, and costs nothing to draw.
wooden = place("Wooden", "crate.mesh", "Quillon/Showcase/Crate", 0, 0.5, 4.5)
white = place("White", "box.mesh", "BaseWhite", 0, 0.5, 4.5)
while run.next_frame():
    wooden_turn = run.drawn // 60 % 2 == 0  # each shows for a second in turn
    q.EntityVisible(wooden, wooden_turn)
    q.EntityVisible(white, not wooden_turn)
sys.exit(run.finish())
