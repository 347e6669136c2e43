// libFuzzer target: any byte string read as a B3D model and built into a collision mesh. The mesh data
// handed to the ODE wrapper must lie wholly inside its arrays, as the wrapper reads every vertex and index.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/b3d/b3d_reader.h"
#include "host/ode/ode_binding.h"
#include "host/ode/trimesh_from_b3d.h"
#include "platform/runtime_error.h"

namespace {

// Reads the arrays the way the wrapper's mesh building does, so that AddressSanitizer sees any read past them.
void ReadLikeTheWrapper(OdeHandle, const float* vertices, std::int32_t vertexCount, const std::int32_t* indices,
                        std::int32_t indexCount) {
    if (vertexCount < 0 || indexCount < 0 || indexCount % 3 != 0) std::abort();
    volatile float sum = 0;
    for (std::int32_t k = 0; k < 4 * vertexCount; ++k) sum = sum + vertices[k];
    for (std::int32_t k = 0; k < indexCount; ++k) {
        if (indices[k] < 0 || indices[k] >= vertexCount) std::abort();
        sum = sum + vertices[4 * indices[k]];
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    binding::OdeFunctions& ode = binding::Ode();
    ode.odeGeomTriMeshDataCreate = [] { return OdeHandle{1}; };
    ode.odeGeomTriMeshDataBuildSimple = ReadLikeTheWrapper;
    ode.odeCreateTriMesh = [](OdeHandle, OdeHandle) { return OdeHandle{2}; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        b3d::ReadB3DStream(stream, false);
    } catch (const platform::RuntimeError&) {
        // What was read before the error is in the lists, and a host may still build a mesh from it.
    }
    try {
        host::CreateTriMeshFromB3D(7, 1, 2, 3);
    } catch (const platform::RuntimeError&) {
        // Refusing triangles outside the model is the builder's correct answer.
    }
    return 0;
}
