// Numbers in scene descriptions: the longest decimal prefix of an attribute's text, as a 32-bit float.
#pragma once

#include <string_view>

namespace host {

// Reads leading blanks, an optional sign, digits with an optional fraction and an optional exponent,
// and stops at the first character that does not fit; text without such a number reads as 0. The
// value is read in double precision and then rounded to float. Hexadecimal, "inf" and "nan" are not
// decimal numbers here and read as 0.
float ReadDecimalNumber(std::string_view text);

}  // namespace host
