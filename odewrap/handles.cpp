// The library's table of handles and its checks of reals.
#include "odewrap/handles.h"

#include <cmath>
#include <string>

#include "platform/number_list.h"

namespace odewrap {

namespace {

constexpr const char* kKindNames[] = {"world", "space", "body", "geom", "joint", "joint group", "mass", "mesh data"};

[[noreturn]] void RefuseNumbers(const char* what, std::initializer_list<float> values, const char* wanted) {
    throw Refusal(std::string(what) + " must be " + wanted + ", not (" + platform::NumberList(values) + ")");
}

}  // namespace

// Never destroyed, like the rest of the wrapper's bookkeeping: a host may call the wrapper from its
// own static destructors, after ours would have run, and every object the host left alive stays
// reachable through it until the process ends.
platform::HandleTable& Handles() {
    static auto& table = *new platform::HandleTable(kKindNames);
    return table;
}

OdeHandle HandleOf(const void* object) {
    if (object == nullptr) return 0;
    const OdeHandle handle = Handles().HandleOf(object);
    if (handle == 0) throw Refusal("ODE answered an object this library never gave out");
    return handle;
}

void RequireFinite(const char* what, std::initializer_list<float> values) {
    for (float value : values) {
        if (!std::isfinite(value)) RefuseNumbers(what, values, "finite");
    }
}

void RequireNumber(const char* what, std::initializer_list<float> values) {
    for (float value : values) {
        if (std::isnan(value)) RefuseNumbers(what, values, "numbers");
    }
}

}  // namespace odewrap
