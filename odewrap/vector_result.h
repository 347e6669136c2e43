// The vector result that vector getters write and odeVectorW/X/Y/Z read.
#pragma once

#include <ode/ode.h>

namespace odewrap {

void SetVectorResult(dReal x, dReal y, dReal z, dReal w = 0);
void SetVectorResult(const dReal* xyz);
// ODE's quaternions are stored w, x, y, z.
void SetQuaternionResult(const dReal* wxyz);

}  // namespace odewrap
