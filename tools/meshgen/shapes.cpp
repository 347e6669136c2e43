// The shapes meshgen writes, and the parts it builds bigger shapes from.
#include "tools/meshgen/shapes.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace meshgen {

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// Two triangles for each quad of a lattice of `rows` rows of `width` vertices. They face the way that
// (a step along a row) x (a step to the next row) points, or the other way when `reversed`.
void AddLatticeQuads(Shape& shape, std::uint32_t rows, std::uint32_t width, bool reversed) {
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < width; ++column) {
            std::uint32_t corner = row * width + column;
            std::uint32_t below = corner + width;
            if (reversed) {
                for (std::uint32_t index : {corner, below + 1, corner + 1, corner, below, below + 1})
                    shape.indices.push_back(index);
            } else {
                for (std::uint32_t index : {corner, corner + 1, below + 1, corner, below + 1, below})
                    shape.indices.push_back(index);
            }
        }
    }
}

// Drops the triangles that have two corners in one place, such as those meeting at a pole.
void DropDegenerateTriangles(Shape& shape) {
    auto at = [&](std::uint32_t index) {
        const Vertex& v = shape.vertices[index];
        return Ogre::Vector3(v.x, v.y, v.z);
    };
    std::vector<std::uint32_t> kept;
    for (size_t first = 0; first < shape.indices.size(); first += 3) {
        const Ogre::Vector3 a = at(shape.indices[first]), b = at(shape.indices[first + 1]),
                            c = at(shape.indices[first + 2]);
        if (a == b || b == c || c == a) continue;
        kept.insert(kept.end(), shape.indices.begin() + static_cast<std::ptrdiff_t>(first),
                    shape.indices.begin() + static_cast<std::ptrdiff_t>(first + 3));
    }
    shape.indices = std::move(kept);
}

}  // namespace

Shape UnitCube() {
    Shape cube;
    // Each face: its normal and two in-face axes whose cross product is the normal, so the corners
    // below run counter-clockwise seen from outside.
    const Ogre::Vector3 normals[] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                     Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Z,
                                     Ogre::Vector3::NEGATIVE_UNIT_Z};
    for (const Ogre::Vector3& normal : normals) {
        Ogre::Vector3 across = normal.perpendicular();
        Ogre::Vector3 up = normal.crossProduct(across);
        auto first = static_cast<std::uint32_t>(cube.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            Ogre::Vector3 p = (normal + across * corner[0] + up * corner[1]) * 0.5f;
            cube.vertices.push_back(
                {p.x, p.y, p.z, normal.x, normal.y, normal.z, (corner[0] + 1) * 0.5f, (1 - corner[1]) * 0.5f});
        }
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) cube.indices.push_back(first + index);
    }
    return cube;
}

Shape FlatQuad(float x0, float z0, float x1, float z1) {
    return Shape{{{x0, 0, z1, 0, 1, 0, 0, 1}, {x1, 0, z1, 0, 1, 0, 1, 1}, {x1, 0, z0, 0, 1, 0, 1, 0},
                  {x0, 0, z0, 0, 1, 0, 0, 0}},
                 {0, 1, 2, 0, 2, 3}};
}

Shape Grid(float size, int cells, float tile) {
    Shape grid;
    const float step = size / static_cast<float>(cells);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            float x = -size / 2 + step * static_cast<float>(column);
            float z = -size / 2 + step * static_cast<float>(row);
            grid.vertices.push_back({x, 0, z, 0, 1, 0, x / tile, z / tile});
        }
    }
    const auto width = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(cells); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(cells); ++column) {
            std::uint32_t corner = row * width + column;
            // Counter-clockwise seen from above: +z is towards the viewer.
            for (std::uint32_t index : {corner, corner + width, corner + width + 1, corner, corner + width + 1, corner + 1})
                grid.indices.push_back(index);
        }
    }
    return grid;
}

