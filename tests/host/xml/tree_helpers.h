// Small builders and views of XML trees shared by the tests.
#pragma once

#include <initializer_list>
#include <string>

#include "host/xml/document.h"

namespace xml_test {

// Appends children with the given names, in order.
inline void AddChildren(xml::xmlNode& parent, std::initializer_list<const char*> names) {
    for (const char* name : names) parent.AddNode(name, xml::AS_CHILD);
}

// The children's names joined by commas, the order being what the tests look at.
inline std::string ChildNames(const xml::xmlNode& parent) {
    std::string names;
    for (const xml::NodePtr& child : parent.Children()) {
        if (!names.empty()) names += ',';
        names += child->name;
    }
    return names;
}

// Name, value and attributes of every node in document order, one bracketed entry each, with the level.
inline std::string Describe(const xml::xmlNode& node) {
    std::string text = "[" + std::to_string(node.Level()) + " " + node.name + "=" + node.value;
    for (const xml::AttributePtr& attribute : node.Attributes()) text += " @" + attribute->name + "=" + attribute->value;
    for (const xml::NodePtr& child : node.Children()) text += Describe(*child);
    return text + "]";
}

}  // namespace xml_test
