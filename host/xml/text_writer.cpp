// The writer of the text form. It walks the tree with an explicit stack so that the depth of a tree is
// limited by memory, not by the call stack.
#include "host/xml/text_writer.h"

#include <vector>

#include "host/xml/attribute.h"
#include "host/xml/entities.h"

namespace xml {

namespace {

void AppendIndent(std::string& out, std::int32_t level) {
    if (level > 0) out.append(2 * static_cast<std::size_t>(level), ' ');
}

void AppendTag(std::string& out, const xmlNode& node) {
    out += node.name;
    for (const AttributePtr& attribute : node.Attributes()) {
        out += ' ';
        out += attribute->name;
        out += "=\"";
        AppendEscaped(out, attribute->value);
        out += '"';
    }
}

void AppendClosingTag(std::string& out, const xmlNode& node) {
    out += "</";
    out += node.name;
    out += '>';
}

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void WriteText(const xmlNode& node, std::string& out) {
    struct Frame {
        const xmlNode* node;
        xmlNode::ChildList::const_iterator nextChild;
    };
    std::vector<Frame> open;

    // Writes a childless node whole; of a parent, the opening lines only, leaving it open on the stack.
    const auto begin = [&](const xmlNode& current) {
        AppendIndent(out, current.Level());
        out += '<';
        AppendTag(out, current);
        if (current.HasChildren()) {
            out += '>';
            out += kLineEnd;
            if (!current.value.empty()) {
                AppendIndent(out, current.Level() + 1);
                AppendEscaped(out, current.value);
                out += kLineEnd;
            }
            open.push_back({&current, current.Children().begin()});
        } else if (!current.value.empty()) {
            out += '>';
            AppendEscaped(out, current.value);
            AppendClosingTag(out, current);
            out += kLineEnd;
        } else {
            out += "/>";
            out += kLineEnd;
        }
    };

    begin(node);
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.nextChild == frame.node->Children().end()) {
            AppendIndent(out, frame.node->Level());
            AppendClosingTag(out, *frame.node);
            out += kLineEnd;
            open.pop_back();
            continue;
        }
        const xmlNode& child = **frame.nextChild++;
        begin(child);
    }
}

}  // namespace xml
