// Recorded values as a person reads them in a divergence report.
#pragma once

#include <string>
#include <string_view>

namespace replay {

// A text from a recording as it may be printed: printable ASCII as it is, a quote or backslash after a
// backslash, any other byte as \xNN. A recording comes from elsewhere: what it holds must not move
// the cursor, clear the screen or break the line a report stands on.
std::string Escaped(std::string_view text);

// "node = 0x2200000e, x = 1.5" for the parameters "EngineHandle node, float x" and their recorded bytes.
std::string ArgumentsText(const std::string& parameters, const std::string& bytes);
// "0x2200000e", "\"text\"", "(nothing)" for a void result.
std::string ResultText(const std::string& resultType, const std::string& bytes);

}  // namespace replay
