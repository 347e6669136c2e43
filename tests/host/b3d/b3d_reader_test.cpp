// Reading B3D files into the model lists: accepted and rejected files, record layouts, and list lifetime.
#include "host/b3d/b3d_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "b3d_file_builder.h"
#include "host/b3d/model_lists.h"
#include "platform/runtime_error.h"

namespace b3d {
namespace {

using namespace b3d::testing;

// Writes the bytes to a temporary file, reads it and returns the message of the
// platform::RuntimeError raised, or "no error" when the read returns. Any other exception escapes
// and fails the test. The file is removed on both paths when `file` goes out of scope.
std::string ReadError(const std::string& bytes) {
    TempFile file("error.b3d", bytes);
    try {
        ReadB3DFile(file.Path(), false);
    } catch (const platform::RuntimeError& error) {
        return error.what();
    }
    return "no error";
}

// Wraps an empty chunk `depth` times, each level adding an 8-byte header. For example, depth 2
// gives "DEEP", size 8, "DEEP", size 0: 16 bytes with two chunks open at the innermost point.
// Depth 0 gives an empty string.
std::string Nested(int depth) {
    std::string chunk;
    for (int i = 0; i < depth; ++i) {
        chunk = Chunk("DEEP", chunk);
    }
    return chunk;
}

// A mesh with brush -1 whose VRTS has flags 0 and no texture coordinate sets, so each vertex is
// only its three position floats and this one vertex is 12 bytes.
std::string OneVertexMesh(float x) {
    return Chunk("MESH", Int(-1) + Chunk("VRTS", Ints({0, 0, 0}) + Reals({x, 0, 0})));
}

// `name` becomes the test's name suffix, and `error` is the exact text expected from what().
struct RejectedFile {
    const char* name;
    std::string bytes;
    const char* error;
};

class RejectedFileTest : public ::testing::TestWithParam<RejectedFile> {};

// The whole message is compared, so a file that reads without error fails with "no error".
TEST_P(RejectedFileTest, RaisesItsRuntimeError) {
    EXPECT_EQ(ReadError(GetParam().bytes), GetParam().error);
}

// In FileShorterThanItsChunk the header claims 40 bytes while only 12 follow it. In
// HundredOpenChunks, BB3D plus 99 DEEP chunks make 100 open at once. In FieldsOverrunTheirChunk,
// NODE holds only "n\0", so its ten reals would run into XTRA. A brush of 101 textures and a
// texture coordinate count of -1 are rejected by their own checks.
INSTANTIATE_TEST_SUITE_P(
    B3DReader, RejectedFileTest,
    ::testing::Values(
        RejectedFile{"OtherFirstTag", Chunk("BB3E", Int(1)), "Invalid B3D File"},
        RejectedFile{"Version100", B3DFile(100, ""), "Invalid B3D File Version"},
        RejectedFile{"Version250", B3DFile(250, ""), "Invalid B3D File Version"},
        RejectedFile{"EmptyFile", "", "Error reading from stream"},
        RejectedFile{"ShortHeader", "BB3D", "Error reading from stream"},
        RejectedFile{"FileShorterThanItsChunk", "BB3D" + Int(40) + Int(1) + Chunk("NODE", ""),
                     "Error reading from stream"},
        RejectedFile{"NegativeChunkSize", B3DFile(1, "NODE" + Int(-8)), "B3D chunk NODE has a negative size"},
        RejectedFile{"ChildEndsOutsideParent", B3DFile(1, "TEXS" + Int(100) + CString("a.png")),
                     "B3D chunk TEXS ends outside the chunk holding it"},
        RejectedFile{"FieldsOverrunTheirChunk", B3DFile(1, Chunk("NODE", CString("n")) + Chunk("XTRA", std::string(64, '\0'))),
                     "B3D chunk content runs past the end of its chunk"},
        RejectedFile{"RemainderIsNotChunks", B3DFile(1, Chunk("BONE", "xyz") + Chunk("XTRA", std::string(16, '\0'))),
                     "B3D chunk content runs past the end of its chunk"},
        RejectedFile{"HundredOpenChunks", B3DFile(1, Nested(99)), "B3D chunks nest more than 99 deep"},
        RejectedFile{"BrushWithTooManyTextures", B3DFile(1, Chunk("BRUS", Int(101))),
                     "B3D brushes name more than 100 textures each"},
        RejectedFile{"NegativeTextureCoordinateSets", B3DFile(1, Chunk("VRTS", Ints({0, -1, 2}))),
                     "B3D vertices have a negative texture coordinate layout"}),
    [](const ::testing::TestParamInfo<RejectedFile>& test) { return test.param.name; });

// The inner catch checks the text and rethrows, so EXPECT_THROW checks the exception's type as
// well as its message.
TEST(B3DReader, MissingFileCannotBeOpened) {
    EXPECT_THROW(
        {
            try {
                ReadB3DFile("/nonexistent/model.b3d", false);
            } catch (const platform::RuntimeError& error) {
                EXPECT_STREQ(error.what(), "Unable To Open B3D File");
                throw;
            }
        },
        platform::RuntimeError);
}

class AcceptedVersionTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(AcceptedVersionTest, ReadsTheFile) {
    // A node record is its name followed by ten reals: position, scale and rotation. Here that is
    // the origin, unit scale and a rotation of 1, 0, 0, 0.
    TempFile file("version.b3d", B3DFile(GetParam(), Chunk("NODE", CString("root") + Reals({0, 0, 0, 1, 1, 1, 1, 0, 0, 0}))));
    ReadB3DFile(file.Path(), false);
    // Model() gives the lists filled by the most recent ReadB3DFile, and the following assertions
    // read them from there.
    ASSERT_EQ(Model().nodes.size(), 1u);
    EXPECT_EQ(Model().nodes[0].name, "root");
}

// Versions below 100 are accepted, zero and negatives included, while 100 and 250 are rejected
// above.
INSTANTIATE_TEST_SUITE_P(B3DReader, AcceptedVersionTest, ::testing::Values(1, 0, 99, -150),
                         [](const ::testing::TestParamInfo<std::int32_t>& test) {
                             // Test names may hold only letters, digits and underscores, so -150
                             // is named "VersionMinus150".
                             return (test.param < 0 ? "VersionMinus" : "Version") + std::to_string(std::abs(test.param));
                         });

TEST(B3DReader, NinetyNineOpenChunksAreRead) {
    // BB3D plus 98 DEEP chunks reach the 99-deep limit exactly. The NODE that follows the nest is
    // a sibling inside BB3D, so it also shows that reading climbs back out of the nest.
    TempFile file("deep.b3d", B3DFile(1, Nested(98) + Chunk("NODE", CString("after") + Reals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))));
    ReadB3DFile(file.Path(), false);
    ASSERT_EQ(Model().nodes.size(), 1u);
    EXPECT_EQ(Model().nodes[0].name, "after");
}

TEST(B3DReader, VerticesWithNormalColourAndTextureCoordinatesAre48Bytes) {
    // Each vertex is position 3, normal 3, colour 4 and one set of 2 texture coordinates: 12
    // floats.
    const std::string vertices = Reals({1, 2, 3, 0, 1, 0, 0.5f, 0.25f, 0.125f, 1, 9, 9}) +
                                 Reals({4, 5, 6, 1, 0, 0, 1, 1, 1, 1, 9, 9}) +
                                 Reals({7, 8, 9, 0, 0, 1, 0, 0, 0, 0, 9, 9});
    // 3 vertices × 12 floats × 4 bytes = 144, which confirms the builder produced the layout the
    // header promises.
    ASSERT_EQ(vertices.size(), 144u);
    // The header is flags 3, then 1 texture coordinate set of 2 values. As the expectations show,
    // flags 3 brings in both the normal and the colour.
    TempFile file("vertices.b3d", B3DFile(1, Chunk("VRTS", Ints({3, 1, 2}) + vertices)));
    ReadB3DFile(file.Path(), false);

    const ModelLists& model = Model();
    EXPECT_EQ(model.vertexCount, 3);
    ASSERT_EQ(model.vertices.size(), 3u);
    const B3DVertex& first = model.vertices[0];
    EXPECT_EQ(first.x, 1);
    EXPECT_EQ(first.y, 2);
    EXPECT_EQ(first.z, 3);
    EXPECT_EQ(first.normalY, 1);
    EXPECT_EQ(first.red, 0.5f);
    EXPECT_EQ(first.green, 0.25f);
    EXPECT_EQ(first.blue, 0.125f);
    EXPECT_EQ(first.alpha, 1);
    EXPECT_EQ(model.vertices[1].x, 4);
    EXPECT_EQ(model.vertices[1].normalX, 1);
    EXPECT_EQ(model.vertices[2].z, 9);
    EXPECT_EQ(model.vertices[2].normalZ, 1);
}

TEST(B3DReader, FieldsAbsentFromARecordStayZero) {
    // The VRTS with flags 0 carries positions only. The KEYS with flags 2 is followed by frame 7
    // and three reals, which land in scale alone.
    TempFile file("sparse.b3d", B3DFile(1, Chunk("VRTS", Ints({0, 0, 0}) + Reals({1, 2, 3})) +
                                               Chunk("KEYS", Int(2) + Int(7) + Reals({2, 2, 2}))));
    ReadB3DFile(file.Path(), false);
    const ModelLists& model = Model();
    ASSERT_EQ(model.vertices.size(), 1u);
    EXPECT_EQ(model.vertices[0].normalX, 0);
    EXPECT_EQ(model.vertices[0].alpha, 0);
    ASSERT_EQ(model.keys.size(), 1u);
    EXPECT_EQ(model.keys[0].frame, 7);
    EXPECT_EQ(model.keys[0].positionX, 0);
    EXPECT_EQ(model.keys[0].scaleZ, 2);
    // A rotation absent from the record stays 0, not an identity quaternion.
    EXPECT_EQ(model.keys[0].rotationW, 0);
}

TEST(B3DReader, EveryListReceivesItsRecords) {
    // TEXS records are a name, flags and blend, then position, scale and rotation. The BRUS count
    // of 2 fixes how many texture ids follow each brush's name, five reals, blend and effects.
    // ANIM, KEYS, MESH and BONE sit inside NODE, so the child chunks of a node are read too.
    const std::string file = B3DFile(
        1, Chunk("TEXS", CString("wood.png") + Ints({1, 2}) + Reals({0.5f, 0.25f, 2, 3, 90}) + CString("stone.png") +
                             Ints({4, 5}) + Reals({0, 0, 1, 1, 0})) +
               Chunk("BRUS", Int(2) + CString("bark") + Reals({1, 0.5f, 0.25f, 1, 0.75f}) + Ints({1, 3, 0, 1})) +
               Chunk("NODE", CString("tree") + Reals({1, 2, 3, 4, 5, 6, 1, 0, 0, 0}) +
                                 Chunk("ANIM", Ints({0, 24}) + Reals({30})) +
                                 Chunk("KEYS", Int(7) + Int(5) + Reals({1, 2, 3, 4, 5, 6, 0.5f, 0.5f, 0.5f, 0.5f})) +
                                 Chunk("MESH", Int(0) + Chunk("VRTS", Ints({0, 0, 0}) + Reals({0, 0, 0, 1, 0, 0})) +
                                                   Chunk("TRIS", Int(0) + Ints({0, 1, 0}))) +
                                 Chunk("BONE", Int(1) + Reals({0.75f}))));
    TempFile path("lists.b3d", file);
    ReadB3DFile(path.Path(), false);
    const ModelLists& model = Model();

    ASSERT_EQ(model.textures.size(), 2u);
    EXPECT_EQ(model.textures[0].fileName, "wood.png");
    EXPECT_EQ(model.textures[0].flags, 1);
    EXPECT_EQ(model.textures[0].blend, 2);
    EXPECT_EQ(model.textures[0].positionY, 0.25f);
    EXPECT_EQ(model.textures[0].scaleY, 3);
    EXPECT_EQ(model.textures[0].rotation, 90);
    EXPECT_EQ(model.textures[1].fileName, "stone.png");

    ASSERT_EQ(model.brushes.size(), 1u);
    EXPECT_EQ(model.brushes[0].name, "bark");
    EXPECT_EQ(model.brushes[0].shininess, 0.75f);
    EXPECT_EQ(model.brushes[0].blend, 1);
    EXPECT_EQ(model.brushes[0].effects, 3);
    EXPECT_EQ(model.brushes[0].textureIds[0], 0);
    EXPECT_EQ(model.brushes[0].textureIds[1], 1);
    // Only two ids were given, so the third slot stays zero.
    EXPECT_EQ(model.brushes[0].textureIds[2], 0);

    ASSERT_EQ(model.nodes.size(), 1u);
    EXPECT_EQ(model.nodes[0].name, "tree");
    EXPECT_EQ(model.nodes[0].positionZ, 3);
    EXPECT_EQ(model.nodes[0].scaleX, 4);
    EXPECT_EQ(model.nodes[0].rotationW, 1);

    EXPECT_EQ(model.frameCount, 24);
    ASSERT_EQ(model.keys.size(), 1u);
    // KEYS flags 7 carries position, scale and rotation after the frame: ten reals.
    EXPECT_EQ(model.keyCount, 1);
    EXPECT_EQ(model.keys[0].frame, 5);
    EXPECT_EQ(model.keys[0].positionX, 1);
    EXPECT_EQ(model.keys[0].scaleX, 4);
    EXPECT_EQ(model.keys[0].rotationZ, 0.5f);

    ASSERT_EQ(model.vertices.size(), 2u);
    ASSERT_EQ(model.triangles.size(), 1u);
    EXPECT_EQ(model.triangleCount, 1);
    EXPECT_EQ(model.triangles[0].vertices, (std::array<std::int32_t, 3>{0, 1, 0}));

    ASSERT_EQ(model.boneWeights.size(), 1u);
    EXPECT_EQ(model.weightCount, 1);
    EXPECT_EQ(model.boneWeights[0].vertexId, 1);
    EXPECT_EQ(model.boneWeights[0].weight, 0.75f);
}

// Vertices from both meshes are appended to one list, while vertexCount and triangleCount hold the
// last chunk's counts (2 and 2). Each triangle keeps mesh-local indices plus the list index where
// its mesh's vertices begin: 0 for the first mesh and 1 for the second, after the first mesh's
// single vertex.
TEST(B3DReader, TwoMeshesShareOneVertexListAndTheLastCountAndTrianglesKnowWhereTheirMeshStarts) {
    const std::string firstTriangles = Chunk("TRIS", Int(0) + Ints({0, 0, 0}));
    const std::string firstMesh =
        Chunk("MESH", Int(-1) + Chunk("VRTS", Ints({0, 0, 0}) + Reals({1, 0, 0})) + firstTriangles);
    const std::string secondMesh = Chunk("MESH", Int(-1) + Chunk("VRTS", Ints({0, 0, 0}) + Reals({2, 0, 0, 3, 0, 0})) +
                                                     Chunk("TRIS", Int(0) + Ints({0, 1, 1, 1, 0, 0})));
    TempFile file("two_meshes.b3d", B3DFile(1, firstMesh + secondMesh));
    ReadB3DFile(file.Path(), false);
    const ModelLists& model = Model();
    ASSERT_EQ(model.vertices.size(), 3u);
    EXPECT_EQ(model.vertices[0].x, 1);
    EXPECT_EQ(model.vertices[1].x, 2);
    EXPECT_EQ(model.vertices[2].x, 3);
    EXPECT_EQ(model.vertexCount, 2);
    ASSERT_EQ(model.triangles.size(), 3u);
    EXPECT_EQ(model.triangleCount, 2);
    EXPECT_EQ(model.triangles[0].meshFirstVertex, 0);
    EXPECT_EQ(model.triangles[1].meshFirstVertex, 1);
    EXPECT_EQ(model.triangles[2].meshFirstVertex, 1);
    EXPECT_EQ(model.triangles[1].vertices, (std::array<std::int32_t, 3>{0, 1, 1}));
}

// Reading the second file clears the records and counts of the first, frameCount included, even
// though the second file has no mesh or ANIM.
TEST(B3DReader, ASecondReadEmptiesTheListsOfTheFirst) {
    TempFile first("first.b3d", B3DFile(1, OneVertexMesh(5) + Chunk("ANIM", Ints({0, 10}) + Reals({25}))));
    TempFile second("second.b3d", B3DFile(1, Chunk("TEXS", CString("only.png") + Ints({0, 0}) + Reals({0, 0, 1, 1, 0}))));
    ReadB3DFile(first.Path(), false);
    ASSERT_EQ(Model().vertices.size(), 1u);
    ReadB3DFile(second.Path(), false);
    const ModelLists& model = Model();
    EXPECT_TRUE(model.vertices.empty());
    EXPECT_EQ(model.vertexCount, 0);
    EXPECT_EQ(model.frameCount, 0);
    ASSERT_EQ(model.textures.size(), 1u);
    EXPECT_EQ(model.textures[0].fileName, "only.png");
}

TEST(B3DReader, ListsKeepWhatWasReadBeforeAnError) {
    // Cutting the last 4 bytes removes the final triangle index, so the read fails inside TRIS
    // after the mesh is complete.
    const std::string truncated = B3DFile(1, OneVertexMesh(8) + Chunk("TRIS", Int(0) + Ints({0, 0, 0})));
    TempFile file("truncated.b3d", truncated.substr(0, truncated.size() - 4));
    EXPECT_THROW(ReadB3DFile(file.Path(), false), platform::RuntimeError);
    // Nothing is rolled back, and the vertex read before the failure remains.
    ASSERT_EQ(Model().vertices.size(), 1u);
    EXPECT_EQ(Model().vertices[0].x, 8);
}

// Found by fuzzing: a chunk that claims far more records than the file holds once made the
// reader set aside memory for all of them before reading the first.
TEST(B3DReader, RecordsClaimedBeyondTheEndOfTheFileAreReadUntilItEnds) {
    // BB3D claims almost 2 GB and holds version 1, then KEYS claims 0x7FFFFF00 bytes. With flags
    // 0, a key is just its 4-byte frame, so the two ints 5 and 6 are two whole keys before the
    // stream ends.
    const std::string file = "BB3D" + Int(0x7FFFFFF0) + Int(1) + "KEYS" + Int(0x7FFFFF00) + Int(0) + Int(5) + Int(6);
    EXPECT_EQ(ReadError(file), "Error reading from stream");
    const ModelLists& model = Model();
    // The count comes from the claimed size, not from what was read: the size minus the 4-byte
    // flags, divided by 4 bytes a key.
    EXPECT_EQ(model.keyCount, (0x7FFFFF00 - 4) / 4);
    ASSERT_EQ(model.keys.size(), 2u);
    EXPECT_EQ(model.keys[1].frame, 6);
    // Memory is taken only for records that were really read.
    EXPECT_LT(model.keys.capacity(), 1000u);
}

TEST(B3DReader, ChunksInsideUnknownChunksAreRead) {
    // XTRA has no known tag, yet its content is still read as chunks, so the VRTS inside it is
    // found, and the NODE after it is read as well.
    TempFile file("unknown.b3d", B3DFile(1, Chunk("XTRA", Chunk("VRTS", Ints({0, 0, 0}) + Reals({6, 0, 0}))) +
                                                Chunk("NODE", CString("next") + Reals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))));
    ReadB3DFile(file.Path(), false);
    ASSERT_EQ(Model().vertices.size(), 1u);
    EXPECT_EQ(Model().vertices[0].x, 6);
    ASSERT_EQ(Model().nodes.size(), 1u);
}

}  // namespace
}  // namespace b3d
