// Reads the text form into a tree.
#pragma once

#include <string_view>

#include "host/xml/node.h"

namespace xml {

// Parses text into root: the top-level element's name, attributes and content go to root itself. Raises
// platform::RuntimeError with an "XML Parse Error: ..." message; the tree then keeps what was built so far.
void ParseText(std::string_view text, xmlNode& root);

}  // namespace xml
