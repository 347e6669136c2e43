// A name and value pair owned by one XML node, kept in document order in the node's list.
#pragma once

#include <string>

#include "host/xml/node.h"

namespace xml {

class xmlAttribute {
public:
    xmlAttribute(std::string attributeName, std::string attributeValue)
        : name(std::move(attributeName)), value(std::move(attributeValue)) {}

    std::string name;
    std::string value;

    // The owning node; none once the attribute has been removed or its node has gone.
    xmlNode* Node() const { return node_; }

    AttributePtr NextAttribute() const;
    AttributePtr PrevAttribute() const;
    void Remove();

private:
    friend class xmlNode;

    xmlNode* node_ = nullptr;
    xmlNode::AttributeList::iterator link_{};  // this attribute's place in node_->attributes_ while node_ is set
};

}  // namespace xml
