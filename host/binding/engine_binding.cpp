// Filling the engine slots from a loaded library's table of decorated names.
#include "host/binding/engine_binding.h"

#include "platform/decorated_exports.h"

namespace binding {

namespace {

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

EngineFunctions& Engine() {
    static EngineFunctions functions;
    return functions;
}

void BindEngineFrom(HMODULE module) {
    EngineFunctions& engine = Engine();
#define HOST_ENGINE_FUNCTION(Result, Name, Parameters)                                                   \
    {                                                                                                    \
        static constexpr platform::DecoratedName kName =                                                 \
            platform::Decorate(#Name, ArgumentBytesOf<Result(*) Parameters>());                          \
        Bind(engine.Name, module, kName.text);                                                           \
    }
#include "host/binding/engine_functions.h"
#undef HOST_ENGINE_FUNCTION
}

int BindEngine() {
    // Loaded for the life of the process: the slots point into it.
    BindEngineFrom(LoadLibraryA("Quillon.dll"));
    return 1;
}

}  // namespace binding
