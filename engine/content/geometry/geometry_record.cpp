// Reading a mesh's positions and triangles out of its (shadow) hardware buffers.
#include "engine/content/geometry/geometry_record.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/runtime_error.h"

namespace content {

namespace {

// Hosts have always seen these as one run-on line of progress on their console.
void Progress(const char* text) {
    // The texts carry no line end, so without the flush, buffered standard output could hold them
    // back.
    std::fputs(text, stdout);
    std::fflush(stdout);
}

struct Counts {
    size_t vertices = 0;
    size_t indices = 0;
};

Counts CountOf(const Ogre::Mesh& mesh) {
    Counts counts;
    // Shared vertex data counts once however many submeshes use it. For example, two submeshes
    // sharing 100 vertices plus one with 20 of its own gives 120.
    bool sharedCounted = false;
    for (const Ogre::SubMesh* submesh : mesh.getSubMeshes()) {
        // Indices are counted in full, leftovers included. CopyTriangles writes only whole
        // triangles, so those extra slots stay zero.
        counts.indices += submesh->indexData->indexCount;
        if (!submesh->useSharedVertices) {
            counts.vertices += submesh->vertexData->vertexCount;
        } else if (!sharedCounted) {
            counts.vertices += mesh.sharedVertexData->vertexCount;
            sharedCounted = true;
        }
    }
    return counts;
}

void CopyPositions(const Ogre::Mesh& mesh, const Ogre::VertexData& data, const Placement& placement,
                   Ogre::Vector3* out) {
    const Ogre::VertexElement* position = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    // Only a position element of three floats is read; any other layout is a run-time error.
    if (position == nullptr || position->getType() != Ogre::VET_FLOAT3) {
        throw platform::RuntimeError("mesh '" + mesh.getName() + "' has no three-float vertex positions");
    }
    // Positions may live in one of several bound buffers; the element's source picks that buffer.
    // The stride is that buffer's vertex size, which steps over interleaved data.
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(position->getSource());
    const size_t stride = buffer->getVertexSize();
    // Only the data's own vertex range is locked, read-only; the guard unlocks when it leaves
    // scope.
    Ogre::HardwareBufferLockGuard lock(buffer, data.vertexStart * stride, data.vertexCount * stride,
                                       Ogre::HardwareBuffer::HBL_READ_ONLY);
    const auto* vertex = static_cast<const unsigned char*>(lock.pData);
    for (size_t j = 0; j < data.vertexCount; ++j, vertex += stride) {
        float xyz[3];
        // Copying through memcpy reads the floats whatever the alignment of the byte pointer.
        std::memcpy(xyz, vertex + position->getOffset(), sizeof xyz);
        // The order is scale, then rotate, then move. For example, (1, 0, 0) with scale 2, a
        // 90-degree turn about Y and position (0, 1, 0) gives (0, 1, -2).
        out[j] = placement.orientation * (placement.scale * Ogre::Vector3(xyz[0], xyz[1], xyz[2])) + placement.position;
    }
}

void CopyTriangles(const Ogre::IndexData& data, std::uint32_t base, std::uint32_t* out) {
    // The count rounds down to whole triangles: 10 indices give 9, and the last one is not read.
    const size_t triangleIndices = data.indexCount / 3 * 3;
    // Index data with fewer than three indices never locks its buffer.
    if (triangleIndices == 0) return;
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data.indexBuffer;
    const size_t width = buffer->getIndexSize();
    Ogre::HardwareBufferLockGuard lock(buffer, data.indexStart * width, triangleIndices * width,
                                       Ogre::HardwareBuffer::HBL_READ_ONLY);
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
        const auto* indices = static_cast<const std::uint32_t*>(lock.pData);
        // Adding the base turns indices local to a submesh into indices into the whole record's
        // vertices.
        for (size_t i = 0; i < triangleIndices; ++i) out[i] = indices[i] + base;
    } else {
        const auto* indices = static_cast<const std::uint16_t*>(lock.pData);
        for (size_t i = 0; i < triangleIndices; ++i) out[i] = indices[i] + base;
    }
}

}  // namespace

const Ogre::Vector3& GeometryRecord::Vertex(std::int32_t index) const {
    // The negative test comes before the cast, which would otherwise turn -1 into a huge size.
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
        throw platform::RuntimeError("vertex " + std::to_string(index) + " is not among the record's " +
                                     std::to_string(vertices.size()) + " vertices");
    }
    return vertices[index];
}

std::uint32_t GeometryRecord::TriangleIndex(std::int32_t triangle, std::int32_t corner) const {
    if (triangle < 0 || static_cast<std::uint32_t>(triangle) >= TriangleCount() || corner < 0 || corner > 2) {
        throw platform::RuntimeError("corner " + std::to_string(corner) + " of triangle " + std::to_string(triangle) +
                                     " is not in the record's " + std::to_string(TriangleCount()) + " triangles");
    }
    // Corners of one triangle sit side by side: triangle 4 corner 2 is entry 3 * 4 + 2 = 14.
    return indices[3 * static_cast<size_t>(triangle) + corner];
}

GeometryRecord ReadGeometry(const Ogre::Mesh& mesh, const Placement& placement) {
    Progress("Entered Geo Creation");
    Progress("About to calculate vertices/indices");
    // Sizing first lets the vectors be resized once, so the copies can write through raw pointers
    // into them.
    const Counts counts = CountOf(mesh);
    Progress("Finished calcing");
    GeometryRecord record;
    record.vertices.resize(counts.vertices);
    record.indices.resize(counts.indices);
    Progress("Finished adding space");
    Progress("Adding mesh data");

    // currentOffset is where this submesh's own vertices start and nextOffset is the running end.
    // sharedOffset is where the shared block landed, and indexPosition is the next free slot in
    // indices.
    size_t currentOffset = 0, nextOffset = 0, sharedOffset = 0, indexPosition = 0;
    bool sharedCopied = false;
    for (const Ogre::SubMesh* submesh : mesh.getSubMeshes()) {
        const Ogre::VertexData& data = submesh->useSharedVertices ? *mesh.sharedVertexData : *submesh->vertexData;
        if (!submesh->useSharedVertices || !sharedCopied) {
            if (submesh->useSharedVertices) {
                sharedOffset = currentOffset;
                sharedCopied = true;
            }
            CopyPositions(mesh, data, placement, record.vertices.data() + currentOffset);
            nextOffset += data.vertexCount;
        }
        // For example: A has 20 vertices of its own, at 0, base 0. B is the first sharer of 100
        // vertices, copied at 20, base 20. C also shares, so it copies nothing and gets base 20. D
        // has 30 of its own, at 120, base 120.
        const size_t base = submesh->useSharedVertices ? sharedOffset : currentOffset;
        CopyTriangles(*submesh->indexData, static_cast<std::uint32_t>(base), record.indices.data() + indexPosition);
        // The position moves on by the whole triangles just written, so leftover slots all collect
        // at the end of indices.
        indexPosition += submesh->indexData->indexCount / 3 * 3;
        currentOffset = nextOffset;
    }
    return record;
}

}  // namespace content
