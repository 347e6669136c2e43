// The node's place in its tree: creation, linking, freeing, levels and walking among children and siblings.
#include "host/xml/node.h"

#include <iterator>
#include <string>
#include <vector>

#include "host/xml/attribute.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

// Takes every child out of node, leaving each parentless, and hands them to the caller.
void DetachChildrenInto(xmlNode::ChildList& children, std::vector<NodePtr>& out) {
    for (NodePtr& child : children) out.push_back(std::move(child));
    children.clear();
}

}  // namespace

NodePtr xmlNode::Create(std::string name) {
    NodePtr node = std::make_shared<xmlNode>(Passkey{});
    node->name = std::move(name);
    return node;
}

xmlNode::~xmlNode() {
    DetachAttributes();
    // Children are released from a work list rather than by each destructor in turn, so a deep tree cannot
    // overflow the call stack; a child that host code still holds keeps its own subtree.
    std::vector<NodePtr> released;
    DetachChildrenInto(children_, released);
    for (NodePtr& child : released) child->parent_ = nullptr;
    while (!released.empty()) {
        NodePtr node = std::move(released.back());
        released.pop_back();
        if (node.use_count() == 1) {
            const std::size_t first = released.size();
            DetachChildrenInto(node->children_, released);
            for (std::size_t i = first; i < released.size(); ++i) released[i]->parent_ = nullptr;
        }
    }
}

void xmlNode::LinkAsLastChildOf(xmlNode& newParent, NodePtr self) {
    parent_ = &newParent;
    link_ = newParent.children_.insert(newParent.children_.end(), std::move(self));
}

void xmlNode::LinkAfter(xmlNode& sibling, NodePtr self) {
    parent_ = sibling.parent_;
    link_ = parent_->children_.insert(std::next(sibling.link_), std::move(self));
}

NodePtr xmlNode::Unlink() {
    NodePtr self = std::move(*link_);
    parent_->children_.erase(link_);
    parent_ = nullptr;
    link_ = {};
    return self;
}

bool xmlNode::IsAncestorOf(const xmlNode& node) const {
    for (const xmlNode* above = node.parent_; above != nullptr; above = above->parent_) {
        if (above == this) return true;
    }
    return false;
}

NodePtr xmlNode::AddNode(const std::string& childName, std::int32_t placement) {
    if (placement != AS_CHILD && placement != AS_SIBLING) {
        throw platform::RuntimeError("xmlNode.AddNode(\"" + childName + "\", " + std::to_string(placement) +
                                     "): Unknown placement.");
    }
    if (placement == AS_SIBLING && IsRoot()) {
        throw platform::RuntimeError("xmlNode.AddNode(\"" + childName +
                                     "\", AS_SIBLING): The root node may not have siblings.");
    }
    NodePtr node = Create(childName);
    if (placement == AS_CHILD) {
        node->LinkAsLastChildOf(*this, node);
    } else {
        node->LinkAfter(*this, node);
    }
    node->level_ = node->parent_->level_ + 1;
    return node;
}

void xmlNode::Free() {
    RemoveChildren();
    DetachAttributes();
    if (parent_ != nullptr) {
        // Keeps this node alive to the end of the call even when its parent held the last reference.
        const NodePtr self = Unlink();
    }
}

void xmlNode::RemoveChildren() {
    // Freeing a child frees its whole subtree: every node below ends up empty and parentless.
    std::vector<NodePtr> freed;
    DetachChildrenInto(children_, freed);
    while (!freed.empty()) {
        const NodePtr node = std::move(freed.back());
        freed.pop_back();
        node->parent_ = nullptr;
        node->link_ = {};
        node->DetachAttributes();
        DetachChildrenInto(node->children_, freed);
    }
}

void xmlNode::UpdateLevel() {
    if (parent_ != nullptr) level_ = parent_->level_ + 1;
    std::vector<xmlNode*> pending{this};
    while (!pending.empty()) {
        xmlNode* node = pending.back();
        pending.pop_back();
        for (const NodePtr& child : node->children_) {
            child->level_ = node->level_ + 1;
            pending.push_back(child.get());
        }
    }
}

NodePtr xmlNode::FirstChild() const { return children_.empty() ? nullptr : children_.front(); }

NodePtr xmlNode::LastChild() const { return children_.empty() ? nullptr : children_.back(); }

NodePtr xmlNode::GetChild(std::int32_t index) const {
    if (index < 1) {
        // The message names SetIndex: callers match the library's texts as they always were.
        throw platform::RuntimeError("xmlNode.SetIndex(" + std::to_string(index) +
                                     "): Index may not be less than 1.");
    }
    if (index > ChildCount()) {
        throw platform::RuntimeError("xmlNode.GetChild(" + std::to_string(index) +
                                     "): Index is greater than the number of children.");
    }
    return *std::next(children_.begin(), index - 1);
}

NodePtr xmlNode::NextSibling() const {
    if (parent_ == nullptr) return nullptr;
    const auto next = std::next(link_);
    return next == parent_->children_.end() ? nullptr : *next;
}

NodePtr xmlNode::PrevSibling() const {
    if (parent_ == nullptr || link_ == parent_->children_.begin()) return nullptr;
    return *std::prev(link_);
}

NodePtr xmlNode::FirstSibling() { return parent_ == nullptr ? shared_from_this() : parent_->children_.front(); }

NodePtr xmlNode::LastSibling() { return parent_ == nullptr ? shared_from_this() : parent_->children_.back(); }

NodePtr xmlNode::GetSibling(std::int32_t index) {
    if (parent_ == nullptr) {
        if (index == 1) return shared_from_this();
        throw platform::RuntimeError("xmlNode.GetSibling(" + std::to_string(index) +
                                     "): The root node has no siblings");
    }
    if (index > SiblingCount()) {
        throw platform::RuntimeError("xmlNode.GetSibling(" + std::to_string(index) +
                                     "): Index is greater than the number of siblings.");
    }
    return *std::next(parent_->children_.begin(), index < 1 ? 0 : index - 1);
}

std::int32_t xmlNode::SiblingCount() const { return parent_ == nullptr ? 1 : parent_->ChildCount(); }

}  // namespace xml
