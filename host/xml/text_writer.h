// Writes a tree in the text form: one element per line, two spaces of indent per level, CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "host/xml/node.h"

namespace xml {

// The first line of every saved text file.
inline constexpr std::string_view kTextHeader = "<?xml version=\"1.0\"?>\r\n";

// Appends node and its subtree, indented by the nodes' levels.
void WriteText(const xmlNode& node, std::string& out);

}  // namespace xml
