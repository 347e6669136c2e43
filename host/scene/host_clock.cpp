// The host's clock: the platform's steady millisecond clock or the engine's fixed frame clock, unless a
// test put its own in place.
#include "host/scene/host_clock.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/clock.h"
#include "platform/frame_time.h"

namespace host {

namespace {

// A step near the float's largest passes the counter's range within a frame: the clock stops here, far
// beyond it still from any interval that a timer adds to a reading.
constexpr double kLatest = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);

MillisecondClock testClock = nullptr;
std::optional<float> fixedStep;  // seconds, 0 on the real clock; read at the first reading of the clock
std::int64_t framesRendered = 0;

float FixedStep() {
    if (!fixedStep) fixedStep = platform::FixedFrameTimeInEnvironment();
    return *fixedStep;
}

}  // namespace

std::int64_t Now() {
    if (testClock != nullptr) return testClock();
    if (FixedStep() == 0) return platform::Milliseconds();
    // From the frame count rather than a running sum, which would gather the step's rounding frame by frame.
    const double milliseconds = static_cast<double>(framesRendered) * FixedStep() * 1000.0;
    return static_cast<std::int64_t>(std::min(milliseconds, kLatest));
}

void FrameRendered() { ++framesRendered; }

void UseClock(MillisecondClock clock) {
    testClock = clock;
    fixedStep.reset();
}

}  // namespace host
