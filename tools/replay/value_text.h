// Recorded values as a person reads them in a divergence report.
#pragma once

#include <string>

namespace replay {

// "node = 0x2200000e, x = 1.5" for the parameters "EngineHandle node, float x" and their recorded bytes.
std::string ArgumentsText(const std::string& parameters, const std::string& bytes);
// "0x2200000e", "\"text\"", "(nothing)" for a void result.
std::string ResultText(const std::string& resultType, const std::string& bytes);

}  // namespace replay
