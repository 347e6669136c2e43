// Attributes and the node operations on its attribute list.
#include "host/xml/attribute.h"

#include <iterator>

#include "host/xml/names.h"

namespace xml {

AttributePtr xmlAttribute::NextAttribute() const {
    // A detached attribute has no neighbours.
    if (node_ == nullptr) return nullptr;
    const auto next = std::next(link_);
    // link_ is this attribute's own place in the owner's list, so the element after it is the next
    // one and the end means this is the last.
    return next == node_->attributes_.end() ? nullptr : *next;
}

AttributePtr xmlAttribute::PrevAttribute() const {
    // The first attribute in the list has no previous one.
    if (node_ == nullptr || link_ == node_->attributes_.begin()) return nullptr;
    return *std::prev(link_);
}

void xmlAttribute::Remove() {
    if (node_ == nullptr) return;
    xmlNode* owner = node_;
    const auto link = link_;
    node_ = nullptr;
    // Owner and link are copied and the fields cleared before erasing, because the erase may
    // destroy this object.
    link_ = {};
    // Erasing may drop the last reference to this attribute, so nothing of it is used afterwards.
    owner->attributes_.erase(link);
}

AttributePtr xmlNode::AppendAttribute(std::string attributeName, std::string attributeValue) {
    auto attribute = std::make_shared<xmlAttribute>(std::move(attributeName), std::move(attributeValue));
    attribute->node_ = this;
    // The iterator that insert returns is stored as link_, which Remove and the neighbour queries
    // depend on.
    attribute->link_ = attributes_.insert(attributes_.end(), attribute);
    return attribute;
}

bool xmlNode::HasAttribute(const std::string& attributeName, bool caseSensitive) const {
    for (const AttributePtr& attribute : attributes_) {
        // The first attribute whose name matches under the given case rule wins.
        if (NamesMatch(attribute->name, attributeName, caseSensitive)) return true;
    }
    return false;
}

AttributePtr xmlNode::FirstAttribute() const { return attributes_.empty() ? nullptr : attributes_.front(); }

AttributePtr xmlNode::LastAttribute() const { return attributes_.empty() ? nullptr : attributes_.back(); }

AttributePtr xmlNode::Attribute(const std::string& attributeName, bool caseSensitive) {
    for (const AttributePtr& attribute : attributes_) {
        if (NamesMatch(attribute->name, attributeName, caseSensitive)) return attribute;
    }
    // A missing name is appended with an empty value, so this lookup changes the node, and
    // RemoveEmptyAttributes would later drop such an attribute.
    return AppendAttribute(attributeName, "");
}

void xmlNode::RemoveEmptyAttributes() {
    for (auto attribute = attributes_.begin(); attribute != attributes_.end();) {
        // The next position is taken before Remove erases the current element, which invalidates
        // its iterator.
        const auto next = std::next(attribute);
        // An attribute goes when either its name or its value is empty.
        if ((*attribute)->name.empty() || (*attribute)->value.empty()) (*attribute)->Remove();
        attribute = next;
    }
}

void xmlNode::DetachAttributes() {
    for (const AttributePtr& attribute : attributes_) {
        attribute->node_ = nullptr;
        // Attributes still held elsewhere now report no node, so their Remove and neighbour calls
        // do nothing after the list is cleared.
        attribute->link_ = {};
    }
    attributes_.clear();
}

}  // namespace xml
