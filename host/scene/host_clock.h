// The millisecond clock that host timers and particle bursts read, replaceable for tests.
#pragma once

#include <cstdint>

namespace host {

using MillisecondClock = std::int64_t (*)();

// Milliseconds of the clock in use; only differences between readings mean anything.
std::int64_t Now();

// Makes `clock` the clock that Now reads; nullptr goes back to the system's steady clock.
void UseClock(MillisecondClock clock);

}  // namespace host
