// The dump of a B3D chunk tree: its lines, their indents and CR LF ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "b3d_file_builder.h"
#include "host/b3d/b3d_reader.h"
#include "host/b3d/dump_printer.h"
#include "host/b3d/model_lists.h"

namespace b3d {
namespace {

using namespace b3d::testing;

// Reads the file with the dump on and returns the printed lines, each checked to end in CR LF.
std::vector<std::string> DumpLines(const std::string& bytes) {
    TempFile file("dump.b3d", bytes);
    ::testing::internal::CaptureStdout();
    // A throwing reader must still end the stdout capture before the exception leaves, or the
    // capture would stay on.
    try {
        // The second argument turns the dump on.
        ReadB3DFile(file.Path(), true);
    } catch (...) {
        ::testing::internal::GetCapturedStdout();
        throw;
    }
    const std::string output = ::testing::internal::GetCapturedStdout();

    std::vector<std::string> lines;
    std::size_t start = 0;
    // The output is split at CR LF. A trailing piece without CR LF fails and ends the loop, and a
    // bare LF inside a line also fails. For example, "a\r\nb" yields "a" and then a failure on
    // "b".
    while (start < output.size()) {
        const std::size_t end = output.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "unterminated line: " << output.substr(start);
        if (end == std::string::npos) {
            break;
        }
        const std::string line = output.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "bare line feed in: " << line;
        lines.push_back(line);
        // Two bytes skip the CR LF.
        start = end + 2;
    }
    return lines;
}

TEST(B3DDump, NestedChunksIndentFourBlanksPerLevel) {
    const std::string vertices = Chunk("VRTS", Ints({0, 0, 0}) + Reals({0, 0, 0, 1, 0, 0, 0, 1, 0}));
    const std::string triangles = Chunk("TRIS", Int(0) + Ints({0, 1, 2}));
    // Each size counts the chunk's content, and a nested chunk adds its 8-byte header. TEXS is 10
    // + 8 + 20 = 38, MESH is 4 + 56 + 24 = 84, and NODE is 7 + 40 + 20 + 92 = 159.
    const std::string file =
        B3DFile(1, Chunk("TEXS", CString("grass.png") + Ints({1, 2}) + Reals({0, 0, 1, 1, 0})) +
                       Chunk("NODE", CString("ground") + Reals({0, 0, 0, 1, 1, 1, 1, 0, 0, 0}) +
                                         Chunk("ANIM", Ints({1, 60}) + Reals({30})) +
                                         Chunk("MESH", Int(7) + vertices + triangles)));

    const std::vector<std::string> expected = {
        "Chunk:TEXS (Size:38)",
        "    grass.png",
        "Chunk:NODE (Size:159)",
        "    Name:ground",
        "    Chunk:ANIM (Size:12)",
        "        1 60 30.0000000",
        "    Chunk:MESH (Size:84)",
        "        Brush:7",
        "        Chunk:VRTS (Size:48)",
        "            3 Vertices",
        "        Chunk:TRIS (Size:16)",
        "            1 Triangles",
    };
    EXPECT_EQ(DumpLines(file), expected);
}

TEST(B3DDump, BrushesAndBonesPrintTheirLines) {
    // BRUS is 4 + 5 + 20 + 8 = 37. BONE's 16 bytes make 2 weights of 8 bytes. KEYS holds 16 bytes
    // after its flags, which is one key of a frame plus 3 reals.
    const std::string file = B3DFile(1, Chunk("BRUS", Int(0) + CString("skin") + Reals({1, 1, 1, 1, 0}) + Ints({1, 0})) +
                                            Chunk("BONE", Int(0) + Reals({1}) + Int(1) + Reals({0.5f})) +
                                            Chunk("KEYS", Int(1) + Int(3) + Reals({0, 0, 0})));
    const std::vector<std::string> expected = {
        "Chunk:BRUS (Size:37)", "    skin",    "Chunk:BONE (Size:16)", "    2 Weights",
        "Chunk:KEYS (Size:20)", "    1 Keys",
    };
    EXPECT_EQ(DumpLines(file), expected);
}

// Content is the name with its NUL plus 28 bytes, so "b" gives 30.
std::string TextureChunk(const std::string& fileName) {
    return Chunk("TEXS", CString(fileName) + Ints({0, 0}) + Reals({0, 0, 1, 1, 0}));
}

struct IllegalRecords {
    const char* name;
    std::string chunk;
    std::vector<std::string> lines;
    // The pointer to member picks which ModelLists count this case checks.
    std::int32_t ModelLists::*count;
    std::int32_t expectedCount;
};

// Failure messages name the case; the default would dump the struct's bytes, pointers and all.
void PrintTo(const IllegalRecords& records, std::ostream* out) {
    *out << records.name;
}

class IllegalRecordsTest : public ::testing::TestWithParam<IllegalRecords> {};

// What follows the last whole record is still read as nested chunks, so each case ends with chunks.
TEST_P(IllegalRecordsTest, ReportsTheChunkAndReadsNoRecord) {
    const IllegalRecords& param = GetParam();
    EXPECT_EQ(DumpLines(B3DFile(1, param.chunk)), param.lines);
    const ModelLists& model = Model();
    EXPECT_EQ(model.*param.count, param.expectedCount);
    // An illegal count keeps no record in any of the four lists.
    EXPECT_TRUE(model.keys.empty() && model.vertices.empty() && model.triangles.empty() && model.boneWeights.empty());
}

// Whole records are counted and the rest is read as chunks. VRTS keeps 16 bytes after its three
// ints, which is one 12-byte vertex. TRIS keeps 8 bytes, short of one 12-byte triangle. BONE's 38
// bytes hold 4 weights of 8.
INSTANTIATE_TEST_SUITE_P(
    B3DDump, IllegalRecordsTest,
    ::testing::Values(
        // Keys with a rotation are 20 bytes: 50 bytes are two and a half keys.
        IllegalRecords{"Keys", Chunk("KEYS", Int(4) + TextureChunk("abcdefghijklm")),
                       {"Chunk:KEYS (Size:54)", "    2 Keys", "    ***** Illegal Number Of Keys *****",
                        "    Chunk:TEXS (Size:42)", "        abcdefghijklm"},
                       &ModelLists::keyCount, 2},
        IllegalRecords{"Vertices", Chunk("VRTS", Ints({0, 0, 0}) + Chunk("PAD ", "") + Chunk("PAD ", "")),
                       {"Chunk:VRTS (Size:28)", "    1 Vertices", "    ***** Illegal Number Of Vertices *****",
                        "    Chunk:PAD  (Size:0)", "    Chunk:PAD  (Size:0)"},
                       &ModelLists::vertexCount, 1},
        IllegalRecords{"Triangles", Chunk("TRIS", Int(0) + Chunk("PAD ", "")),
                       {"Chunk:TRIS (Size:12)", "    0 Triangles", "    ***** Illegal Number Of Triangles *****",
                        "    Chunk:PAD  (Size:0)"},
                       &ModelLists::triangleCount, 0},
        IllegalRecords{"BoneWeights", Chunk("BONE", TextureChunk("b")),
                       {"Chunk:BONE (Size:38)", "    4 Weights", "    ***** Illegal Number Of Bone Weights *****",
                        "    Chunk:TEXS (Size:30)", "        b"},
                       &ModelLists::weightCount, 4}),
    [](const ::testing::TestParamInfo<IllegalRecords>& test) { return test.param.name; });

TEST(B3DDump, NothingIsPrintedWhenTheDumpIsOff) {
    // Flags false turn the dump off; the file is still read.
    TempFile file("quiet.b3d", B3DFile(1, Chunk("NODE", CString("n") + Reals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))));
    ::testing::internal::CaptureStdout();
    ReadB3DFile(file.Path(), false);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

struct FrameRateText {
    const char* name;
    float rate;
    const char* text;
};

void PrintTo(const FrameRateText& rate, std::ostream* out) {
    *out << rate.rate;
}

class FrameRateTest : public ::testing::TestWithParam<FrameRateText> {};

TEST_P(FrameRateTest, KeepsNineDigitsAndTheDecimalPoint) {
    EXPECT_EQ(FormatFrameRate(GetParam().rate), GetParam().text);
}

// Nine significant digits, with the decimal point kept for whole numbers. 0.1f prints its float
// value, 0.100000001, and 1e10 switches to an exponent.
INSTANTIATE_TEST_SUITE_P(B3DDump, FrameRateTest,
                         ::testing::Values(FrameRateText{"Whole", 30, "30.0000000"},
                                           FrameRateText{"Zero", 0, "0.00000000"},
                                           FrameRateText{"NearestFloatToATenth", 0.1f, "0.100000001"},
                                           FrameRateText{"Negative", -2.5f, "-2.50000000"},
                                           FrameRateText{"TooLargeForNineDigits", 1e10f, "1.00000000e+10"}),
                         [](const ::testing::TestParamInfo<FrameRateText>& test) { return test.param.name; });

}  // namespace
}  // namespace b3d
