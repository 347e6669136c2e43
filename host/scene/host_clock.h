// The millisecond clock that host timers and particle bursts read, replaceable for tests.
#pragma once

#include <cstdint>

namespace host {

using MillisecondClock = std::int64_t (*)();

// Milliseconds of the clock in use; only differences between readings mean anything. That is the
// system's steady clock, unless QUILLON_FRAME_TIME fixes the engine's frame step (read by the engine's
// own rule at the first reading, so that both keep one clock): then the time of the frames rendered so
// far at that step, so that what the host switches by the clock (a burst's sparks) switches at the same
// frame in every run, however long the frames really take.
std::int64_t Now();

// Moves the fixed frame clock on by one frame; Scene::Render calls it after each Render3D.
void FrameRendered();

// Makes `clock` the clock that Now reads; nullptr goes back to the host's own clock, which reads
// QUILLON_FRAME_TIME again.
void UseClock(MillisecondClock clock);

}  // namespace host
