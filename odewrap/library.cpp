// The library as a whole: closing ODE, naming its version, and the last error of any export.
#include <ode/version.h>

#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"

using namespace odewrap;

void odeCloseODE() {
    Door().Guarded(__func__, [] {
        StartOde();
        DestroyEverything();
        StopOde();
    });
}
const char* odeGetVersion() { return dODE_VERSION; }
const char* LastError() { return Door().LastError(); }
void ClearError() { Door().ClearError(); }
