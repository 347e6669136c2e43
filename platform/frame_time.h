// The setting that fixes the time every rendered frame moves on by, read alike by the engine and the host
// runtime, so that both keep one clock.
#pragma once

namespace platform {

constexpr const char* kFrameTimeVariable = "QUILLON_FRAME_TIME";

// The number of seconds that `text` spells in full, when it is finite and above 0 as a float; 0 otherwise
// (frames then follow the real clock).
float FixedFrameTimeIn(const char* text);

// The step that QUILLON_FRAME_TIME fixes, as FixedFrameTimeIn reads it; 0 when it is unset or fixes none.
float FixedFrameTimeInEnvironment();

}  // namespace platform
