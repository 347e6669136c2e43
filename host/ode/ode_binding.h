// The host's 362 slots for the ODE wrapper library's functions, and the binder that fills them by name.
#pragma once

#include <cstddef>

#include "host/binding/uninitialized_function.h"
#include "odewrap/odewrap.h"
#include "platform/windows_loader.h"

namespace binding {

// One slot per wrapper function, typed as the wrapper's own list declares it; every slot holds
// the stub of uninitialized_function.h until BindOdeFrom finds its name.
struct OdeFunctions {
#define ODEWRAP_EXPORT(Result, Name, Parameters) Result(*Name) Parameters = Uninitialized<Result(*) Parameters>();
#include "odewrap/odewrap.h"
};

inline constexpr std::size_t kOdeFunctionCount = 0
#define ODEWRAP_EXPORT(Result, Name, Parameters) +1
#include "odewrap/odewrap.h"
    ;

// The process's slots.
OdeFunctions& Ode();

// Looks every name up in `module`, in list order, by its exact decorated text
// ("_odeWorldCreate@0"); a name the module lacks, or every name when `module` is null, gets the
// stub. Nothing is printed.
void BindOdeFrom(HMODULE module);

// The binding unit's start-up: the B3D reader's unit first, then the wrapper library "OdeWrap"
// is loaded and bound. A missing library is not reported: every slot keeps the stub, which raises
// "Attempt to call uninitialized function pointer" when called. Runs once; later calls do nothing.
void StartOdeBinding();

}  // namespace binding
