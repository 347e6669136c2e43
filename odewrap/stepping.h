// Stepping a world so that a step ODE gives up half-way leaves nothing broken behind.
#pragma once

#include <ode/ode.h>

namespace odewrap {

using StepFunction = int (*)(dWorldID, dReal);

// Each world steps on threading of its own: a step that ODE's checks abort half-way leaves its jobs
// queued there, which would fail the shared threading's teardown when ODE closes.
void GiveOwnThreading(dWorldID world);
void ReleaseOwnThreading(dWorldID world);

// One step, refused before it starts when a body of the world holds values that are not finite
// (a step would assert on them half-way), and on fresh threading after a step that failed.
void StepWorld(dWorldID world, float stepSize, StepFunction step);

}  // namespace odewrap
