// Finding children and siblings by name, and sorting children by a key.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/xml/attribute.h"
#include "host/xml/names.h"
#include "host/xml/node.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

// Returns the first child, in list order, whose name matches under NamesMatch; nullptr when none
// matches.
NodePtr FindDirectChild(const xmlNode& node, const std::string& name, bool caseSensitive) {
    for (const NodePtr& child : node.Children()) {
        if (NamesMatch(child->name, name, caseSensitive)) return child;
    }
    return nullptr;
}

// Keys are lowercased, so sorting ignores ASCII case; attribute names or values are joined without
// a separator, so "ab"+"c" and "a"+"bc" both give "abc".
std::string SortKey(const xmlNode& node, std::int32_t key) {
    std::string joined;
    switch (key) {
        case SORT_BY_NAME:
            return LowerAscii(node.name);
        case SORT_BY_VALUE:
            return LowerAscii(node.value);
        case SORT_BY_ATTRIBUTE_NAMES:
            for (const AttributePtr& attribute : node.Attributes()) joined += attribute->name;
            return LowerAscii(joined);
        case SORT_BY_ATTRIBUTE_VALUES:
            for (const AttributePtr& attribute : node.Attributes()) joined += attribute->value;
            return LowerAscii(joined);
        default:
            return joined;
    }
}

}  // namespace

NodePtr xmlNode::FindChild(const std::string& childName, bool recursive, bool caseSensitive) const {
    // Direct children are checked first, so a non-recursive search never looks below them.
    if (NodePtr hit = FindDirectChild(*this, childName, caseSensitive)) return hit;
    if (!recursive) return nullptr;
    // A node's own children are all looked at before any grandchild; then each child that has children is
    // searched the same way, in order.
    struct Frame {
        const xmlNode* node;
        ChildList::const_iterator nextChild;
    };
    std::vector<Frame> open{{this, children_.begin()}};
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.nextChild == frame.node->children_.end()) {
            open.pop_back();
            continue;
        }
        const xmlNode& child = **frame.nextChild++;
        // A childless child is skipped: its own name was already checked with its siblings.
        if (!child.HasChildren()) continue;
        // For root children A (child B, grandchild D) and C (child E), the order checked is A, C,
        // B, D, E.
        if (NodePtr hit = FindDirectChild(child, childName, caseSensitive)) return hit;
        open.push_back({&child, child.children_.begin()});
    }
    return nullptr;
}

NodePtr xmlNode::FindSibling(const std::string& siblingName, bool caseSensitive) const {
    // The message names the call and says whether the search was case-insensitive.
    if (IsRoot()) {
        throw platform::RuntimeError("xmlNode.xmlNode(\"" + siblingName + (caseSensitive ? "\")" : "\", False)") +
                                     ": The root node has no siblings.");
    }
    // This node is one of its parent's children, so it is returned when it is the first child with
    // that name.
    return parent_->FindChild(siblingName, false, caseSensitive);
}

void xmlNode::SortChildren(std::int32_t key, bool ascending) {
    // An out-of-range key leaves the children in their order.
    if (key < SORT_BY_NAME || key > SORT_BY_ATTRIBUTE_VALUES) return;
    std::vector<std::pair<std::string, ChildList::iterator>> keyed;
    keyed.reserve(children_.size());
    for (auto child = children_.begin(); child != children_.end(); ++child) {
        keyed.emplace_back(SortKey(**child, key), child);
    }
    // A stable sort gives the order that swapping adjacent out-of-order pairs gives: equal keys keep their order.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Descending swaps the operands instead of negating, so equal keys keep their order both
        // ways.
        return ascending ? a.first < b.first : b.first < a.first;
    });
    // Splicing each entry to the end, in sorted order, rebuilds the list without invalidating the
    // stored iterators.
    for (const auto& entry : keyed) children_.splice(children_.end(), children_, entry.second);
}

}  // namespace xml
