// The host's slots for the engine library's functions, and the binder that fills them by name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/binding/uninitialized_function.h"
#include "platform/windows_loader.h"
#include "quillon.h"

namespace binding {

// One slot per engine function, typed as the library's own list declares it; every slot holds the
// stub of uninitialized_function.h until BindEngine finds its name.
struct EngineFunctions {
#define QUILLON_EXPORT(Result, Name, Parameters) Result(*Name) Parameters = Uninitialized<Result(*) Parameters>();
#include "quillon.h"
};

inline constexpr std::size_t kEngineFunctionCount = 0
#define QUILLON_EXPORT(Result, Name, Parameters) +1
#include "quillon.h"
    ;

// The process's slots.
EngineFunctions& Engine();

// Looks every name up in `module` by its exact decorated text ("_PositionNode@16"); a name the
// module lacks, or every name when `module` is null, gets the stub. Nothing is printed.
void BindEngineFrom(HMODULE module);

// Loads "Quillon.dll" and binds from it; a missing library leaves every slot at the stub. 1 always.
int BindEngine();

}  // namespace binding
