// The library's table of handles and its checks of reals.
#include "odewrap/handles.h"

#include <cmath>
#include <string>

#include "platform/number_list.h"

namespace odewrap {

namespace {

[[noreturn]] void RefuseNumbers(const char* what, std::initializer_list<float> values, const char* wanted) {
    throw Refusal(std::string(what) + " must be " + wanted + ", not (" + platform::NumberList(values) + ")");
}

}  // namespace

OdeHandle HandleOf(const void* object) {
    // A null object maps to 0, so 0 means none; a non-null object without a handle is refused.
    if (object == nullptr) return 0;
    const OdeHandle handle = Handles().HandleOf(object);
    if (handle == 0) throw Refusal("ODE answered an object this library never gave out");
    return handle;
}

void RequireFinite(const char* what, std::initializer_list<float> values) {
    for (float value : values) {
        // The first NaN or infinity refuses the call, and the message lists all the values, not
        // only the bad one.
        if (!std::isfinite(value)) RefuseNumbers(what, values, "finite");
    }
}

void RequireNumber(const char* what, std::initializer_list<float> values) {
    for (float value : values) {
        // Only NaN is refused here; infinities pass.
        if (std::isnan(value)) RefuseNumbers(what, values, "numbers");
    }
}

}  // namespace odewrap
