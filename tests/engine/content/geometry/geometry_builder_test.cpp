// The geometry builder: vertex and index counts, shared and own vertex data, placement, both index widths.
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

using Vertices = std::vector<Ogre::Vector3>;
using Indices = std::vector<std::uint32_t>;

// Describes one submesh to build. wideIndices chooses 32-bit over 16-bit indices.
struct SubMeshLayout {
    Vertices ownVertices;  // empty: the submesh uses the mesh's shared vertices
    Indices indices;
    bool wideIndices = false;
};

// Vertex data whose position follows a normal, so that the builder must honour the element's offset.
Ogre::VertexData* MakeVertexData(const Vertices& positions) {
    // Each vertex takes 24 bytes: a normal of (0, 1, 0) at offset 0, then the position at offset
    // 12. A builder that read positions from offset 0 would return the normals.
    auto* data = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    declaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    std::vector<float> interleaved;
    for (const Ogre::Vector3& position : positions) {
        interleaved.insert(interleaved.end(), {0, 1, 0, position.x, position.y, position.z});
    }
    // The final true keeps a shadow copy, so BuildGeo can read back the vertices of this
    // write-only buffer.
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        24, positions.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    buffer->writeData(0, buffer->getSizeInBytes(), interleaved.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    data->vertexCount = positions.size();
    return data;
}

// Writes the indices at the chosen width. For 16-bit buffers, the values are first copied into a
// uint16_t vector, because the buffer expects two bytes per index; only the low 16 bits of each
// value survive.
void SetIndices(Ogre::IndexData& data, const Indices& indices, bool wide) {
    data.indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(),
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    if (wide) {
        data.indexBuffer->writeData(0, data.indexBuffer->getSizeInBytes(), indices.data());
    } else {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        data.indexBuffer->writeData(0, data.indexBuffer->getSizeInBytes(), narrow.data());
    }
    data.indexCount = indices.size();
}

// A mesh made in memory with readable buffers; BuildGeo finds it loaded and reuses it.
void MakeMesh(const std::string& name, const Vertices& shared, const std::vector<SubMeshLayout>& submeshes) {
    // Shared vertex data is made only when `shared` is not empty. Each submesh with no vertices of
    // its own is marked to use the shared data.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, "General");
    if (!shared.empty()) mesh->sharedVertexData = MakeVertexData(shared);
    for (const SubMeshLayout& layout : submeshes) {
        Ogre::SubMesh* submesh = mesh->createSubMesh();
        submesh->useSharedVertices = layout.ownVertices.empty();
        if (!submesh->useSharedVertices) submesh->vertexData = MakeVertexData(layout.ownVertices);
        SetIndices(*submesh->indexData, layout.indices, layout.wideIndices);
    }
    // Fixed bounds of plus or minus 100 on every axis cover all the test shapes.
    mesh->_setBounds(Ogre::AxisAlignedBox(-100, -100, -100, 100, 100, 100));
    mesh->load();
}

// The eight corners of a cube from -1 to 1. kCubeTriangles names its 12 triangles with 36 indices
// into this list.
const Vertices kCube = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                        {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const Indices kCubeTriangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                2, 3, 7, 2, 7, 6, 1, 2, 6, 1, 6, 5, 0, 4, 7, 0, 7, 3};
// kQuad has four vertices in the y = 0 plane. kHexagon has six, lying away from the quad.
const Vertices kQuad = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
const Vertices kHexagon = {{2, 0, 0}, {3, 0, 0}, {4, 0, 1}, {3, 0, 2}, {2, 0, 2}, {1, 0, 1}};

// Each test starts with a camera and a node named "Placement" whose handle BuildGeo takes. The
// helpers turn a record's triangles and vertices back into plain lists.
class GeometryBuilder : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_NE(StartWithCamera(), 0u);
        node_ = CreateSceneNode("Placement");
    }

    // GeoVert fills the single result that VertexX, VertexY and VertexZ read, so the three reads
    // must follow the query with no other query in between.
    Ogre::Vector3 VertexOf(EngineHandle record, int32_t index) {
        GeoVert(record, index);
        return {VertexX(), VertexY(), VertexZ()};
    }

    // Flattens the record's triangles three corners at a time, in the same layout as the index
    // lists given to MakeMesh.
    Indices IndicesOf(EngineHandle record) {
        Indices indices;
        for (int32_t t = 0; t < GeoTris(record); ++t) {
            for (int32_t c = 0; c < 3; ++c) indices.push_back(GeoTriIndex(record, t, c));
        }
        return indices;
    }

    Vertices VerticesOf(EngineHandle record) {
        Vertices vertices;
        for (int32_t i = 0; i < GeoVerts(record); ++i) vertices.push_back(VertexOf(record, i));
        return vertices;
    }

    std::string Log() const { return folder_.Read("Ogre.log"); }

    EngineHandle node_ = 0;
};

