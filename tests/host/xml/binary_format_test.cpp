// The binary form: exact byte layout, every byte value surviving a round trip, and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/xml/binary_format.h"
#include "host/xml/document.h"
#include "platform/runtime_error.h"
#include "temp_files.h"
#include "tree_helpers.h"

namespace {

using namespace xml;
using xml_test::Describe;
using xml_test::TempPath;

// Encodes the value as four bytes, least significant first, which is the order the binary records
// use. The cast to unsigned keeps the shifts defined for negative values, so Int32(1) gives 01 00
// 00 00 and Int32(-1) gives four 0xFF bytes.
std::string Int32(std::int32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
    return bytes;
}

// A string record is its byte length written by Int32, followed by the raw bytes. Str("root") is
// 04 00 00 00 then r, o, o, t, and Str("") is four zero bytes.
std::string Str(const std::string& text) { return Int32(static_cast<std::int32_t>(text.size())) + text; }

// The prefix that HasBinarySignature accepts. Records follow it directly, with no header between.
const std::string kSignature = "\xD8\xF1\xBC";

TEST(BinaryFormat, SavedBytesFollowTheRecordLayout) {
    xmlDocument document;
    const NodePtr root = document.Root();
    root->value = "v";
    root->Attribute("k")->value = "1";
    root->AddNode("a", AS_CHILD)->AddNode("b", AS_CHILD);
    const std::string path = TempPath("layout.bin");
    document.Save(path, FORMAT_BINARY);
    // Each node is written depth first: name, value, attribute count, each attribute's name and
    // value, child count, then its children. Nodes a and b have empty values and no attributes,
    // and b's zero child count ends the file.
    const std::string expected = kSignature + Str("root") + Str("v") + Int32(1) + Str("k") + Str("1") + Int32(1) +
                                 Str("a") + Str("") + Int32(0) + Int32(1) +  //
                                 Str("b") + Str("") + Int32(0) + Int32(0);
    EXPECT_EQ(xml_test::ReadFile(path), expected);
}

TEST(BinaryFormat, EveryByteValueSurvivesARoundTrip) {
    std::string allBytes;
    for (int code = 0; code <= 255; ++code) allBytes += static_cast<char>(code);
    xmlDocument saved;
    const NodePtr root = saved.Root();
    root->name = allBytes;
    root->value = allBytes + "!";
    root->AppendAttribute(allBytes, "first");
    root->AppendAttribute("second", allBytes);
    const NodePtr child = root->AddNode(allBytes, AS_CHILD);
    child->value = allBytes;
    child->AddNode("grandchild", AS_CHILD);
    root->AddNode("last", AS_CHILD);
    const std::string path = TempPath("bytes.bin");
    saved.Save(path, FORMAT_BINARY);

    // The target is filled first, so the comparison shows that Load replaces the old value and
    // child instead of merging with them.
    xmlDocument loaded;
    loaded.Root()->value = "left over";
    loaded.Root()->AddNode("stale", AS_CHILD);
    loaded.Load(path);
    EXPECT_EQ(Describe(*loaded.Root()), Describe(*saved.Root()));
}

TEST(BinaryFormat, DeepTreeRoundTrip) {
    constexpr int kDepth = 100000;
    xmlDocument saved;
    NodePtr node = saved.Root();
    for (int i = 1; i < kDepth; ++i) node = node->AddNode("n", AS_CHILD);
    node->value = "bottom";
    const std::string path = TempPath("deep.bin");
    saved.Save(path, FORMAT_BINARY);

    // The loop adds kDepth - 1 nodes below the root, so the count is kDepth. The bottom node sits
    // at level kDepth - 1 because the root is level 0.
    xmlDocument loaded = xmlDocument::Create(path);
    EXPECT_EQ(loaded.NodeCount(), kDepth);
    NodePtr deepest = loaded.Root();
    while (deepest->HasChildren()) deepest = deepest->FirstChild();
    EXPECT_EQ(deepest->value, "bottom");
    EXPECT_EQ(deepest->Level(), kDepth - 1);
}

struct DamagedCase {
    const char* label;
    std::string records;  // after the signature
    // The Describe text of the root after the failed load.
    std::string treeAfterError;
};

class DamagedBinary : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedBinary, RaisesAReadErrorAndKeepsWhatWasRead) {
    const std::string path = TempPath("damaged.bin");
    xml_test::WriteFile(path, kSignature + GetParam().records);
    xmlDocument document;
    try {
        document.Load(path);
        FAIL() << "loaded a damaged file";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Error reading from stream");
    }
    EXPECT_EQ(Describe(*document.Root()), GetParam().treeAfterError);
}

// Records reach the root as they are read. With no name record the root keeps its default name. A
// name that overruns its length, or a bad value length, leaves only what was read before it. A
// child count of 3 with one child record keeps the attribute and child a.
INSTANTIATE_TEST_SUITE_P(
    Load, DamagedBinary,
    ::testing::Values(DamagedCase{"SignatureOnly", "", "[0 root=]"},
                      DamagedCase{"NameCutShort", Int32(10) + "abc", "[0 root=]"},
                      DamagedCase{"NegativeLength", Str("doc") + Int32(-1), "[0 doc=]"},
                      DamagedCase{"LengthFarBeyondTheData", Str("doc") + Int32(0x7FFFFFFF) + "x", "[0 doc=]"},
                      DamagedCase{"MissingChildren",
                                  Str("doc") + Str("") + Int32(1) + Str("k") + Str("v") + Int32(3) + Str("a") +
                                      Str("") + Int32(0) + Int32(0),
                                  "[0 doc= @k=v[1 a=]]"}),
    [](const auto& test) { return std::string(test.param.label); });

// ReadBinary reads records with no signature in front. An attribute count of -5 and a child count
// of -1 add nothing and raise no error, unlike the negative string length in the damaged cases.
TEST(BinaryFormat, NegativeCountsReadAsNone) {
    const NodePtr root = xmlNode::Create("root");
    ReadBinary(Str("doc") + Str("v") + Int32(-5) + Int32(-1), *root);
    EXPECT_EQ(Describe(*root), "[0 doc=v]");
}

// All three signature bytes must be present and must match. Two bytes, or a different third byte,
// are rejected.
TEST(BinaryFormat, SignatureDecidesTheFormat) {
    EXPECT_TRUE(HasBinarySignature(kSignature));
    EXPECT_FALSE(HasBinarySignature("\xD8\xF1"));
    EXPECT_FALSE(HasBinarySignature("\xD8\xF1\xBD"));
}

}  // namespace
