// The time each rendered frame moves the engine on by: the real clock, or a fixed step that makes runs repeat.
#pragma once

namespace core {

// Reads QUILLON_FRAME_TIME once, as the engine starts. A finite number of seconds above 0 fixes every
// frame's step at it and gives the engine's random draws (where particles are emitted, and how)
// generators of their own, seeded alike in every run: one for each particle system, and one for the rest. Unset or empty, frames follow the real clock; so
// they do after any other value, which is reported in the log and on standard error.
void StartFrameClock();

// The step of the fixed clock in seconds; 0 on the real clock.
float FixedFrameTime();

// Whether frames move on by a step given to them (the fixed one, or the one a recording keeps or a
// replay hands back) rather than by the time the engine's root measures itself.
bool FrameStepsAreGiven();

}  // namespace core
