// Exports of the geometry builder and its vertex result.
#include <OgreSceneNode.h>

#include "engine/content/geometry/geometry_builder.h"
#include "engine/content/geometry/geometry_record.h"
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "quillon.h"

using exports::Guarded;
using exports::Require;

namespace {

const content::GeometryRecord& RecordOf(EngineHandle geometry) {
    return Require<const content::GeometryRecord>(geometry, "geometry record");
}

}  // namespace

EngineHandle BuildGeo(const char* meshName, EngineHandle node) {
    return Guarded("BuildGeo", [=] {
        return exports::HandleOf(&content::BuildGeometryRecord(meshName, Require<Ogre::SceneNode>(node, "node")));
    });
}

int32_t GeoVerts(EngineHandle geometry) {
    return Guarded("GeoVerts", [=] { return static_cast<int32_t>(RecordOf(geometry).vertices.size()); });
}

int32_t GeoTris(EngineHandle geometry) {
    return Guarded("GeoTris", [=] { return static_cast<int32_t>(RecordOf(geometry).TriangleCount()); });
}

void GeoVert(EngineHandle geometry, int32_t vertex) {
    Guarded("GeoVert", [=] { content::WriteVertexResult(RecordOf(geometry), vertex); });
}

void GeoTriVert(EngineHandle geometry, int32_t triangle, int32_t corner) {
    Guarded("GeoTriVert", [=] { content::WriteTriangleCornerResult(RecordOf(geometry), triangle, corner); });
}

int32_t GeoTriIndex(EngineHandle geometry, int32_t triangle, int32_t corner) {
    return Guarded("GeoTriIndex",
                   [=] { return static_cast<int32_t>(RecordOf(geometry).TriangleIndex(triangle, corner)); });
}

float VertexX(void) {
    return content::VertexResult().x;
}

float VertexY(void) {
    return content::VertexResult().y;
}

float VertexZ(void) {
    return content::VertexResult().z;
}
