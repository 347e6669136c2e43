// The geometry builder behind BuildGeo: records that live as long as the library, and the vertex result.
#pragma once

#include <OgreVector.h>

#include <cstdint>

namespace Ogre {
class SceneNode;
}

namespace content {

struct GeometryRecord;

// Loads the mesh (already loaded ones are reused) with readable buffers and records its geometry placed by
// the node's position and orientation relative to its parent; the node's scale and its ancestors are not
// used. The record stays valid until the process ends.
const GeometryRecord& BuildGeometryRecord(const char* meshName, const Ogre::SceneNode& node);

// The vertex result: written by the vertex queries, read by VertexX, VertexY and VertexZ; (0, 0, 0) at first.
Ogre::Vector3& VertexResult();

void WriteVertexResult(const GeometryRecord& record, std::int32_t vertex);
void WriteTriangleCornerResult(const GeometryRecord& record, std::int32_t triangle, std::int32_t corner);

}  // namespace content
