// Vertex and index buffers of an entity's mesh read back for collision building.
#include "engine/physics/mesh_source.h"

#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <cstdint>

#include "platform/runtime_error.h"

namespace physics {

namespace {

// Only the first attached object is checked, so a node whose entity sits in a later slot still
// throws; the error names the node so the faulty scene node can be found.
const Ogre::Entity& EntityOf(Ogre::SceneNode& node) {
    const Ogre::Entity* entity = nullptr;
    if (node.numAttachedObjects() > 0) entity = dynamic_cast<const Ogre::Entity*>(node.getAttachedObject(0));
    if (entity == nullptr) {
        throw platform::RuntimeError("node \"" + node.getName() +
                                     "\" carries no entity as its first object, so it has no mesh to make a shape of");
    }
    return *entity;
}

// Positions of one vertex data, in vertex order, multiplied by `scale`.
std::vector<Ogre::Vector3> ScaledPositions(const Ogre::VertexData& data, const Ogre::Vector3& scale) {
    std::vector<Ogre::Vector3> positions;
    const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    // A vertex data without a position element, or with no vertices, yields an empty list rather
    // than an error.
    if (element == nullptr || data.vertexCount == 0) return positions;
    Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // vertexStart counts whole vertices, so the walk begins vertexStart vertex sizes into the
    // buffer; for example, start 10 with a 32-byte vertex begins at byte 320. Each step then jumps
    // one vertex size, which skips any other attributes interleaved in the same buffer.
    const auto* vertex = static_cast<const unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    positions.reserve(data.vertexCount);
    for (size_t index = 0; index < data.vertexCount; ++index, vertex += buffer->getVertexSize()) {
        const float* position = nullptr;
        // The call adds the position element's offset to the vertex start; the casts only satisfy
        // the call's non-const parameters, and the buffer stays locked read-only.
        element->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), const_cast<float**>(&position));
        // The scale is applied per axis: (1, 2, 3) under a scale of (2, 2, 2) becomes (2, 4, 6).
        positions.push_back(Ogre::Vector3(position[0], position[1], position[2]) * scale);
    }
    return positions;
}

std::vector<std::uint32_t> Indices(const Ogre::IndexData& data) {
    std::vector<std::uint32_t> indices;
    // A submesh with no index buffer or no indices gives an empty list, so it contributes no
    // triangles.
    if (!data.indexBuffer || data.indexCount == 0) return indices;
    Ogre::HardwareBufferLockGuard lock(data.indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    indices.reserve(data.indexCount);
    // The index width follows the buffer's type, and 16-bit indices are widened on assignment.
    // indexStart is added to a typed pointer, so it counts indices, not bytes.
    if (data.indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
        const auto* wide = static_cast<const std::uint32_t*>(lock.pData) + data.indexStart;
        indices.assign(wide, wide + data.indexCount);
    } else {
        const auto* narrow = static_cast<const std::uint16_t*>(lock.pData) + data.indexStart;
        indices.assign(narrow, narrow + data.indexCount);
    }
    return indices;
}

const Ogre::VertexData& VertexDataOf(const Ogre::Mesh& mesh, const Ogre::SubMesh& submesh) {
    return submesh.useSharedVertices ? *mesh.sharedVertexData : *submesh.vertexData;
}

}  // namespace

std::vector<Ogre::Vector3> ScaledVertices(Ogre::SceneNode& node) {
    const Ogre::Mesh& mesh = *EntityOf(node).getMesh();
    std::vector<Ogre::Vector3> vertices;
    // Several submeshes can point at the same shared vertex data, and this flag makes sure it is
    // appended only once. For example, with submeshes A(shared), B(shared) and C(own), the result
    // is the shared positions followed by C's positions.
    bool sharedTaken = false;
    for (const Ogre::SubMesh* submesh : mesh.getSubMeshes()) {
        if (submesh->useSharedVertices) {
            if (sharedTaken) continue;
            sharedTaken = true;
        }
        // getScale is the node's own scale, so the scales of parent nodes are not included.
        std::vector<Ogre::Vector3> positions = ScaledPositions(VertexDataOf(mesh, *submesh), node.getScale());
        vertices.insert(vertices.end(), positions.begin(), positions.end());
    }
    return vertices;
}

void ForEachScaledTriangle(Ogre::SceneNode& node,
                           const std::function<void(const Ogre::Vector3 (&corners)[3], int submesh)>& visit) {
    const Ogre::Mesh& mesh = *EntityOf(node).getMesh();
    std::vector<Ogre::Vector3> shared;
    // The shared positions are read once, before the loop, and reused by every submesh that uses
    // them.
    if (mesh.sharedVertexData != nullptr) shared = ScaledPositions(*mesh.sharedVertexData, node.getScale());
    int number = 0;
    for (const Ogre::SubMesh* submesh : mesh.getSubMeshes()) {
        std::vector<Ogre::Vector3> own;
        if (!submesh->useSharedVertices) own = ScaledPositions(*submesh->vertexData, node.getScale());
        const std::vector<Ogre::Vector3>& positions = submesh->useSharedVertices ? shared : own;
        std::vector<std::uint32_t> indices = Indices(*submesh->indexData);
        // Indices are taken three at a time, and a leftover one or two at the end are skipped. For
        // example, 7 indices give the triangles starting at 0 and at 3, and index 6 is dropped.
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            if (indices[first] >= positions.size() || indices[first + 1] >= positions.size() ||
                indices[first + 2] >= positions.size()) {
                // Triangles visited before a bad index has been met have already reached the
                // visitor when this throws.
                throw platform::RuntimeError("mesh \"" + mesh.getName() + "\" has an index beyond its vertices");
            }
            const Ogre::Vector3 corners[3] = {positions[indices[first]], positions[indices[first + 1]],
                                              positions[indices[first + 2]]};
            // The corners array lives on this stack frame, so the visitor must copy it if it needs
            // the values after the call.
            visit(corners, number);
        }
        // The count advances for every submesh, including those with no triangles, so it always
        // matches the submesh's position in the mesh.
        ++number;
    }
}

}  // namespace physics
