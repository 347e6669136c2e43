// Filling the ODE slots from the wrapper library's table of decorated names.
#include "host/ode/ode_binding.h"

#include "host/b3d/model_lists.h"
#include "platform/decorated_exports.h"

namespace binding {

namespace {

inline constexpr const char* kOdeLibrary = "OdeWrap";

template <class Function>
void Bind(Function& slot, HMODULE module, const char* decoratedName) {
    FARPROC found = GetProcAddress(module, decoratedName);
    slot = found != nullptr ? reinterpret_cast<Function>(found) : Uninitialized<Function>();
}

template <class Function>
constexpr std::size_t ArgumentBytesOf() {
    return platform::ArgumentBytes(static_cast<Function>(nullptr));
}

}  // namespace

OdeFunctions& Ode() {
    static OdeFunctions functions;
    return functions;
}

void BindOdeFrom(HMODULE module) {
    OdeFunctions& ode = Ode();
#define ODEWRAP_EXPORT(Result, Name, Parameters)                                                          \
    {                                                                                                     \
        static constexpr platform::DecoratedName kName =                                                  \
            platform::Decorate(#Name, ArgumentBytesOf<Result(*) Parameters>());                           \
        Bind(ode.Name, module, kName.text);                                                               \
    }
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
