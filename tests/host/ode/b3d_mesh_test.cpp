// The B3D mesh builder against recording fakes: array bytes, counts, and arrays that grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "b3d/b3d_file_builder.h"
#include "fake_wrapper.h"
#include "host/b3d/b3d_reader.h"
#include "host/b3d/model_lists.h"
#include "host/ode/trimesh_from_b3d.h"
#include "platform/runtime_error.h"

namespace {

using namespace b3d::testing;
using ode_testing::Calls;
using ode_testing::Log;

// What the fake build saw: the arrays' bytes, read as far as the test says they must reach.
struct SeenBuild {
    std::vector<float> vertices;  // four floats a vertex
    std::vector<std::int32_t> indices;
    // The address of the vertex array the build received, kept so a test can check that later
    // builds hand over the same array.
    const float* vertexArray = nullptr;
};

// The fake slots take lambdas without captures, so what they see is kept in this function-local
// static, which SetUp clears.
SeenBuild& Seen() {
    static SeenBuild seen;
    return seen;
}

// When set above the vertex count, the fake copies this many vertex slots instead, reading further
// into the array; SetUp puts it back to 0.
std::size_t& SlotsToRead() {
    static std::size_t slots = 0;
    return slots;
}

// Builds one MESH chunk from flat x, y, z floats and triangle corner indices. The TRIS chunk is
// left out when there are no corners, giving a mesh of vertices only.
std::string Mesh(const std::vector<float>& xyz, const std::vector<std::int32_t>& corners) {
    std::string vertices;
    for (float value : xyz) vertices += Reals({value});
    std::string triangles;
    for (std::int32_t corner : corners) triangles += Int(corner);
    return Chunk("MESH", Int(-1) + Chunk("VRTS", Ints({0, 0, 0}) + vertices) +
                             (corners.empty() ? "" : Chunk("TRIS", Int(0) + triangles)));
}

// Writes the meshes as a temporary B3D file and reads it, which sets the model that the next
// CreateTriMeshFromB3D builds from.
void Read(const std::string& name, const std::string& meshes) {
    TempFile file(name, B3DFile(1, meshes));
    b3d::ReadB3DFile(file.Path(), false);
}

class B3DMeshBuilder : public ode_testing::FakeWrapperTest {
protected:
    void SetUp() override {
        FakeWrapperTest::SetUp();
        Seen() = {};
        // The data handle 40 and trimesh handle 41 differ, so the log shows which handle each
        // later call receives.
        ode.odeGeomTriMeshDataCreate = [] { return Log("odeGeomTriMeshDataCreate"), OdeHandle{40}; };
        ode.odeGeomTriMeshDataBuildSimple = [](OdeHandle data, const float* vertices, int32_t vertexCount,
                                               const int32_t* indices, int32_t indexCount) {
            Log("odeGeomTriMeshDataBuildSimple", data, vertexCount, indexCount);
            // Each vertex slot is four floats, so the copy covers 4 × max(vertexCount,
            // SlotsToRead()) floats.
            const std::size_t vertexSlots = std::max<std::size_t>(vertexCount, SlotsToRead());
            Seen().vertices.assign(vertices, vertices + 4 * vertexSlots);
            Seen().indices.assign(indices, indices + indexCount);
            Seen().vertexArray = vertices;
        };
        ode.odeCreateTriMesh = [](OdeHandle space, OdeHandle data) {
            return Log("odeCreateTriMesh", space, data), OdeHandle{41};
        };
        SlotsToRead() = 0;
    }
};

TEST_F(B3DMeshBuilder, FourVerticesAndTwoTrianglesFill64And24BytesAndPassCounts4And6) {
    Read("square.b3d", Mesh({0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1}, {0, 3, 2, 0, 2, 1}));

    // The first argument is the space, passed on to odeCreateTriMesh; the other three scale x, y
    // and z. For example, vertex (1, 0, 1) becomes (2, 0, -1), the third group of four in scaled.
    EXPECT_EQ(host::CreateTriMeshFromB3D(3, 2, 1, -1), 41u);

    EXPECT_EQ(Calls(), "odeGeomTriMeshDataCreate;odeGeomTriMeshDataBuildSimple 40 4 6;odeCreateTriMesh 3 40;");
    const std::vector<float> scaled = {0, 0, -0, 0, 2, 0, -0, 0, 2, 0, -1, 0, 0, 0, -1, 0};
    // 4 vertices × 4 floats × 4 bytes give 64 bytes, and 6 indices × 4 bytes give 24.
    ASSERT_EQ(Seen().vertices.size() * sizeof(float), 64u);
    for (std::size_t k = 0; k < scaled.size(); ++k) {
        if (k % 4 == 3) continue;  // the unused fourth value
        EXPECT_EQ(Seen().vertices[k], scaled[k]) << "float " << k;
    }
    ASSERT_EQ(Seen().indices.size() * sizeof(std::int32_t), 24u);
    EXPECT_EQ(Seen().indices, (std::vector<std::int32_t>{0, 3, 2, 0, 2, 1}));
}

// The triangle built first must leave nothing in the next build: the counts are 7 and 9, the two
// meshes' own.
TEST_F(B3DMeshBuilder, AModelOfTwoMeshesBecomesOneMeshOfBothWithTheSecondMeshsIndicesOffset) {
    Read("triangle.b3d", Mesh({0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2}));
    host::CreateTriMeshFromB3D(3, 1, 1, 1);

    // The second mesh numbers its vertices from 0 again; in the model they are 4 to 6.
    Read("two_meshes.b3d", Mesh({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {0, 1, 2, 1, 2, 3}) +
                               Mesh({5, 5, 5, 6, 6, 6, 7, 7, 7}, {0, 1, 2}));
    Calls().clear();
    host::CreateTriMeshFromB3D(3, 1, 1, 1);

    EXPECT_EQ(Calls(), "odeGeomTriMeshDataCreate;odeGeomTriMeshDataBuildSimple 40 7 9;odeCreateTriMesh 3 40;");
    ASSERT_EQ(Seen().vertices.size(), 7u * 4);
    // Float 1 of each slot is the y value, which runs 1 to 7 across both meshes in file order;
    // scale 1 keeps it as written.
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(Seen().vertices[4 * k + 1], static_cast<float>(k + 1)) << k;
    EXPECT_EQ(Seen().indices, (std::vector<std::int32_t>{0, 1, 2, 1, 2, 3, 4, 5, 6}));
}

// A corner outside the model would have the wrapper read past the vertex array; inside the model but
// past its own mesh it is a strange model, not an unsafe one, and is built as it stands.
struct CornerCase {
    const char* name;
    std::vector<std::int32_t> firstMeshCorners;
    std::vector<std::int32_t> secondMeshCorners;
    bool refused;
};

// The case's name stands for it in the test's name; its corners' bytes would differ from run to run.
void PrintTo(const CornerCase& corners, std::ostream* out) { *out << corners.name; }

class B3DMeshCorners : public B3DMeshBuilder, public ::testing::WithParamInterface<CornerCase> {};

// Each mesh has two vertices, so the model holds four, and the second mesh's corners move up by 2.
// Its {0, 1, 2} becomes 2, 3, 4, one past the last vertex, while a first-mesh corner of 3 is the
// second mesh's last vertex and is kept. The largest int32 corner plus that offset of 2 does not
// fit in an int32, and it must still be refused.
TEST_P(B3DMeshCorners, AreRefusedExactlyWhenTheyLeaveTheModel) {
    Read("corners.b3d", Mesh({1, 1, 1, 2, 2, 2}, GetParam().firstMeshCorners) +
                            Mesh({3, 3, 3, 4, 4, 4}, GetParam().secondMeshCorners));
    if (GetParam().refused) {
        EXPECT_THROW(host::CreateTriMeshFromB3D(3, 1, 1, 1), platform::RuntimeError);
        // A refused model throws before odeGeomTriMeshDataCreate, so the log stays empty.
        EXPECT_EQ(Calls(), "");
    } else {
        host::CreateTriMeshFromB3D(3, 1, 1, 1);
        EXPECT_EQ(Calls(), "odeGeomTriMeshDataCreate;odeGeomTriMeshDataBuildSimple 40 4 6;odeCreateTriMesh 3 40;");
    }
}

INSTANTIATE_TEST_SUITE_P(
    B3DMeshBuilder, B3DMeshCorners,
    ::testing::Values(CornerCase{"LastVertexOfTheModel", {0, 1, 1}, {0, 1, 1}, false},
                      CornerCase{"FirstMeshReachingIntoTheSecond", {0, 1, 3}, {0, 1, 1}, false},
                      CornerCase{"SecondMeshOnePastTheModel", {0, 1, 1}, {0, 1, 2}, true},
                      CornerCase{"FirstMeshPastTheModel", {0, 1, 4}, {0, 1, 1}, true},
                      CornerCase{"Negative", {0, 1, 1}, {0, -1, 1}, true},
                      CornerCase{"FarPastTheModel", {0, 1, 1}, {0, 1, 2147483647}, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The second model is smaller than the first, and its build receives the same vertex array
// address.
TEST_F(B3DMeshBuilder, LaterCallsReuseTheSameArrays) {
    Read("square.b3d", Mesh({0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1}, {0, 3, 2, 0, 2, 1}));
    host::CreateTriMeshFromB3D(3, 1, 1, 1);
    const float* first = Seen().vertexArray;
    Read("square_again.b3d", Mesh({0, 0, 0, 1, 0, 0, 1, 0, 1}, {0, 1, 2}));
    host::CreateTriMeshFromB3D(3, 1, 1, 1);
    EXPECT_EQ(Seen().vertexArray, first);
}

}  // namespace
