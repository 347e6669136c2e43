// The library as a whole: closing ODE and naming its version.
#include <ode/version.h>

#include "odewrap/handles.h"

using namespace odewrap;

void odeCloseODE() { StopOde(); }
const char* odeGetVersion() { return dODE_VERSION; }
