// The library's registry of handles and its checks of reals.
#include "odewrap/handles.h"

#include <cmath>
#include <string>

namespace odewrap {

namespace {

constexpr const char* kKindNames[] = {"world", "space", "body", "geom", "joint", "joint group", "mass", "mesh data"};

[[noreturn]] void RefuseNumbers(const char* what, std::initializer_list<float> values, const char* wanted) {
    std::string text = std::string(what) + " must be " + wanted + ", not (";
    const char* separator = "";
    for (float value : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
        text.append(separator).append(number);
        separator = ", ";
    }
    throw Refusal(text + ")");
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
