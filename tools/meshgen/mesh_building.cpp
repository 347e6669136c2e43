// Turns shapes into the engine's meshes, ready for its mesh serializer.
#include "tools/meshgen/mesh_building.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>

#include <algorithm>

namespace meshgen {

// Packs each vertex as position, normal and texture coordinate in one interleaved buffer at source
// 0, matching the eight floats of Vertex in the same order. The VertexData is returned as a raw
// pointer for a mesh or submesh to hold.
Ogre::VertexData* MakeVertexData(const std::vector<Vertex>& vertices) {
    auto* data = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    size_t offset = 0;
    // Each addElement returns the new element, so its size advances the offset: the position sits
    // at byte 0, the normal at 12 and the texture coordinate at 24, for 32 bytes a vertex.
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    // The buffer's size is the declared vertex size times the count, so this copy reads the vector
    // as tightly packed floats.
    buffer->writeData(0, buffer->getSizeInBytes(), vertices.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    data->vertexStart = 0;
    data->vertexCount = vertices.size();
    return data;
}

// Without `wide`, each index is narrowed to 16 bits, so any index above 65535 needs `wide`;
// AddSubMesh sets it past 65535 vertices.
void SetIndices(Ogre::SubMesh& submesh, const std::vector<std::uint32_t>& indices, bool wide, const char* material) {
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(),
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    if (wide) {
        buffer->writeData(0, buffer->getSizeInBytes(), indices.data());
    } else {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        buffer->writeData(0, buffer->getSizeInBytes(), narrow.data());
    }
    submesh.indexData->indexBuffer = buffer;
    submesh.indexData->indexStart = 0;
    submesh.indexData->indexCount = indices.size();
    submesh.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    // The mesh records a material only when it exists here; the engine resolves the name on loading.
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // A missing material is made empty under that name, and only its name is stored with the
    // submesh.
    if (!materials.resourceExists(material, Ogre::RGN_DEFAULT)) materials.create(material, Ogre::RGN_DEFAULT);
    submesh.setMaterialName(material);
}

Ogre::SubMesh& AddSubMesh(Ogre::Mesh& mesh, const Shape& shape, bool wideIndices, const char* material) {
    Ogre::SubMesh* submesh = mesh.createSubMesh();
    submesh->useSharedVertices = false;
    submesh->vertexData = MakeVertexData(shape.vertices);
    // At 65536 vertices or more the indices widen on their own; the 160 x 160 ground of 81 x 81 =
    // 6561 vertices stays 16-bit.
    SetIndices(*submesh, shape.indices, wideIndices || shape.vertices.size() > 0xFFFF, material);
    return *submesh;
}

// The radius is the farthest vertex's distance from the origin, not from the box's centre; with no
// vertices the box stays empty and the radius 0.
void SetBounds(Ogre::Mesh& mesh, const std::vector<Vertex>& vertices) {
    Ogre::AxisAlignedBox box;
    float radius = 0.0f;
    for (const Vertex& vertex : vertices) {
        Ogre::Vector3 position(vertex.x, vertex.y, vertex.z);
        box.merge(position);
        radius = std::max(radius, position.length());
    }
    mesh._setBounds(box);
    mesh._setBoundingSphereRadius(radius);
}

Ogre::MeshPtr NewMesh(const char* name) {
    // A manual mesh has no file behind it, so its load() reads nothing and keeps what was built by
    // hand.
    return Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
}

Ogre::MeshPtr SingleShapeMesh(const char* name, const Shape& shape, const char* material) {
    Ogre::MeshPtr mesh = NewMesh(name);
    AddSubMesh(*mesh, shape, false, material);
    SetBounds(*mesh, shape.vertices);
    return mesh;
}

}  // namespace meshgen
