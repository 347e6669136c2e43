// Error reports of the engine library: to "Ogre.log" when it is open, and always to standard error.
#pragma once

#include <string_view>

namespace core {

void LogError(std::string_view where, std::string_view message);

}  // namespace core
