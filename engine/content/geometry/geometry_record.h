// Geometry records: every vertex position and triangle of a mesh as plain arrays, placed by a node.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre {
class Mesh;
}

namespace content {

struct GeometryRecord {
    // Positions after the placement.
    std::vector<Ogre::Vector3> vertices;
    // Three per triangle, already offset into `vertices`. A submesh whose index count is no multiple of
    // 3 leaves its extra entries at the end, zero.
    std::vector<std::uint32_t> indices;

    std::uint32_t TriangleCount() const { return static_cast<std::uint32_t>(indices.size() / 3); }
    // Run-time errors name the record's sizes when an index or corner is out of range.
    const Ogre::Vector3& Vertex(std::int32_t index) const;
    std::uint32_t TriangleIndex(std::int32_t triangle, std::int32_t corner) const;
};

struct Placement {
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
};

// Reads every submesh's positions (transformed: orientation * (scale * v) + position) and triangles from
// the mesh's buffers, which must be readable (shadow buffers). Submeshes that share the mesh's vertex data
// read it once. Writes the builder's progress texts to standard output, without line ends.
GeometryRecord ReadGeometry(const Ogre::Mesh& mesh, const Placement& placement);

}  // namespace content
