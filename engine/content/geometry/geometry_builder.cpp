// BuildGeo's records and the vertex result they share.
#include "engine/content/geometry/geometry_builder.h"

#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>

#include <deque>

#include "engine/content/geometry/geometry_record.h"
#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"

namespace content {

namespace {

// Hosts keep record addresses for the life of the library, so records never move and are never freed early.
std::deque<GeometryRecord>& Records() {
    static std::deque<GeometryRecord> records;
    return records;
}

// Shadow copies keep the buffers readable; the usages are those hosts have always loaded meshes with.
Ogre::MeshPtr LoadReadableMesh(const std::string& name) {
    return Ogre::MeshManager::getSingleton().load(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                  Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY,
                                                  Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
}

}  // namespace

const GeometryRecord& BuildGeometryRecord(const char* meshName, const Ogre::SceneNode& node) {
    core::RequireRoot();
    Ogre::MeshPtr mesh = LoadReadableMesh(core::RequireText(meshName, "mesh name"));
    Placement placement;
    placement.position = node.getPosition();
    placement.orientation = node.getOrientation();
    return Records().emplace_back(ReadGeometry(*mesh, placement));
}

Ogre::Vector3& VertexResult() {
    static Ogre::Vector3 result = Ogre::Vector3::ZERO;
    return result;
}

void WriteVertexResult(const GeometryRecord& record, std::int32_t vertex) {
    VertexResult() = record.Vertex(vertex);
}

void WriteTriangleCornerResult(const GeometryRecord& record, std::int32_t triangle, std::int32_t corner) {
    VertexResult() = record.Vertex(static_cast<std::int32_t>(record.TriangleIndex(triangle, corner)));
}

}  // namespace content
