// Console output of host programs: one line per print, each ended by CR LF.
#pragma once

#include <string_view>

namespace platform {

// Writes text followed by "\r\n" to standard output and flushes it, so lines appear in order
// with anything the engine libraries print.
void PrintLine(std::string_view text);

}  // namespace platform
