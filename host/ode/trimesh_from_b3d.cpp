// The B3D mesh builder and its process-wide vertex and index arrays.
#include "host/ode/trimesh_from_b3d.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "host/b3d/model_lists.h"
#include "host/ode/ode_binding.h"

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

// Sized by the reader's counts at first, which name only the last mesh of a file: the lists may
// hold more, so the arrays take whichever is larger, now and at every later call.
template <class Array>
void MakeRoom(Array& array, std::size_t needed) {
    if (array.size() < needed) array.resize(needed);
}

}  // namespace

OdeHandle CreateTriMeshFromB3D(OdeHandle space, float scaleX, float scaleY, float scaleZ) {
    const b3d::ModelLists& model = b3d::Model();
    MeshArrays& arrays = Arrays();
    MakeRoom(arrays.vertices, std::max<std::size_t>(model.vertices.size(), std::max(model.vertexCount, 0)));
    MakeRoom(arrays.indices, std::max<std::size_t>(model.triangles.size(), std::max(model.triangleCount, 0)));
    for (std::size_t k = 0; k < model.vertices.size(); ++k) {
        const b3d::B3DVertex& vertex = model.vertices[k];
        arrays.vertices[k] = {scaleX * vertex.x, scaleY * vertex.y, scaleZ * vertex.z, 0};
    }
    for (std::size_t k = 0; k < model.triangles.size(); ++k) arrays.indices[k] = model.triangles[k].vertices;

    binding::OdeFunctions& ode = binding::Ode();
    const OdeHandle data = ode.odeGeomTriMeshDataCreate();
    ode.odeGeomTriMeshDataBuildSimple(data, reinterpret_cast<const float*>(arrays.vertices.data()), model.vertexCount,
                                      reinterpret_cast<const std::int32_t*>(arrays.indices.data()),
                                      model.triangleCount * 3);
    return ode.odeCreateTriMesh(space, data);
}

}  // namespace host
