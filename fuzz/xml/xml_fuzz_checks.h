// Checks both XML fuzzers apply to whatever tree an input produced.
#pragma once

#include <cstdlib>
#include <string>

#include "host/xml/binary_format.h"
#include "host/xml/node.h"
#include "host/xml/text_writer.h"

namespace xml_fuzz {

// The tree must survive being written in both forms, and the binary form must read back to the same bytes.
inline void CheckWritersAndBinaryRoundTrip(const xml::xmlNode& root) {
    std::string text;
    xml::WriteText(root, text);
    std::string binary;
    xml::WriteBinary(root, binary);
    const xml::NodePtr reread = xml::xmlNode::Create("root");
    xml::ReadBinary(binary, *reread);
    std::string rewritten;
    xml::WriteBinary(*reread, rewritten);
    if (rewritten != binary) std::abort();
}

}  // namespace xml_fuzz
