// Geometry as plain numbers, before it becomes a mesh: the shapes meshgen writes and the parts it
// builds bigger shapes from.
#pragma once

#include <OgreMatrix3.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace meshgen {

struct Vertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// Geometry of one vertex data: its vertices and the triangles over them, counter-clockwise seen
// from the side the normals face.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A unit cube centred on the origin, 4 vertices a face so that each face has its own normal.
Shape UnitCube();

// A flat, upward-facing quad from (x0, z0) to (x1, z1) as two triangles.
Shape FlatQuad(float x0, float z0, float x1, float z1);

// An upward-facing grid of `cells` x `cells` quads, `size` wide, centred on the origin; the texture
// repeats every `tile` units.
Shape Grid(float size, int cells, float tile);

// Rings from the zenith down to `below` under the horizon, the triangles facing the centre.
Shape Dome(float radius, float below, int sides, int rings);

// A UV sphere centred on the origin: u goes once round the Y axis, v from the top (0) to the bottom (1).
Shape Sphere(float radius, int sides, int rings);

// A closed cylinder along X centred on the origin: the side's u goes round it and v along it, each
// flat cap has its own vertices so that the edge stays sharp.
Shape Cylinder(float radius, float length, int sides);

// The shape turned and stretched by `linear` (normals follow, kept unit length), then moved by `offset`.
Shape Transformed(const Shape& shape, const Ogre::Matrix3& linear, const Ogre::Vector3& offset);

// Adds `part`'s vertices and triangles after those of `whole`.
void Append(Shape& whole, const Shape& part);

}  // namespace meshgen