// Both submeshes use the cube's shared vertices, so the record holds 8 vertices, not 16. It holds
// 12 + 2 = 14 triangles, and the second submesh's indices keep their original values.
TEST_F(GeometryBuilder, SubmeshesSharingVertexDataReadThemOnce) {
    MakeMesh("shared.mesh", kCube, {{{}, kCubeTriangles}, {{}, {0, 1, 2, 2, 3, 0}}});
    EngineHandle record = BuildGeo("shared.mesh", node_);
    ASSERT_NE(record, 0u);
    EXPECT_EQ(GeoVerts(record), 8);
    EXPECT_EQ(GeoTris(record), 14);
    Indices expected = kCubeTriangles;
    expected.insert(expected.end(), {0, 1, 2, 2, 3, 0});
    EXPECT_EQ(IndicesOf(record), expected);
    EXPECT_EQ(VerticesOf(record), kCube);
}

// Own vertex data is appended in submesh order: the quad's 4, then the hexagon's 6, for 10 in all.
// The hexagon's indices are shifted by 4, so 0, 1, 2 become 4, 5, 6.
TEST_F(GeometryBuilder, OwnVertexDataFollowsOnAndItsIndicesAreOffset) {
    MakeMesh("own.mesh", {}, {{kQuad, {0, 1, 2, 2, 3, 0}}, {kHexagon, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}}});
    EngineHandle record = BuildGeo("own.mesh", node_);
    EXPECT_EQ(GeoVerts(record), 10);
    EXPECT_EQ(GeoTris(record), 6);
    EXPECT_EQ(IndicesOf(record), (Indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 4, 6, 7, 4, 7, 8, 4, 8, 9}));
    Vertices expected = kQuad;
    expected.insert(expected.end(), kHexagon.begin(), kHexagon.end());
    EXPECT_EQ(VerticesOf(record), expected);
}

// The first own submesh takes vertices 0 to 2. The shared quad is placed on its first use at 3 to
// 6, and its second user maps 2, 3, 0 to 5, 6, 3. The last submesh's quad takes 7 to 10, so its
// 32-bit 3, 2, 1 become 10, 9, 8, for 3 + 4 + 4 = 11 vertices.
TEST_F(GeometryBuilder, SharedVerticesSitWhereTheFirstSharingSubmeshMetThemAndBothIndexWidthsRead) {
    // own (3), shared (4, first use), shared again, own (4, 32-bit indices)
    MakeMesh("mixed.mesh", kQuad,
             {{{{5, 0, 0}, {6, 0, 0}, {5, 0, 1}}, {0, 1, 2}},
              {{}, {0, 1, 2}},
              {{}, {2, 3, 0}},
              {kQuad, {3, 2, 1}, true}});
    EngineHandle record = BuildGeo("mixed.mesh", node_);
    EXPECT_EQ(GeoVerts(record), 11);
    EXPECT_EQ(IndicesOf(record), (Indices{0, 1, 2, 3, 4, 5, 5, 6, 3, 10, 9, 8}));
    EXPECT_EQ(VertexOf(record, 3), kQuad[0]);
    EXPECT_EQ(VertexOf(record, 7), kQuad[0]);
}

// Mesh vertex (1, 0, 0) is expected at the node's position plus that vertex turned by the node's
// orientation. A 90-degree turn about Y sends it to (0, 0, -1). A scale of 2 leaves it at (1, 0,
// 0), and the parent's x of 100 is never added.
TEST_F(GeometryBuilder, TheNodePlacesTheVerticesByItsOwnPositionAndOrientationOnly) {
    MakeMesh("quad.mesh", kQuad, {{{}, {0, 1, 2, 2, 3, 0}}});
    struct Case {
        const char* name;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
        Ogre::Vector3 meshCorner1;  // where mesh vertex (1, 0, 0) ends up
    };
    const Case cases[] = {
        {"moved", {10, 0, 0}, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE, {11, 0, 0}},
        {"turned", Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
         Ogre::Vector3::UNIT_SCALE, {0, 0, -1}},
        {"turned and moved", {0, 5, 0}, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
         Ogre::Vector3::UNIT_SCALE, {0, 5, -1}},
        {"scaled", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, {2, 2, 2}, {1, 0, 0}},
    };
    // The parent's own placement is not used either.
    EngineHandle parent = CreateSceneNode("Parent");
    PositionNode(parent, 100, 0, 0);
    EngineHandle child = NodeAddChild(parent, "Child");
    // The same child node is re-placed for each case, and each case builds a fresh record.
    for (const Case& c : cases) {
        auto& node = testing_support::NodeNamed("Child");
        node.setPosition(c.position);
        node.setOrientation(c.orientation);
        node.setScale(c.scale);
        EngineHandle record = BuildGeo("quad.mesh", child);
        EXPECT_TRUE(VertexOf(record, 1).positionEquals(c.meshCorner1, 1e-5f)) << c.name << ": " << VertexOf(record, 1);
        // Mesh vertex 0 is the origin, so it should land exactly on the node's position.
        EXPECT_TRUE(VertexOf(record, 0).positionEquals(c.position, 1e-5f)) << c.name;
    }
}

