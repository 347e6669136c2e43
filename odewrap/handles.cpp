// The library's registry of handles and its checks of reals.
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

platform::HandleRegistry& Handles() {
    static platform::HandleRegistry registry(kKindNames);
    return registry;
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
