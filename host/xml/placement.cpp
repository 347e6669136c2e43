// Moving, copying, swapping and reordering nodes. Every check runs before the tree is touched, so a
// refused operation leaves the tree as it was.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "host/xml/attribute.h"
#include "host/xml/node.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw platform::RuntimeError(message); }

const char* PlacementName(std::int32_t placement) { return placement == AS_CHILD ? "AS_CHILD" : "AS_SIBLING"; }

void RequireKnownPlacement(const char* operation, std::int32_t placement) {
    if (placement != AS_CHILD && placement != AS_SIBLING) {
        Fail(std::string("xmlNode.") + operation + "(xmlNode, " + std::to_string(placement) +
             "): Unknown placement.");
    }
}

// Copies only the node's own data; the copy has no place in any tree yet.
NodePtr CopyOfNodeAlone(const xmlNode& source) {
    NodePtr copy = xmlNode::Create(source.name);
    copy->value = source.value;
    for (const AttributePtr& attribute : source.Attributes()) {
        copy->AppendAttribute(attribute->name, attribute->value);
    }
    return copy;
}

}  // namespace

NodePtr xmlNode::DeepCopy() const {
    NodePtr top = CopyOfNodeAlone(*this);
    top->level_ = level_;
    std::vector<std::pair<const xmlNode*, xmlNode*>> pending{{this, top.get()}};
    while (!pending.empty()) {
        const auto [source, copy] = pending.back();
        pending.pop_back();
        for (const NodePtr& child : source->children_) {
            NodePtr childCopy = CopyOfNodeAlone(*child);
            xmlNode* placed = childCopy.get();
            placed->LinkAsLastChildOf(*copy, std::move(childCopy));
            placed->level_ = child->level_;
            pending.push_back({child.get(), placed});
        }
    }
    return top;
}

void xmlNode::MoveTo(xmlNode& target, std::int32_t placement) {
    RequireKnownPlacement("MoveTo", placement);
    const std::string prefix = std::string("xmlNode.MoveTo(xmlNode, ") + PlacementName(placement) + "): ";
    if (IsRoot()) Fail(prefix + "Cannot move root node.");
    if (&target == this) return;
    if (IsAncestorOf(target)) {
        Fail(prefix + (placement == AS_CHILD ? "Cannot move a node into one of it's children."
                                             : "Cannot move a node to one of it's children."));
    }
    // Checked before this node leaves its place, so a refused move cannot lose it.
    if (placement == AS_SIBLING && target.IsRoot()) Fail(prefix + "The root node may not have siblings.");
    NodePtr self = Unlink();
    if (placement == AS_CHILD) {
        LinkAsLastChildOf(target, std::move(self));
    } else {
        LinkAfter(target, std::move(self));
    }
    UpdateLevel();
}

NodePtr xmlNode::CopyTo(xmlNode& target, std::int32_t placement) {
    RequireKnownPlacement("CopyTo", placement);
    if (IsRoot()) Fail(std::string("xmlNode.CopyTo(xmlNode, ") + PlacementName(placement) + "): Cannot copy root node.");
    if (&target == this) {
        Fail(placement == AS_CHILD ? "xmlNode.CopyTo(CopyTo, AS_CHILD): Cannot move a copy into itself."
                                   : "xmlNode.CopyTo(CopyTo, AS_SIBLING): Cannot move a copy under itself.");
    }
    if (placement == AS_SIBLING && target.IsRoot()) {
        Fail("xmlNode.CopyTo(xmlNode, AS_SIBLING): The root node may not have siblings.");
    }
    // The copy is complete before it is placed, so copying into this node's own subtree ends.
    NodePtr copy = DeepCopy();
    xmlNode& placed = *copy;
    if (placement == AS_CHILD) {
        placed.LinkAsLastChildOf(target, copy);
    } else {
        placed.LinkAfter(target, copy);
    }
    placed.UpdateLevel();
    return copy;
}

NodePtr xmlNode::Copy(xmlNode* newParent) {
    if (IsRoot()) Fail("xmlNode.Copy(): Cannot copy root node.");
    NodePtr copy = DeepCopy();
    copy->LinkAsLastChildOf(newParent != nullptr ? *newParent : *parent_, copy);
    // Levels follow the new parent, so a copy placed at another depth is still written with its true indent.
    copy->UpdateLevel();
    return copy;
}

void xmlNode::SwapWith(xmlNode& other) {
    if (&other == this) return;
    if (IsAncestorOf(other)) Fail("xmlNode.SwapWith(xmlNode): Cannot swap a node with one of it's children.");
    if (other.IsAncestorOf(*this)) Fail("xmlNode.SwapWith(xmlNode): Cannot swap a node with one of it's parents.");
    // The two list slots trade their nodes; a node without a parent hands over no slot.
    const NodePtr self = shared_from_this();
    const NodePtr partner = other.shared_from_this();
    if (parent_ != nullptr) *link_ = partner;
    if (other.parent_ != nullptr) *other.link_ = self;
    std::swap(parent_, other.parent_);
    std::swap(link_, other.link_);
    UpdateLevel();
    other.UpdateLevel();
}

std::int32_t xmlNode::GetIndex() const {
    if (IsRoot()) Fail("xmlNode.GetIndex(): The root node has no index.");
    return static_cast<std::int32_t>(std::distance(parent_->children_.begin(), link_)) + 1;
}

void xmlNode::SetIndex(std::int32_t index) {
    const std::string prefix = "xmlNode.SetIndex(" + std::to_string(index) + "): ";
    if (IsRoot()) Fail(prefix + "Cannot set the index of the root node.");
    if (index < 1) Fail(prefix + "Index may not be less than 1.");
    if (index > SiblingCount()) Fail(prefix + "Index is greater than the number of siblings.");
    // This node goes in front of the sibling now at index, so a move towards the back lands at index - 1.
    const auto before = std::next(parent_->children_.begin(), index - 1);
    if (before == link_) return;
    parent_->children_.splice(before, parent_->children_, link_);
}

void xmlNode::MoveChildrenTo(xmlNode& target, std::int32_t placement) {
    const std::vector<NodePtr> children(children_.begin(), children_.end());
    if (placement == AS_SIBLING) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->MoveTo(target, placement);
    } else {
        for (const NodePtr& child : children) child->MoveTo(target, placement);
    }
}

void xmlNode::CopyChildrenTo(xmlNode& target, std::int32_t placement) {
    // The children are listed before copying, so copies landing among them are not copied again.
    const std::vector<NodePtr> children(children_.begin(), children_.end());
    if (placement == AS_SIBLING) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->CopyTo(target, placement);
    } else {
        for (const NodePtr& child : children) child->CopyTo(target, placement);
    }
}

}  // namespace xml
