// Exports of the geometry builder and its vertex result.
#include "engine/content/geometry/geometry_builder.h"
#include "engine/content/geometry/geometry_record.h"
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "quillon.h"

using exports::GeometryOf;
using exports::Guarded;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// The record built from the mesh and the node is given out as a geometry handle, with no death
// listener attached.
EngineHandle BuildGeo(const char* meshName, EngineHandle node) {
    return Guarded(__func__, [=] {
        return exports::GiveOut(&content::BuildGeometryRecord(meshName, exports::NodeOf(node)));
    });
}

// The vertex count is narrowed to int32_t for the host.
int32_t GeoVerts(EngineHandle geometry) {
    return Guarded(__func__, [=] { return static_cast<int32_t>(GeometryOf(geometry).vertices.size()); });
}

int32_t GeoTris(EngineHandle geometry) {
    return Guarded(__func__, [=] { return static_cast<int32_t>(GeometryOf(geometry).TriangleCount()); });
}

// Writes one vertex into the shared vertex result that VertexX, VertexY and VertexZ then read, so
// call this first.
void GeoVert(EngineHandle geometry, int32_t vertex) {
    Guarded(__func__, [=] { content::WriteVertexResult(GeometryOf(geometry), vertex); });
}

// Writes the vertex at one corner of a triangle into the same shared result.
void GeoTriVert(EngineHandle geometry, int32_t triangle, int32_t corner) {
    Guarded(__func__, [=] { content::WriteTriangleCornerResult(GeometryOf(geometry), triangle, corner); });
}

// Answers the vertex index at a triangle's corner, which can be passed to GeoVert.
int32_t GeoTriIndex(EngineHandle geometry, int32_t triangle, int32_t corner) {
    return Guarded(__func__,
                   [=] { return static_cast<int32_t>(GeometryOf(geometry).TriangleIndex(triangle, corner)); });
}

// Unguarded reads of whatever GeoVert or GeoTriVert wrote last.
float VertexX(void) {
    return content::VertexResult().x;
}

float VertexY(void) {
    return content::VertexResult().y;
}

float VertexZ(void) {
    return content::VertexResult().z;
}

}  // namespace exported
