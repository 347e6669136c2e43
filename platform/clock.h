// The millisecond clock that host timers read.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a steady clock; only differences between two readings mean anything.
std::int64_t Milliseconds();

}  // namespace platform
