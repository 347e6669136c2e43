// Filling the engine slots from a loaded library's table of decorated names.
#include "host/binding/engine_binding.h"

#include "host/binding/slot_binding.h"

namespace binding {

EngineFunctions& Engine() {
    static EngineFunctions functions;
    return functions;
}

void BindEngineFrom(HMODULE module) {
    EngineFunctions& engine = Engine();
#define QUILLON_EXPORT(Result, Name, Parameters) HOST_BIND_SLOT(engine.Name, module, Result, Name, Parameters)
#include "quillon.h"
}

int BindEngine() {
    // Loaded for the life of the process: the slots point into it.
    BindEngineFrom(LoadLibraryA("Quillon.dll"));
    return 1;
}

}  // namespace binding
