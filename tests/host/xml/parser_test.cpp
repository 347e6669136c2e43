// Reading the text form: tokens, attributes, text joining, entities and the dialect's line-end rule.
#include <gtest/gtest.h>

#include <string>

#include "host/xml/document.h"
#include "host/xml/parser.h"
#include "platform/runtime_error.h"
#include "temp_files.h"
#include "tree_helpers.h"

namespace {

using namespace xml;
using xml_test::Describe;

// Parses into a fresh node named "root". The cases show that the first top-level element's name,
// value and attributes land on this node itself, at level 0, rather than under it.
NodePtr Parsed(const std::string& text) {
    NodePtr root = xmlNode::Create("root");
    ParseText(text, *root);
    return root;
}

// One row of the table: label becomes the test's name, and tree is the expected Describe output.
struct ParseCase {
    const char* label;
    std::string text;
    std::string tree;  // as Describe writes it
};

class ParsesTo : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsesTo, Tree) { EXPECT_EQ(Describe(*Parsed(GetParam().text)), GetParam().tree); }

// In "TextAroundAChildIsJoinedBySpace" the pieces "one " and " two" are joined with one added
// space, which gives "one  two" with two spaces. In the LF-only case "\n  " and "\n" likewise
// become "\n   \n", while with CR LF line ends that whitespace is dropped.
INSTANTIATE_TEST_SUITE_P(
    TextForm, ParsesTo,
    ::testing::Values(
        ParseCase{"CrLfIndentationIsSkipped", "<?xml version=\"1.0\"?>\r\n<doc>\r\n  <a>hi</a>\r\n</doc>\r\n",
                  "[0 doc=[1 a=hi]]"},
        ParseCase{"LfOnlyLineEndsStayInValues", "<doc>\n  <a>\n    hi\n  </a>\n</doc>\n",
                  "[0 doc=\n   \n[1 a=\n    hi\n  ]]"},
        ParseCase{"TextAroundAChildIsJoinedBySpace", "<a>one <b/> two</a>", "[0 a=one  two[1 b=]]"},
        ParseCase{"EqualsAndSlashRunsJoinText", "<a>x=y/z//w</a>", "[0 a=x=y/z//w]"},
        ParseCase{"AttributesInOrderWithDuplicates", "<a k=\"1\" j=\"2\" k=\"3\"/>", "[0 a= @k=1 @j=2 @k=3]"},
        ParseCase{"SpacesBeforeEqualsBelongToTheName", "<a k =  \"1\"/>", "[0 a= @k =1]"},
        ParseCase{"QuotedTextInContentIsIgnored", "<a>x<b/>\"q\" y</a>", "[0 a=x y[1 b=]]"},
        ParseCase{"QuoteInsideTextIsText", "<a>say \"hi\"</a>", "[0 a=say \"hi\"]"},
        ParseCase{"DeclarationsAndDashTagsAreSkipped", "<?pi x?><-note-><a>v</a>", "[0 a=v]"},
        ParseCase{"TextAtDocumentLevelIsIgnored", "stray<a>v</a>tail", "[0 a=v]"},
        ParseCase{"SecondTopLevelElementMergesIntoRoot", "<a x=\"1\"><c/></a><b y=\"2\">t</b>",
                  "[0 b=t @x=1 @y=2[1 c=]]"},
        ParseCase{"EntitiesDecodedInTextAndValues", "<a v=\"&lt;&quot;&#65;&bogus;\">&amp;&gt;&apos;&#9;&#;</a>",
                  "[0 a=&>'\t&#; @v=<\"A&bogus;]"},
        ParseCase{"CharacterCodesKeepTheirLowByte", "<a>&#321;</a>", "[0 a=A]"},
        ParseCase{"EmptyInputLeavesRootAsItWas", "", "[0 root=]"}),
    [](const auto& test) { return std::string(test.param.label); });

// The throw leaves the nodes built so far in place: b keeps k=1 and also the unvalued j, which
// holds an empty value.
TEST(Parser, ParseErrorKeepsWhatWasBuilt) {
    const NodePtr root = xmlNode::Create("root");
    EXPECT_THROW(ParseText("<a><b k=\"1\" j></b></a>", *root), platform::RuntimeError);
    EXPECT_EQ(Describe(*root), "[0 a=[1 b= @k=1 @j=]]");
}

// With 200000 nested elements, this passes only if parsing depth does not grow the call stack.
// NodeCount equals kDepth because the outermost <n> takes over the root, so the deepest node sits
// at level kDepth - 1.
TEST(Parser, DeepNestingNeedsNoDeepCallStack) {
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<n>";
    for (int i = 0; i < kDepth; ++i) text += "</n>";
    xmlDocument document;
    ParseText(text, *document.Root());
    EXPECT_EQ(document.NodeCount(), kDepth);
    NodePtr deepest = document.Root();
    while (deepest->HasChildren()) deepest = deepest->FirstChild();
    EXPECT_EQ(deepest->Level(), kDepth - 1);
}

// One value holds markup, both quote kinds, control bytes, CR LF, DEL and a high byte. It is saved
// as an attribute, as a parent's value and as a leaf's value, and each must load back byte for
// byte.
TEST(Parser, EntityRoundTripThroughAFile) {
    const std::string tricky = std::string("a & b \"q\" 'p' <t> \x01\t\r\n\x7f\xe9 =/x");
    xmlDocument saved;
    const NodePtr root = saved.Root();
    root->Attribute("attr")->value = tricky;
    const NodePtr parent = root->AddNode("parent", AS_CHILD);
    parent->value = tricky;
    parent->AddNode("leaf", AS_CHILD)->value = tricky;
    const std::string path = xml_test::TempPath("entities.xml");
    saved.Save(path, FORMAT_TEXT);

    xmlDocument loaded = xmlDocument::Create(path);
    EXPECT_EQ(loaded.Root()->Attribute("attr")->value, tricky);
    EXPECT_EQ(loaded.Root()->FirstChild()->value, tricky);
    EXPECT_EQ(loaded.Root()->FirstChild()->FirstChild()->value, tricky);
}

}  // namespace
