"""Geometry extraction: a mesh's vertices and triangles read back from the engine and marked one by one.

BuildGeo copies a mesh's vertex positions and triangles out of the engine, placed where a node puts
them. A program can use them as it likes (its own collision, paths, counting); here each vertex gets
a yellow ball and each triangle a red one at its middle.
"""
import sys

import example
from quillon import engine as q


def marker(name: str, material: str, size: float, x: float, y: float, z: float) -> None:
    """A small ball in the material at (x, y, z)."""
    ball = q.CreateEntity(name, "sphere.mesh")
    q.EntitySetMaterial(ball, material)
    node = q.CreateSceneNode(name)
    q.AttachObject(node, ball)
    q.NodeScale(node, size, size, size)
    q.PositionNode(node, x, y, z)


run = example.start()

# A camera close to the mesh, and a light that shades its curve so that the markers stand out.
camera = q.InitCamera()
q.PositionCamera(camera, 0, 2, 4.5)
q.CameraLookAt(camera, 0, 0, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 5, 10, 8)

# The mesh, shown on a node that turns it. BuildGeo places the copy by the same node.
barrel = q.CreateEntity("Barrel", "cylinder.mesh")
q.EntitySetMaterial(barrel, "Quillon/Lit/Stone")
node = q.CreateSceneNode("Barrel")
q.AttachObject(node, barrel)
q.NodeRotateLocal(node, 35, 25, 0)
geometry = q.BuildGeo("cylinder.mesh", node)
vertices, triangles = q.GeoVerts(geometry), q.GeoTris(geometry)
print(f"cylinder.mesh: {vertices} vertices, {triangles} triangles")

# Each vertex in turn: GeoVert puts it in the vertex result, which VertexX, Y and Z read. Vertices
# that share a place but not a normal (along the cap's rim) are separate, and their balls overlap.
for vertex in range(vertices):
    q.GeoVert(geometry, vertex)
    marker(f"Vertex{vertex}", "Quillon/Lit/Yellow", 0.045, q.VertexX(), q.VertexY(), q.VertexZ())

# Each triangle by its three corners: GeoTriVert puts a corner in the same vertex result.
for triangle in range(triangles):
    x = y = z = 0.0
    for corner in range(3):
        q.GeoTriVert(geometry, triangle, corner)
        x += q.VertexX()
        y += q.VertexY()
        z += q.VertexZ()
    marker(f"Triangle{triangle}", "Quillon/Lit/Red", 0.03, x / 3, y / 3, z / 3)

# The copy stays where it was made: the markers hold still however the scene changes later.
while run.next_frame():
    pass
sys.exit(run.finish())
