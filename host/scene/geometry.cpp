// Geometry records through the binding slots.
#include "host/scene/geometry.h"

#include "host/binding/engine_binding.h"
#include "host/scene/node.h"

namespace host {

namespace {
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

Geometry Geometry::Build(const Node& node, const std::string& meshName) {
    // LiveHandle gives 0 for a freed node, so the build is refused rather than reading a destroyed
    // node.
    return Geometry(engine().BuildGeo(meshName.c_str(), node.LiveHandle()));
}

std::int32_t Geometry::VertexCount() const { return engine().GeoVerts(handle_); }
std::int32_t Geometry::TriangleCount() const { return engine().GeoTris(handle_); }
// The engine keeps one selected vertex for all geometries, and VertexX/Y/Z take no handle. Read
// them right after selecting, before any other geometry selects.
void Geometry::SelectVertex(std::int32_t index) const { engine().GeoVert(handle_, index); }
void Geometry::SelectTriangleVertex(std::int32_t triangle, std::int32_t corner) const {
    engine().GeoTriVert(handle_, triangle, corner);
}
std::int32_t Geometry::TriangleIndex(std::int32_t triangle, std::int32_t corner) const {
    // Returns the vertex index at `corner` of `triangle`, instead of selecting it as
    // SelectTriangleVertex does.
    return engine().GeoTriIndex(handle_, triangle, corner);
}
float Geometry::VertexX() const { return engine().VertexX(); }
float Geometry::VertexY() const { return engine().VertexY(); }
float Geometry::VertexZ() const { return engine().VertexZ(); }

}  // namespace host
