// QUILLON_FRAME_TIME read as a number of seconds.
#include "platform/frame_time.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform {

float FixedFrameTimeIn(const char* text) {
    const char* end = text + std::strlen(text);
    double seconds = 0;
    const std::from_chars_result read = std::from_chars(text, end, seconds);
    if (read.ec != std::errc() || read.ptr != end) return 0;
    // Checked before the conversion, which is undefined for a number beyond the float's range.
    if (!(seconds > 0 && seconds <= std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(seconds);
}

float FixedFrameTimeInEnvironment() {
    const char* value = std::getenv(kFrameTimeVariable);
    return value != nullptr ? FixedFrameTimeIn(value) : 0;
}

}  // namespace platform
