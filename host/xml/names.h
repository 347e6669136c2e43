// Name comparison for searches and sort keys: case folding touches A to Z only.
#pragma once

#include <string>
#include <string_view>

namespace xml {

std::string LowerAscii(std::string_view text);
bool NamesMatch(std::string_view a, std::string_view b, bool caseSensitive);

}  // namespace xml
