// Filling the ODE slots from the wrapper library's table of decorated names.
#include "host/ode/ode_binding.h"

#include "host/b3d/model_lists.h"
#include "host/binding/slot_binding.h"

namespace binding {

namespace {

inline constexpr const char* kOdeLibrary = "OdeWrap";

}  // namespace

OdeFunctions& Ode() {
    static OdeFunctions functions;
    return functions;
}

void BindOdeFrom(HMODULE module) {
    OdeFunctions& ode = Ode();
#define ODEWRAP_EXPORT(Result, Name, Parameters) HOST_BIND_SLOT(ode.Name, module, Result, Name, Parameters)
#include "odewrap/odewrap.h"
}

void StartOdeBinding() {
    static bool started = false;
    if (started) return;
    started = true;
    b3d::Model();  // the B3D reader's unit, whose lists the mesh builder reads
    // Loaded for the life of the process: the slots point into it.
    BindOdeFrom(LoadLibraryA(kOdeLibrary));
}

}  // namespace binding
