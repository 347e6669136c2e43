// The library as a whole: closing ODE, naming its own version and ODE's, and the last error of any export.
#include <ode/version.h>

#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "platform/version.h"

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void odeCloseODE() {
    Door().Guarded(__func__, [] {
        StartOde();
        DestroyEverything();
        StopOde();
    });
}
const char* odeGetVersion() { return dODE_VERSION; }
int32_t odeWrapVersion() { return QUILLON_VERSION_NUMBER; }
const char* LastError() { return Door().LastError(); }
void ClearError() { Door().ClearError(); }

}  // namespace exported
