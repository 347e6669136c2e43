// The binary form. Reading checks every length against the bytes that are left before it allocates, so a
// damaged file raises an error instead of asking for gigabytes; both directions walk the tree with an
// explicit stack.
#include "host/xml/binary_format.h"

#include <cstdint>
#include <vector>

#include "host/xml/attribute.h"
#include "platform/runtime_error.h"

namespace xml {

namespace {

void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Four bytes, lowest first: 258 is written as 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

void AppendString(std::string& out, std::string_view text) {
    // A length prefix followed by the raw bytes, with no terminator.
    AppendInt32(out, static_cast<std::int32_t>(text.size()));
    out += text;
}

// Name, value and attributes of one record, and its child count; the children follow.
void AppendRecordHead(std::string& out, const xmlNode& node) {
    // The head's order is name, value, attribute count, name and value pairs, then child count;
    // ReadBinary reads it back in the same order.
    AppendString(out, node.name);
    AppendString(out, node.value);
    AppendInt32(out, static_cast<std::int32_t>(node.Attributes().size()));
    for (const AttributePtr& attribute : node.Attributes()) {
        AppendString(out, attribute->name);
        AppendString(out, attribute->value);
    }
    AppendInt32(out, node.ChildCount());
}

// A cursor over a byte view in which every read checks what is left first and throws on a
// shortfall.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t ReadInt32() {
        Require(4);
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned char keeps bytes of 0x80 and above from sign-extending into the
            // higher bits.
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[cursor_ + i])) << (8 * i);
        }
        cursor_ += 4;
        return static_cast<std::int32_t>(bits);
    }

    std::string ReadString() {
        const std::int32_t length = ReadInt32();
        // A negative length fails, and Require rejects an oversized one before the string is
        // built.
        if (length < 0) Fail();
        Require(static_cast<std::size_t>(length));
        std::string text(bytes_.substr(cursor_, static_cast<std::size_t>(length)));
        cursor_ += static_cast<std::size_t>(length);
        return text;
    }

    // Reads the attributes and the child count that close a record head.
    std::int32_t ReadAttributesAndChildCount(xmlNode& node) {
        const std::int32_t attributeCount = ReadInt32();
        // A negative count reads no attributes; an overstated count fails at Require once the
        // bytes run out.
        for (std::int32_t i = 0; i < attributeCount; ++i) {
            std::string name = ReadString();
            // The name is read into a local first so that it is always read before the value,
            // since the order in which arguments are evaluated is unspecified.
            node.AppendAttribute(std::move(name), ReadString());
        }
        return ReadInt32();
    }

private:
    void Require(std::size_t count) const {
        // Comparing against the bytes left avoids overflow in cursor plus count; the cursor never
        // passes the end.
        if (count > bytes_.size() - cursor_) Fail();
    }
    [[noreturn]] static void Fail() { throw platform::RuntimeError("Error reading from stream"); }

    std::string_view bytes_;
    std::size_t cursor_ = 0;
};

}  // namespace

bool HasBinarySignature(std::string_view bytes) {
    if (bytes.size() < kBinarySignature.size()) return false;
    for (std::size_t i = 0; i < kBinarySignature.size(); ++i) {
        // Compared as unsigned bytes against the signature.
        if (static_cast<unsigned char>(bytes[i]) != kBinarySignature[i]) return false;
    }
    return true;
}

void WriteBinary(const xmlNode& node, std::string& out) {
    struct Frame {
        const xmlNode* node;
        xmlNode::ChildList::const_iterator nextChild;
    };
    // Each head is written when its node is first reached, so the output is preorder: a root with
    // children A (holding C) and B writes root, A, C, B.
    AppendRecordHead(out, node);
    std::vector<Frame> open{{&node, node.Children().begin()}};
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.nextChild == frame.node->Children().end()) {
            open.pop_back();
            continue;
        }
        // The iterator is advanced before push_back, which may reallocate the vector and leave the
        // frame reference dangling.
        const xmlNode& child = **frame.nextChild++;
        AppendRecordHead(out, child);
        open.push_back({&child, child.Children().begin()});
    }
}

void ReadBinary(std::string_view records, xmlNode& root) {
    struct Frame {
        xmlNode* node;
        std::int32_t childrenLeft;  // a negative count reads as none
    };
    RecordReader reader(records);
    root.name = reader.ReadString();
    root.value = reader.ReadString();
    // The root's name and value are read directly; its frame starts with its stored child count.
    std::vector<Frame> open{{&root, reader.ReadAttributesAndChildCount(root)}};
    while (!open.empty()) {
        Frame& frame = open.back();
        // A count of zero or less closes the frame.
        if (frame.childrenLeft <= 0) {
            open.pop_back();
            continue;
        }
        --frame.childrenLeft;
        // The child's name is read as AddNode's argument before its value, matching the order in
        // the record head.
        const NodePtr child = frame.node->AddNode(reader.ReadString(), AS_CHILD);
        child->value = reader.ReadString();
        const std::int32_t childCount = reader.ReadAttributesAndChildCount(*child);
        // The frame reference is not used after this push, which may reallocate the vector.
        open.push_back({child.get(), childCount});
    }
}

}  // namespace xml