// GeoTriVert fills the same vertex result as GeoVert. Each corner must equal the vertex whose
// number GeoTriIndex gives for that corner, including for the hexagon's reversed indices.
TEST_F(GeometryBuilder, ACornerReadsTheVertexItsIndexNames) {
    MakeMesh("corners.mesh", {}, {{kQuad, {0, 1, 2, 2, 3, 0}}, {kHexagon, {5, 4, 3, 2, 1, 0}}});
    EngineHandle record = BuildGeo("corners.mesh", node_);
    for (int32_t t = 0; t < GeoTris(record); ++t) {
        for (int32_t c = 0; c < 3; ++c) {
            GeoTriVert(record, t, c);
            const Ogre::Vector3 corner(VertexX(), VertexY(), VertexZ());
            EXPECT_EQ(corner, VertexOf(record, GeoTriIndex(record, t, c))) << "triangle " << t << " corner " << c;
        }
    }
}

// Meshes loaded from files must also be readable. box.mesh gives 24 vertices and 12 triangles
// within 0.5 of the origin in x and y; wide_indices.mesh gives 4 and 2 within 1.0. Every index
// must name an existing vertex.
TEST_F(GeometryBuilder, MeshFilesLoadWithReadableBuffersIncludingWideIndices) {
    struct Case {
        const char* mesh;
        int32_t vertices, triangles;
        float extent;
    };
    for (const Case& c : {Case{"box.mesh", 24, 12, 0.5f}, Case{"wide_indices.mesh", 4, 2, 1.0f}}) {
        EngineHandle record = BuildGeo(c.mesh, node_);
        ASSERT_NE(record, 0u) << c.mesh;
        EXPECT_EQ(GeoVerts(record), c.vertices) << c.mesh;
        EXPECT_EQ(GeoTris(record), c.triangles) << c.mesh;
        for (const Ogre::Vector3& vertex : VerticesOf(record)) {
            EXPECT_LE(std::abs(vertex.x), c.extent) << c.mesh;
            EXPECT_LE(std::abs(vertex.y), c.extent) << c.mesh;
        }
        for (std::uint32_t index : IndicesOf(record)) EXPECT_LT(index, static_cast<std::uint32_t>(c.vertices)) << c.mesh;
    }
}

// The builder's progress messages go to standard output with no separators or line breaks between
// them.
TEST_F(GeometryBuilder, ProgressRunsTogetherOnStandardOutput) {
    MakeMesh("progress.mesh", kQuad, {{{}, {0, 1, 2}}});
    testing::internal::CaptureStdout();
    BuildGeo("progress.mesh", node_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Entered Geo CreationAbout to calculate vertices/indicesFinished calcingFinished adding spaceAdding mesh data");
}

// The vertex result reads zero before any query. GeoVert 2 sets it to kQuad[2]. A vertex number
// equal to the count, a triangle past the end, corner 3 and corner -1 each leave it unchanged and
// are logged, and the bad GeoTriIndex returns 0.
TEST_F(GeometryBuilder, TheVertexResultStartsAtZeroAndKeepsItsValueThroughBadQueries) {
    EXPECT_EQ(Ogre::Vector3(VertexX(), VertexY(), VertexZ()), Ogre::Vector3::ZERO);
    MakeMesh("kept.mesh", kQuad, {{{}, {0, 1, 2}}});
    EngineHandle record = BuildGeo("kept.mesh", node_);
    GeoVert(record, 2);
    GeoVert(record, 4);
    GeoTriVert(record, 1, 0);
    GeoTriVert(record, 0, 3);
    EXPECT_EQ(GeoTriIndex(record, 0, -1), 0);
    EXPECT_EQ(Ogre::Vector3(VertexX(), VertexY(), VertexZ()), kQuad[2]);
    EXPECT_NE(Log().find("vertex 4 is not among the record's 4 vertices"), std::string::npos);
    EXPECT_NE(Log().find("corner 0 of triangle 1 is not in the record's 1 triangles"), std::string::npos);
}

// A mesh that cannot be found gives record 0 and a log line naming both BuildGeo and the file.
TEST_F(GeometryBuilder, AMeshThatCannotBeFoundGivesNoRecord) {
    EXPECT_EQ(BuildGeo("no_such_model.mesh", node_), 0u);
    EXPECT_NE(Log().find("BuildGeo"), std::string::npos);
    EXPECT_NE(Log().find("no_such_model.mesh"), std::string::npos);
}

}  // namespace
