// The B3D mesh builder and its process-wide vertex and index arrays.
#include "host/ode/trimesh_from_b3d.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/b3d/model_lists.h"
#include "host/ode/ode_binding.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

// The wrapper reads the arrays as 16-byte vertices and 12-byte triangles.
static_assert(sizeof(std::array<float, 4>) == 16 && sizeof(std::array<std::int32_t, 3>) == 12);

struct MeshArrays {
    std::vector<std::array<float, 4>> vertices;  // x, y, z and an unused fourth value
    std::vector<std::array<std::int32_t, 3>> indices;
};

MeshArrays& Arrays() {
    static MeshArrays arrays;
    return arrays;
}

// The arrays only grow, so that a smaller model after a larger one reuses them.
template <class Array>
void MakeRoom(Array& array, std::size_t needed) {
    if (array.size() < needed) array.resize(needed);
}

// The triangle's corners as numbers in the whole model's vertex list. A corner outside the list would
// have the wrapper read memory past the vertex array, so such a model is refused.
std::array<std::int32_t, 3> ModelIndices(const b3d::B3DTriangle& triangle, std::size_t triangleNumber,
                                         std::size_t vertexCount) {
    std::array<std::int32_t, 3> indices{};
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::int64_t index = std::int64_t{triangle.meshFirstVertex} + triangle.vertices[corner];
        if (triangle.vertices[corner] < 0 || index >= static_cast<std::int64_t>(vertexCount)) {
            throw platform::RuntimeError("B3D triangle " + std::to_string(triangleNumber) + " names vertex " +
                                         std::to_string(triangle.vertices[corner]) + " of a mesh starting at vertex " +
                                         std::to_string(triangle.meshFirstVertex) + ", but the model has " +
                                         std::to_string(vertexCount) + " vertices");
        }
        indices[corner] = static_cast<std::int32_t>(index);
    }
    return indices;
}

}  // namespace

OdeHandle CreateTriMeshFromB3D(OdeHandle space, float scaleX, float scaleY, float scaleZ) {
    const b3d::ModelLists& model = b3d::Model();
    MeshArrays& arrays = Arrays();
    MakeRoom(arrays.vertices, model.vertices.size());
    MakeRoom(arrays.indices, model.triangles.size());
    for (std::size_t k = 0; k < model.triangles.size(); ++k)
        arrays.indices[k] = ModelIndices(model.triangles[k], k, model.vertices.size());
    for (std::size_t k = 0; k < model.vertices.size(); ++k) {
        const b3d::B3DVertex& vertex = model.vertices[k];
        arrays.vertices[k] = {scaleX * vertex.x, scaleY * vertex.y, scaleZ * vertex.z, 0};
    }

    binding::OdeFunctions& ode = binding::Ode();
    const OdeHandle data = ode.odeGeomTriMeshDataCreate();
    ode.odeGeomTriMeshDataBuildSimple(data, reinterpret_cast<const float*>(arrays.vertices.data()),
                                      static_cast<std::int32_t>(model.vertices.size()),
                                      reinterpret_cast<const std::int32_t*>(arrays.indices.data()),
                                      static_cast<std::int32_t>(3 * model.triangles.size()));
    return ode.odeCreateTriMesh(space, data);
}

}  // namespace host
