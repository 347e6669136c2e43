// The host's clock: the platform's steady millisecond clock unless a test put its own in place.
#include "host/scene/host_clock.h"

#include "platform/clock.h"

namespace host {

namespace {
MillisecondClock current = &platform::Milliseconds;
}

std::int64_t Now() { return current(); }

void UseClock(MillisecondClock clock) { current = clock != nullptr ? clock : &platform::Milliseconds; }

}  // namespace host