Shape Dome(float radius, float below, int sides, int rings) {
    Shape dome;
    constexpr float kHorizonV = 0.85f;
    const float lowest = -std::asin(below / radius);
    const float horizonRing = static_cast<float>(rings) * kHorizonV;
    for (int ring = 0; ring <= rings; ++ring) {
        float v = static_cast<float>(ring) / static_cast<float>(rings);
        // Elevation falls evenly from the zenith to the horizon at kHorizonV, then on to `lowest`.
        float elevation = static_cast<float>(ring) <= horizonRing
                              ? kPi / 2 * (1.0f - static_cast<float>(ring) / horizonRing)
                              : lowest * (static_cast<float>(ring) - horizonRing) / (static_cast<float>(rings) - horizonRing);
        for (int side = 0; side <= sides; ++side) {
            float u = static_cast<float>(side) / static_cast<float>(sides);
            float azimuth = 2.0f * kPi * u;
            Ogre::Vector3 out(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                              std::cos(elevation) * std::sin(azimuth));
            Ogre::Vector3 p = out * radius;
            dome.vertices.push_back({p.x, p.y, p.z, -out.x, -out.y, -out.z, u, v});
        }
    }
    AddLatticeQuads(dome, static_cast<std::uint32_t>(rings + 1), static_cast<std::uint32_t>(sides + 1), true);
    return dome;
}

Shape Sphere(float radius, int sides, int rings) {
    Shape sphere;
    for (int ring = 0; ring <= rings; ++ring) {
        float v = static_cast<float>(ring) / static_cast<float>(rings);
        float polar = kPi * v;
        // The poles are exact, so that the triangles meeting there are seen to be degenerate.
        float across = ring == 0 || ring == rings ? 0.0f : std::sin(polar);
        for (int side = 0; side <= sides; ++side) {
            float u = static_cast<float>(side) / static_cast<float>(sides);
            float azimuth = 2.0f * kPi * u;
            Ogre::Vector3 out(across * std::cos(azimuth), std::cos(polar), across * std::sin(azimuth));
            Ogre::Vector3 p = out * radius;
            sphere.vertices.push_back({p.x, p.y, p.z, out.x, out.y, out.z, u, v});
        }
    }
    AddLatticeQuads(sphere, static_cast<std::uint32_t>(rings + 1), static_cast<std::uint32_t>(sides + 1), false);
    DropDegenerateTriangles(sphere);
    return sphere;
}

Shape Cylinder(float radius, float length, int sides) {
    Shape cylinder;
    const float half = length / 2;
    // The side: two rows round the axis, from -X to +X.
    for (float x : {-half, half}) {
        for (int side = 0; side <= sides; ++side) {
            float u = static_cast<float>(side) / static_cast<float>(sides);
            float angle = 2.0f * kPi * u;
            float c = std::cos(angle), s = std::sin(angle);
            cylinder.vertices.push_back({x, radius * c, radius * s, 0, c, s, u, x < 0 ? 0.0f : 1.0f});
        }
    }
    AddLatticeQuads(cylinder, 2, static_cast<std::uint32_t>(sides + 1), false);
    // The caps: a centre and a ring each, fanned so that each faces away from the middle.
    for (float x : {-half, half}) {
        const float facing = x < 0 ? -1.0f : 1.0f;
        auto centre = static_cast<std::uint32_t>(cylinder.vertices.size());
        cylinder.vertices.push_back({x, 0, 0, facing, 0, 0, 0.5f, 0.5f});
        for (int side = 0; side < sides; ++side) {
            float angle = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
            float c = std::cos(angle), s = std::sin(angle);
            cylinder.vertices.push_back({x, radius * c, radius * s, facing, 0, 0, 0.5f + 0.5f * c, 0.5f - 0.5f * s});
        }
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(sides); ++side) {
            std::uint32_t here = centre + 1 + side;
            std::uint32_t next = centre + 1 + (side + 1) % static_cast<std::uint32_t>(sides);
            // Seen from +X, the angle runs counter-clockwise.
            if (facing < 0) std::swap(here, next);
            for (std::uint32_t index : {centre, here, next}) cylinder.indices.push_back(index);
        }
    }
    return cylinder;
}

Shape Transformed(const Shape& shape, const Ogre::Matrix3& linear, const Ogre::Vector3& offset) {
    const Ogre::Matrix3 normalTransform = linear.Inverse().Transpose();
    Shape moved = shape;
    for (Vertex& vertex : moved.vertices) {
        Ogre::Vector3 p = linear * Ogre::Vector3(vertex.x, vertex.y, vertex.z) + offset;
        Ogre::Vector3 n = (normalTransform * Ogre::Vector3(vertex.nx, vertex.ny, vertex.nz)).normalisedCopy();
        vertex = {p.x, p.y, p.z, n.x, n.y, n.z, vertex.u, vertex.v};
    }
    return moved;
}

void Append(Shape& whole, const Shape& part) {
    auto first = static_cast<std::uint32_t>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (std::uint32_t index : part.indices) whole.indices.push_back(first + index);
}

}  // namespace meshgen
