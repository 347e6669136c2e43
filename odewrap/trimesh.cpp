// Triangle-mesh data and meshes. The data keeps its own copy of the caller's arrays: ODE reads
// vertices and indices from where they were built for as long as the mesh lives, and callers
// (the host's B3D mesh builder among them) reuse their arrays for the next mesh.
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"

namespace odewrap {

struct TriMeshData {
    dTriMeshDataID id = dGeomTriMeshDataCreate();
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<dTriIndex> indices;
    std::vector<float> normals;   // x, y, z per triangle
    ~TriMeshData() { dGeomTriMeshDataDestroy(id); }
};

namespace {

// The data the host holds handles to; meshes hold theirs in their geom records.
std::unordered_map<OdeHandle, std::shared_ptr<TriMeshData>>& HeldData() {
    static auto& held = *new std::unordered_map<OdeHandle, std::shared_ptr<TriMeshData>>();  // never destroyed, as Handles()
    return held;
}

std::shared_ptr<TriMeshData>& DataOf(OdeHandle data) {
    Handles().Require(data, kMeshData);
    return HeldData().at(data);
}

float ReadFloat(const unsigned char* at) {
    float value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::int32_t ReadInt(const unsigned char* at) {
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Build(OdeHandle handle, const void* vertices, int32_t vertexStride, int32_t vertexCount, const void* indices,
           int32_t indexCount, int32_t triangleStride, const void* normals) {
    TriMeshData& data = *DataOf(handle);
    if (vertexCount < 0 || indexCount < 0 || indexCount % 3 != 0) {
        throw Refusal("bad counts: " + std::to_string(vertexCount) + " vertices, " + std::to_string(indexCount) + " indices");
    }
    if ((vertexCount > 0 && (vertices == nullptr || vertexStride < 12)) ||
        (indexCount > 0 && (indices == nullptr || triangleStride < 12))) {
        throw Refusal("missing array or stride too small for its records");
    }
    const auto* vertexBytes = static_cast<const unsigned char*>(vertices);
    std::vector<float> ownVertices(3 * static_cast<std::size_t>(vertexCount));
    for (std::size_t k = 0; k < ownVertices.size(); ++k) {
        ownVertices[k] = ReadFloat(vertexBytes + (k / 3) * vertexStride + (k % 3) * sizeof(float));
    }
    const auto* indexBytes = static_cast<const unsigned char*>(indices);
    std::vector<dTriIndex> ownIndices(static_cast<std::size_t>(indexCount));
    for (std::size_t k = 0; k < ownIndices.size(); ++k) {
        const std::int32_t index = ReadInt(indexBytes + (k / 3) * triangleStride + (k % 3) * sizeof(std::int32_t));
        // ODE would read outside the vertices.
        if (index < 0 || index >= vertexCount) {
            throw Refusal("index " + std::to_string(index) + " outside " + std::to_string(vertexCount) + " vertices");
        }
        ownIndices[k] = static_cast<dTriIndex>(index);
    }
    std::vector<float> ownNormals;
    if (normals != nullptr) {
        const auto* normal = static_cast<const float*>(normals);
        ownNormals.assign(normal, normal + indexCount);
    }
    dGeomTriMeshDataBuildSingle1(data.id, ownVertices.data(), 3 * sizeof(float), vertexCount, ownIndices.data(),
                                 indexCount, 3 * sizeof(dTriIndex), ownNormals.empty() ? nullptr : ownNormals.data());
    // Swapped in only now: a mesh built from the old arrays reads them until the line above.
    data.vertices.swap(ownVertices);
    data.indices.swap(ownIndices);
    data.normals.swap(ownNormals);
}

}  // namespace

void DestroyMeshData(OdeHandle data) {
    auto held = HeldData().find(data);
    if (held == HeldData().end()) return;
    Unregister(held->second.get());
    HeldData().erase(held);
}

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

OdeHandle odeGeomTriMeshDataCreate() {
    return GuardedOr(__func__, OdeHandle{0}, [] {
        auto data = std::make_shared<TriMeshData>();
        const OdeHandle handle = Registered(data.get(), kMeshData);
        HeldData()[handle] = std::move(data);
        return handle;
    });
}
void odeGeomTriMeshDataDestroy(OdeHandle data) {
    Guarded(__func__, [&] {
        DataOf(data);
        DestroyMeshData(data);
    });
}
void odeGeomTriMeshDataBuildSingle(OdeHandle data, const void* vertices, int32_t vertexStride, int32_t vertexCount,
                                   const void* indices, int32_t indexCount, int32_t triangleStride) {
    Guarded(__func__, [&] { Build(data, vertices, vertexStride, vertexCount, indices, indexCount, triangleStride, nullptr); });
}
void odeGeomTriMeshDataBuildSingle1(OdeHandle data, const void* vertices, int32_t vertexStride, int32_t vertexCount,
                                    const void* indices, int32_t indexCount, int32_t triangleStride, const void* normals) {
    Guarded(__func__, [&] { Build(data, vertices, vertexStride, vertexCount, indices, indexCount, triangleStride, normals); });
}
void odeGeomTriMeshDataBuildSimple(OdeHandle data, const float* vertices, int32_t vertexCount, const int32_t* indices,
                                   int32_t indexCount) {
    Guarded(__func__, [&] {
        Build(data, vertices, 4 * sizeof(float), vertexCount, indices, indexCount, 3 * sizeof(int32_t), nullptr);
    });
}
OdeHandle odeCreateTriMesh(OdeHandle space, OdeHandle data) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        const std::shared_ptr<TriMeshData>& mesh = DataOf(data);
        if (mesh->indices.empty()) throw Refusal("the data holds no triangles");
        const dGeomID geom = dCreateTriMesh(Optional<dSpaceID>(space), mesh->id, nullptr, nullptr, nullptr);
        const OdeHandle handle = AdoptGeom(geom);
        RecordOf(geom).meshData = mesh;
        return handle;
    });
}

}  // namespace exported
