// The compact binary form of a tree: a three-byte signature, then node records of length-prefixed byte
// strings and counts, all 32-bit little-endian.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/xml/node.h"

namespace xml {

inline constexpr std::array<unsigned char, 3> kBinarySignature{0xD8, 0xF1, 0xBC};

bool HasBinarySignature(std::string_view bytes);

// Appends the record of node and, after it, the records of its children in order.
void WriteBinary(const xmlNode& node, std::string& out);

// Reads the record that starts at records into root: its name and value replace root's, its attributes
// and children are appended. Raises platform::RuntimeError("Error reading from stream") when the data
// ends inside a record or a length is negative; the tree then keeps what was read so far.
void ReadBinary(std::string_view records, xmlNode& root);

}  // namespace xml
