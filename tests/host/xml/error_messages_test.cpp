// Every failure raises a run-time error whose text callers may match, misspellings included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/xml/document.h"
#include "host/xml/parser.h"
#include "platform/runtime_error.h"
#include "temp_files.h"
#include "tree_helpers.h"

namespace {

using namespace xml;

// A root with children a (holding a1) and b, made afresh for every case.
struct Tree {
    // Created on its own, root is a root at level 0. Nodes a and b are appended in turn, making a
    // index 1 and b index 2, with a1 one level below a.
    NodePtr root = xmlNode::Create("root");
    NodePtr a = root->AddNode("a", AS_CHILD);
    NodePtr a1 = a->AddNode("a1", AS_CHILD);
    NodePtr b = root->AddNode("b", AS_CHILD);
};

// action runs against a fresh Tree and is expected to throw. message is the full what() text and
// is compared exactly.
struct ErrorCase {
    const char* label;
    std::function<void(Tree&)> action;
    std::string message;
};

class RaisesMessage : public ::testing::TestWithParam<ErrorCase> {};

// The Describe text of the whole tree is taken before the action and compared after the catch. Any
// change it shows in names, values, attributes, levels or order fails the case, so each failing
// call must leave the tree as it was.
TEST_P(RaisesMessage, ExactTextAndUnchangedTree) {
    Tree tree;
    const std::string before = xml_test::Describe(*tree.root);
    try {
        GetParam().action(tree);
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(xml_test::Describe(*tree.root), before);
}

// Texts are matched character for character, so each expected string is exactly what the library
// builds, even where the method it names differs from the call made. a1 is a's child and root is
// a1's grandparent, so SwapWithParent covers an ancestor two levels up. Root has two children and
// a has two siblings, so index 3 is past both. The placements 0, 3, -1 and 9 are neither AS_CHILD
// nor AS_SIBLING.
INSTANTIATE_TEST_SUITE_P(
    Node, RaisesMessage,
    ::testing::Values(
        ErrorCase{"AddNodeSiblingOfRoot", [](Tree& tree) { tree.root->AddNode("x", AS_SIBLING); },
                  "xmlNode.AddNode(\"x\", AS_SIBLING): The root node may not have siblings."},
        ErrorCase{"MoveRootAsChild", [](Tree& tree) { tree.root->MoveTo(*tree.a, AS_CHILD); },
                  "xmlNode.MoveTo(xmlNode, AS_CHILD): Cannot move root node."},
        ErrorCase{"MoveRootAsSibling", [](Tree& tree) { tree.root->MoveTo(*tree.a, AS_SIBLING); },
                  "xmlNode.MoveTo(xmlNode, AS_SIBLING): Cannot move root node."},
        ErrorCase{"MoveIntoOwnChild", [](Tree& tree) { tree.a->MoveTo(*tree.a1, AS_CHILD); },
                  "xmlNode.MoveTo(xmlNode, AS_CHILD): Cannot move a node into one of it's children."},
        ErrorCase{"MoveNextToOwnChild", [](Tree& tree) { tree.a->MoveTo(*tree.a1, AS_SIBLING); },
                  "xmlNode.MoveTo(xmlNode, AS_SIBLING): Cannot move a node to one of it's children."},
        ErrorCase{"MoveNextToRoot", [](Tree& tree) { tree.a1->MoveTo(*tree.root, AS_SIBLING); },
                  "xmlNode.MoveTo(xmlNode, AS_SIBLING): The root node may not have siblings."},
        ErrorCase{"CopyRootAsChild", [](Tree& tree) { tree.root->CopyTo(*tree.a, AS_CHILD); },
                  "xmlNode.CopyTo(xmlNode, AS_CHILD): Cannot copy root node."},
        ErrorCase{"CopyRootAsSibling", [](Tree& tree) { tree.root->CopyTo(*tree.a, AS_SIBLING); },
                  "xmlNode.CopyTo(xmlNode, AS_SIBLING): Cannot copy root node."},
        ErrorCase{"CopyIntoItself", [](Tree& tree) { tree.a->CopyTo(*tree.a, AS_CHILD); },
                  "xmlNode.CopyTo(CopyTo, AS_CHILD): Cannot move a copy into itself."},
        ErrorCase{"CopyNextToItself", [](Tree& tree) { tree.a->CopyTo(*tree.a, AS_SIBLING); },
                  "xmlNode.CopyTo(CopyTo, AS_SIBLING): Cannot move a copy under itself."},
        ErrorCase{"CopyNextToRoot", [](Tree& tree) { tree.a->CopyTo(*tree.root, AS_SIBLING); },
                  "xmlNode.CopyTo(xmlNode, AS_SIBLING): The root node may not have siblings."},
        ErrorCase{"CopyRoot", [](Tree& tree) { tree.root->Copy(tree.a.get()); },
                  "xmlNode.Copy(): Cannot copy root node."},
        ErrorCase{"SwapWithChild", [](Tree& tree) { tree.a->SwapWith(*tree.a1); },
                  "xmlNode.SwapWith(xmlNode): Cannot swap a node with one of it's children."},
        ErrorCase{"SwapWithParent", [](Tree& tree) { tree.a1->SwapWith(*tree.root); },
                  "xmlNode.SwapWith(xmlNode): Cannot swap a node with one of it's parents."},
        ErrorCase{"SetIndexOfRoot", [](Tree& tree) { tree.root->SetIndex(1); },
                  "xmlNode.SetIndex(1): Cannot set the index of the root node."},
        ErrorCase{"SetIndexBelowOne", [](Tree& tree) { tree.b->SetIndex(0); },
                  "xmlNode.SetIndex(0): Index may not be less than 1."},
        ErrorCase{"GetChildBelowOne", [](Tree& tree) { tree.root->GetChild(-2); },
                  "xmlNode.SetIndex(-2): Index may not be less than 1."},
        ErrorCase{"GetSiblingOfRoot", [](Tree& tree) { tree.root->GetSibling(2); },
                  "xmlNode.GetSibling(2): The root node has no siblings"},
        ErrorCase{"FindSiblingOfRoot", [](Tree& tree) { tree.root->FindSibling("x", true); },
                  "xmlNode.xmlNode(\"x\"): The root node has no siblings."},
        ErrorCase{"FindSiblingOfRootIgnoringCase", [](Tree& tree) { tree.root->FindSibling("x", false); },
                  "xmlNode.xmlNode(\"x\", False): The root node has no siblings."},
        // Cases the library's callers never relied on; they fail before touching the tree.
        ErrorCase{"GetIndexOfRoot", [](Tree& tree) { tree.root->GetIndex(); },
                  "xmlNode.GetIndex(): The root node has no index."},
        ErrorCase{"SetIndexBeyondSiblings", [](Tree& tree) { tree.a->SetIndex(3); },
                  "xmlNode.SetIndex(3): Index is greater than the number of siblings."},
        ErrorCase{"GetChildBeyondChildren", [](Tree& tree) { tree.root->GetChild(3); },
                  "xmlNode.GetChild(3): Index is greater than the number of children."},
        ErrorCase{"GetSiblingBeyondSiblings", [](Tree& tree) { tree.a->GetSibling(3); },
                  "xmlNode.GetSibling(3): Index is greater than the number of siblings."},
        ErrorCase{"AddNodeUnknownPlacement", [](Tree& tree) { tree.a->AddNode("x", 0); },
                  "xmlNode.AddNode(\"x\", 0): Unknown placement."},
        ErrorCase{"MoveToUnknownPlacement", [](Tree& tree) { tree.a1->MoveTo(*tree.b, 3); },
                  "xmlNode.MoveTo(xmlNode, 3): Unknown placement."},
        ErrorCase{"CopyToUnknownPlacement", [](Tree& tree) { tree.a1->CopyTo(*tree.b, -1); },
                  "xmlNode.CopyTo(xmlNode, -1): Unknown placement."},
        ErrorCase{"MoveChildrenUnknownPlacement", [](Tree& tree) { tree.a->MoveChildrenTo(*tree.b, 9); },
                  "xmlNode.MoveTo(xmlNode, 9): Unknown placement."}),
    [](const auto& test) { return std::string(test.param.label); });

// text is passed whole to ParseText. message is the exact what() string expected.
struct ParseErrorCase {
    const char* label;
    const char* text;
    const char* message;
};

class ParseFails : public ::testing::TestWithParam<ParseErrorCase> {};

// Each case parses into a fresh root and checks only the message, not what the root holds after
// the failure.
TEST_P(ParseFails, WithExactText) {
    const NodePtr root = xmlNode::Create("root");
    try {
        ParseText(GetParam().text, *root);
        FAIL() << "parsed without error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Attribute values must be quoted, so k=v fails at the value. A bare > in content and a /> outside
// any tag give the same message. Closing-tag names are matched case sensitively, so </A> does not
// close <a>. An element still open at the end of input reports end of file, even once the inner b
// has closed.
INSTANTIATE_TEST_SUITE_P(
    Parser, ParseFails,
    ::testing::Values(
        ParseErrorCase{"NoEqualsAfterAttributeName", "<a k \"v\">",
                       "XML Parse Error: Expecting equals (=) after attribute name."},
        ParseErrorCase{"NoAttributeValue", "<a k=v>", "XML Parse Error: Expecting attribute value."},
        ParseErrorCase{"OpenTagNotEnded", "<a k=\"v\" <b>",
                       "XML Parse Error: Unclosed tag (expecting \"/>\" or \">\")"},
        ParseErrorCase{"TagEndInContent", "<a>x > y</a>",
                       "XML Parse Error: Misplaced tag end (expecting tag or tag data)."},
        ParseErrorCase{"EmptyTagEndAtDocumentLevel", "/>",
                       "XML Parse Error: Misplaced tag end (expecting tag or tag data)."},
        ParseErrorCase{"EndOfFileInsideElement", "<a><b></b>",
                       "XML Parse Error: Unclosed node tag (reached end of file)"},
        ParseErrorCase{"CloseTagWithoutOpenTag", "</a>",
                       "XML Parse Error: Misplaced closing tag (no tag has been opened)"},
        ParseErrorCase{"CloseTagOfAnotherName", "<a></A>",
                       "XML Parse Error: Closing tag does not match opening tag."},
        ParseErrorCase{"CloseTagNotEnded", "<a></a/>", "XML Parse Error: Unclosed tag (expecting \">\")"}),
    [](const auto& test) { return std::string(test.param.label); });

// messageOf turns a thrown RuntimeError into its text and returns "no error" otherwise, so a call
// that succeeds fails the comparison with a readable value.
TEST(DocumentErrors, LoadAndSaveNameThePath) {
    const std::string missing = xml_test::TempPath("missing.xml");
    xmlDocument document;
    const auto messageOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const platform::RuntimeError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { document.Load(missing); }),
              "xmlDocument.Load(\"" + missing + "\"): Cannot read from file.");
    // Create of a missing file reports under the xmlDocument.Load prefix, with the same text as
    // Load.
    EXPECT_EQ(messageOf([&] { xmlDocument::Create(missing); }),
              "xmlDocument.Load(\"" + missing + "\"): Cannot read from file.");
    // The path runs through missing.xml, which does not exist, so no folder under it can be opened
    // for writing.
    const std::string unwritable = missing + "/no/such/folder.xml";
    EXPECT_EQ(messageOf([&] { document.Save(unwritable, FORMAT_TEXT); }),
              "xmlDocument.Save(\"" + unwritable + "\"): Cannot write to file.");
}

}  // namespace
