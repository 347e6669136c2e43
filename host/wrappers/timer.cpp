// Interval timer.
#include "host/wrappers/timer.h"

#include "host/scene/host_clock.h"

namespace host {

Timer Timer::Create(std::int32_t intervalMilliseconds) { return Timer(Now(), intervalMilliseconds); }

std::int32_t Timer::Due() {
    // With a tick at 1000 and an interval of 500, the timer is not due at 1500 and is due at 1501;
    // after Reset there is no tick, so it is due at once.
    if (lastTick_ && *lastTick_ + interval_ >= Now()) return 0;
    // Now is read again here, so the new tick may be slightly later than the time just compared.
    lastTick_ = Now();
    return 1;
}

void Timer::Reset() { lastTick_.reset(); }

}  // namespace host
