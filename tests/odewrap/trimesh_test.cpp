// Triangle meshes built from the caller's float arrays, which the library copies.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "ode_scene.h"

namespace {

using odewrap::testing::OdeScene;

// A 10 x 10 floor at height 0 facing up, in the packed layout: four floats a vertex.
std::array<float, 16> FloorVertices() {
    // Vertices 0 to 3 are (-5,0,-5), (5,0,-5), (5,0,5) and (-5,0,5); each fourth float is the 0
    // that fills a vertex out to four.
    return {-5, 0, -5, 0, 5, 0, -5, 0, 5, 0, 5, 0, -5, 0, 5, 0};
}
// Two triangles over the square: for (0,3,2), (v3-v0)x(v2-v0) = (0,0,10)x(10,0,10) = (0,100,0),
// which points up, and (0,2,1) gives the same normal.
const std::array<std::int32_t, 6> kFloorIndices = {0, 3, 2, 0, 2, 1};

TEST(OdeWrapTriMesh, AFloorStopsAFallingSphereAfterTheCallerReusedItsArrays) {
    OdeScene scene;
    std::array<float, 16> vertices = FloorVertices();
    std::array<std::int32_t, 6> indices = kFloorIndices;
    const OdeHandle data = odeGeomTriMeshDataCreate();
    odeGeomTriMeshDataBuildSimple(data, vertices.data(), 4, indices.data(), 6);
    const OdeHandle floor = odeCreateTriMesh(scene.space, data);
    ASSERT_NE(floor, 0u);
    EXPECT_EQ(odeGeomGetClass(floor), 8);
    // Both arrays are overwritten only after the data is built and the mesh made, so the floor can
    // hold the ball only if the library kept its own copy.
    vertices.fill(-100);  // the caller's next mesh
    indices.fill(0);

    // A ball of radius 0.5 dropped from height 2 above (1, 1), well inside the floor's ±5 square.
    const OdeHandle ball = scene.Body(odeCreateSphere(scene.space, 0.5f), 1, 2, 1);
    // 200 steps of 0.01 s give the ball 2 s to fall and settle.
    scene.Step(200);

    // At rest on the floor at y 0, the centre sits one radius up; a vertical speed near 0 shows
    // the ball stopped there rather than passing through.
    EXPECT_NEAR(odeBodyGetPositionY(ball), 0.5f, 0.05f);
    EXPECT_NEAR(odeBodyGetLinearVelY(ball), 0, 0.05f);
    odeGeomDestroy(floor);
    odeGeomTriMeshDataDestroy(data);
}

TEST(OdeWrapTriMesh, ReadsVerticesAndTrianglesAtTheirOwnStrides) {
    struct PaddedVertex {
        float x, y, z, normal[3];
    };
    struct PaddedTriangle {
        std::int32_t corners[3], material;
    };
    const PaddedVertex vertices[] = {{-5, 1, -5, {}}, {5, 1, -5, {}}, {5, 1, 5, {}}, {-5, 1, 5, {}}};
    const PaddedTriangle triangles[] = {{{0, 3, 2}, 7}, {{0, 2, 1}, 7}};
    OdeScene scene;
    const OdeHandle data = odeGeomTriMeshDataCreate();
    // Strides of 24 and 16 bytes step over each normal and each material. A reader stepping 12
    // bytes would take vertex 0's zero normal as vertex 1 and pull the box's low Y from 1 down to
    // 0.
    odeGeomTriMeshDataBuildSingle(data, vertices, sizeof(PaddedVertex), 4, triangles, 6, sizeof(PaddedTriangle));
    const OdeHandle floor = odeCreateTriMesh(scene.space, data);
    odeGeomGetAABBMin(floor);
    EXPECT_EQ(odeVectorX(), -5);
    EXPECT_EQ(odeVectorY(), 1);
    odeGeomGetAABBMax(floor);
    EXPECT_EQ(odeVectorZ(), 5);
    EXPECT_EQ(odeVectorY(), 1);
}

TEST(OdeWrapTriMesh, AnIndexOutsideTheVerticesLeavesTheDataEmpty) {
    OdeScene scene;
    const std::array<float, 16> vertices = FloorVertices();
    // The last index, 4, names a fifth vertex, but only four are given.
    const std::array<std::int32_t, 6> indices = {0, 3, 2, 0, 2, 4};
    const OdeHandle data = odeGeomTriMeshDataCreate();
    ::testing::internal::CaptureStderr();
    odeGeomTriMeshDataBuildSimple(data, vertices.data(), 4, indices.data(), 6);
    EXPECT_EQ(odeCreateTriMesh(scene.space, data), 0u);
    const std::string reports = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find("odeGeomTriMeshDataBuildSimple: index 4 outside 4 vertices"), std::string::npos);
    EXPECT_NE(reports.find("odeCreateTriMesh: the data holds no triangles"), std::string::npos);
    odeGeomTriMeshDataDestroy(data);
}

}  // namespace
