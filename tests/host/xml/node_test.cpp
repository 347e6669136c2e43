// Tree operations: placing, moving, copying, swapping, reordering, searching and freeing nodes.
#include <gtest/gtest.h>

#include "host/xml/document.h"
#include "tree_helpers.h"

namespace {

using namespace xml;
using xml_test::AddChildren;
using xml_test::ChildNames;
using xml_test::Describe;

class NodeTest : public ::testing::Test {
protected:
    // Each test gets a fresh detached root at level 0.
    NodePtr root = xmlNode::Create("root");
};

// AS_CHILD appends after the last child. AS_SIBLING puts the new node right after the one it is
// called on, so b lands between a and c. Each node's level is one more than its parent's.
TEST_F(NodeTest, AddNodePlacesChildrenAndSiblingsWithTheirLevels) {
    const NodePtr a = root->AddNode("a", AS_CHILD);
    root->AddNode("c", AS_CHILD);
    const NodePtr b = a->AddNode("b", AS_SIBLING);
    a->AddNode("a1", AS_CHILD);
    EXPECT_EQ(Describe(*root), "[0 root=[1 a=[2 a1=]][1 b=][1 c=]]");
    EXPECT_EQ(b->Parent(), root.get());
}

struct SetIndexCase {
    int from;
    int to;
    const char* order;
};

class SetIndexMoves : public NodeTest, public ::testing::WithParamInterface<SetIndexCase> {};

TEST_P(SetIndexMoves, NodeGoesInFrontOfTheSiblingAtIndex) {
    AddChildren(*root, {"a", "b", "c"});
    root->GetChild(GetParam().from)->SetIndex(GetParam().to);
    EXPECT_EQ(ChildNames(*root), GetParam().order);
}

// The target index counts positions before the move. {1, 3} puts a in front of c, giving b,a,c.
// {1, 2} puts a in front of b, where it already is, so the order stays a,b,c, as it does when b
// moves in front of itself.
INSTANTIATE_TEST_SUITE_P(Node, SetIndexMoves,
                         ::testing::Values(SetIndexCase{3, 1, "c,a,b"}, SetIndexCase{1, 3, "b,a,c"},
                                           SetIndexCase{2, 1, "b,a,c"}, SetIndexCase{2, 2, "a,b,c"},
                                           SetIndexCase{1, 2, "a,b,c"}));

TEST_F(NodeTest, GetIndexCountsFromOne) {
    AddChildren(*root, {"a", "b", "c"});
    EXPECT_EQ(root->LastChild()->GetIndex(), 3);
    EXPECT_EQ(root->FirstChild()->GetIndex(), 1);
}

// Attribute looks the name up and appends an empty attribute only when it is missing. With false
// the lookup ignores case, so "K" finds "k" and adds nothing, leaving two attributes. HasAttribute
// here matches case exactly.
TEST_F(NodeTest, AttributeAppendsAMissingNameOnce) {
    root->Attribute("first")->value = "1";
    EXPECT_FALSE(root->HasAttribute("k"));
    const AttributePtr made = root->Attribute("k");
    EXPECT_EQ(made->value, "");
    EXPECT_TRUE(root->HasAttribute("k"));
    EXPECT_EQ(root->Attribute("K", false), made);
    EXPECT_EQ(root->LastAttribute(), made);
    EXPECT_EQ(root->Attributes().size(), 2u);
    EXPECT_FALSE(root->HasAttribute("K"));
}

// RemoveEmptyAttributes drops b, whose value is empty, and also the attribute with an empty name
// even though its value is x. A removed attribute is detached: it no longer reports its node or a
// neighbour.
TEST_F(NodeTest, AttributeNeighboursAndRemoval) {
    root->Attribute("a")->value = "1";
    root->Attribute("b");
    root->Attribute("")->value = "x";
    root->Attribute("c")->value = "3";
    EXPECT_EQ(root->FirstAttribute()->NextAttribute()->name, "b");
    EXPECT_EQ(root->LastAttribute()->PrevAttribute()->value, "x");
    root->RemoveEmptyAttributes();
    EXPECT_EQ(Describe(*root), "[0 root= @a=1 @c=3]");
    const AttributePtr first = root->FirstAttribute();
    first->Remove();
    EXPECT_EQ(first->Node(), nullptr);
    EXPECT_EQ(first->NextAttribute(), nullptr);
    EXPECT_EQ(Describe(*root), "[0 root= @c=3]");
}

// Levels follow the moved subtree, so b2 goes from level 4 to level 1. Moving a into itself
// changes nothing and raises nothing, unlike moving a into one of its children.
TEST_F(NodeTest, MoveToKeepsTheSubtreeAndUpdatesLevels) {
    const NodePtr a = root->AddNode("a", AS_CHILD);
    const NodePtr b = root->AddNode("b", AS_CHILD);
    const NodePtr deep = b->AddNode("b1", AS_CHILD)->AddNode("b2", AS_CHILD);
    b->MoveTo(*a, AS_CHILD);
    EXPECT_EQ(Describe(*root), "[0 root=[1 a=[2 b=[3 b1=[4 b2=]]]]]");
    deep->MoveTo(*a, AS_SIBLING);
    EXPECT_EQ(Describe(*root), "[0 root=[1 a=[2 b=[3 b1=]]][1 b2=]]");
    a->MoveTo(*a, AS_CHILD);
    EXPECT_EQ(Describe(*root), "[0 root=[1 a=[2 b=[3 b1=]]][1 b2=]]");
}

// AS_SIBLING places the moved children after target in their old order, ahead of after. Moving
// root's children into target, which is itself one of them, leaves target as root's only child.
TEST_F(NodeTest, MoveChildrenToKeepsTheirOrder) {
    const NodePtr from = root->AddNode("from", AS_CHILD);
    const NodePtr target = root->AddNode("target", AS_CHILD);
    root->AddNode("after", AS_CHILD);
    AddChildren(*from, {"a", "b", "c"});
    from->MoveChildrenTo(*target, AS_SIBLING);
    EXPECT_EQ(ChildNames(*root), "from,target,a,b,c,after");
    AddChildren(*target, {"t"});
    root->MoveChildrenTo(*target, AS_CHILD);
    EXPECT_EQ(ChildNames(*root), "target");
}

// The children are copied as they were before the call. The copy of a made under a1 holds a1 but
// not the copies being added, and the copies sit at levels 4 and 5. Copying into the parent itself
// appends the copies after the originals.
TEST_F(NodeTest, CopyChildrenIntoOwnSubtreeCopiesEachChildOnce) {
    const NodePtr parent = root->AddNode("p", AS_CHILD);
    const NodePtr a1 = parent->AddNode("a", AS_CHILD)->AddNode("a1", AS_CHILD);
    parent->AddNode("b", AS_CHILD)->value = "bv";
    parent->CopyChildrenTo(*a1, AS_CHILD);
    EXPECT_EQ(Describe(*parent), "[1 p=[2 a=[3 a1=[4 a=[5 a1=]][4 b=bv]]][2 b=bv]]");
    parent->CopyChildrenTo(*parent, AS_CHILD);
    EXPECT_EQ(ChildNames(*parent), "a,b,a,b");
}

// As siblings, the copies go right after from, and from's own children stay where they are.
TEST_F(NodeTest, CopyChildrenAsSiblingsKeepsTheirOrder) {
    const NodePtr from = root->AddNode("from", AS_CHILD);
    AddChildren(*from, {"a", "b"});
    from->CopyChildrenTo(*from, AS_SIBLING);
    EXPECT_EQ(ChildNames(*root), "from,a,b");
    EXPECT_EQ(ChildNames(*from), "a,b");
}

// Copy(other) makes the copy a child of other, so its levels restart under deeper at 3. Attributes
// are copied, not shared, and each one points back to the copy. With no argument, the copy gets
// the original's parent.
TEST_F(NodeTest, CopyIsDeepAndIndependent) {
    const NodePtr a = root->AddNode("a", AS_CHILD);
    a->value = "v";
    a->Attribute("k")->value = "1";
    a->AddNode("child", AS_CHILD);
    const NodePtr other = root->AddNode("other", AS_CHILD)->AddNode("deeper", AS_CHILD);
    const NodePtr copy = a->Copy(other.get());
    EXPECT_EQ(Describe(*copy), "[3 a=v @k=1[4 child=]]");
    copy->Attribute("k")->value = "changed";
    EXPECT_EQ(a->Attribute("k")->value, "1");
    EXPECT_EQ(copy->FirstAttribute()->Node(), copy.get());
    EXPECT_EQ(a->Copy()->Parent(), root.get());
}

// Swapping exchanges positions across parents and levels. inner, at level 2 under c, takes b's
// place as root's second child at level 1, with leaf following it, and b goes under c.
TEST_F(NodeTest, SwapWithExchangesPlacesAcrossParents) {
    AddChildren(*root, {"a", "b", "c"});
    root->FirstChild()->SwapWith(*root->LastChild());
    EXPECT_EQ(ChildNames(*root), "c,b,a");
    const NodePtr inner = root->FirstChild()->AddNode("inner", AS_CHILD);
    inner->AddNode("leaf", AS_CHILD);
    inner->SwapWith(*root->GetChild(2));
    EXPECT_EQ(Describe(*root), "[0 root=[1 c=[2 b=]][1 inner=[2 leaf=]][1 a=]]");
    EXPECT_EQ(inner->GetIndex(), 2);
}

// The second argument is the direction, with true meaning ascending. Names and attribute names
// compare without regard to case, and equal keys keep their current order. Starting from values
// 1,2,3,4,0, sorting by name gives A(2), a(4), b(1), b(3), then the byte 0xE9 (0), which sorts
// after the ASCII letters. Descending keeps A before a and b(1) before b(3) from that order. By
// attribute name, y(2) and Y(3) tie and stay in order. Key 7 leaves the order unchanged.
TEST_F(NodeTest, SortChildrenIsStableForEveryKey) {
    const auto add = [&](const char* name, const char* value, const char* attribute) {
        const NodePtr node = root->AddNode(name, AS_CHILD);
        node->value = value;
        node->Attribute(attribute)->value = value;
    };
    add("b", "1", "z");
    add("A", "2", "y");
    add("b", "3", "Y");
    add("a", "4", "x");
    add("\xE9", "0", "w");
    const auto values = [&] {
        std::string text;
        for (const NodePtr& child : root->Children()) text += child->value;
        return text;
    };
    root->SortChildren(SORT_BY_NAME, true);
    EXPECT_EQ(values(), "24130");
    root->SortChildren(SORT_BY_NAME, false);
    EXPECT_EQ(values(), "01324");
    root->SortChildren(SORT_BY_VALUE, true);
    EXPECT_EQ(values(), "01234");
    root->SortChildren(SORT_BY_ATTRIBUTE_NAMES, true);
    EXPECT_EQ(values(), "04231");
    root->SortChildren(SORT_BY_ATTRIBUTE_VALUES, false);
    EXPECT_EQ(values(), "43210");
    root->SortChildren(7, true);
    EXPECT_EQ(values(), "43210");
}

// The second argument turns on searching below the direct children, and the third matches case
// exactly. Root's direct children hold no t. A case-exact deep search finds only the lowercase t
// under x. From b, a case-blind direct search finds T. FindSibling counts the node itself among
// its siblings.
TEST_F(NodeTest, FindChildSearchesDepthFirstAfterTheDirectChildren) {
    const NodePtr a = root->AddNode("a", AS_CHILD);
    const NodePtr b = root->AddNode("b", AS_CHILD);
    a->AddNode("x", AS_CHILD)->AddNode("t", AS_CHILD)->value = "deep";
    b->AddNode("T", AS_CHILD)->value = "shallow";
    EXPECT_EQ(root->FindChild("t", false, true), nullptr);
    EXPECT_EQ(root->FindChild("t", true, true)->value, "deep");
    EXPECT_EQ(root->FindChild("T", true, true)->value, "shallow");
    EXPECT_EQ(b->FindChild("t", false, false)->value, "shallow");
    EXPECT_EQ(root->FindChild("missing", true, false), nullptr);
    EXPECT_EQ(b->FirstChild()->FindSibling("t", false), b->FirstChild());
}

// GetSibling accepts 0 and returns the first sibling. The root counts as its own only sibling,
// both first and last, yet it has no next sibling.
TEST_F(NodeTest, SiblingNavigation) {
    AddChildren(*root, {"a", "b", "c"});
    const NodePtr b = root->GetChild(2);
    EXPECT_EQ(b->NextSibling()->name, "c");
    EXPECT_EQ(b->PrevSibling()->name, "a");
    EXPECT_EQ(b->FirstSibling()->name, "a");
    EXPECT_EQ(b->LastSibling()->name, "c");
    EXPECT_EQ(b->GetSibling(0)->name, "a");
    EXPECT_EQ(b->GetSibling(3)->name, "c");
    EXPECT_EQ(b->SiblingCount(), 3);
    EXPECT_EQ(root->LastChild()->NextSibling(), nullptr);
    EXPECT_EQ(root->FirstChild()->PrevSibling(), nullptr);
    EXPECT_EQ(root->NextSibling(), nullptr);
    EXPECT_EQ(root->FirstSibling(), root);
    EXPECT_EQ(root->LastSibling(), root);
    EXPECT_EQ(root->GetSibling(1), root);
    EXPECT_EQ(root->SiblingCount(), 1);
}

// Free detaches a and empties its whole subtree. held survives because the test holds it, but it
// comes back as a root with no children or attributes while still reporting level 2. a's attribute
// loses its node.
TEST_F(NodeTest, FreeEmptiesTheSubtreeButHeldNodesLive) {
    const NodePtr a = root->AddNode("a", AS_CHILD);
    const NodePtr held = a->AddNode("held", AS_CHILD);
    held->AddNode("below", AS_CHILD);
    held->Attribute("k");
    const AttributePtr attribute = a->Attribute("k");
    root->AddNode("b", AS_CHILD);
    a->Free();
    EXPECT_EQ(ChildNames(*root), "b");
    EXPECT_TRUE(a->IsRoot());
    EXPECT_FALSE(a->HasChildren());
    EXPECT_EQ(attribute->Node(), nullptr);
    EXPECT_TRUE(held->IsRoot());
    EXPECT_EQ(Describe(*held), "[2 held=]");
    root->RemoveChildren();
    EXPECT_FALSE(root->HasChildren());
}

// Dropping the last reference to a tree detaches the nodes that are still held. Unlike Free, it
// leaves their own children in place.
TEST_F(NodeTest, NodesOutliveTheirDroppedTree) {
    NodePtr tree = xmlNode::Create("tree");
    const NodePtr kept = tree->AddNode("kept", AS_CHILD);
    kept->AddNode("leaf", AS_CHILD);
    const AttributePtr attribute = tree->Attribute("k");
    tree.reset();
    EXPECT_TRUE(kept->IsRoot());
    EXPECT_EQ(kept->FirstChild()->name, "leaf");
    EXPECT_EQ(attribute->Node(), nullptr);
}

}  // namespace
