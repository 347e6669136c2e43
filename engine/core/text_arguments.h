// Checks of the strings that hosts pass in, so that a missing one fails with a message instead of a crash.
#pragma once

#include <string>

#include "platform/runtime_error.h"

namespace core {

// The text, or a run-time error saying which `what` was missing.
inline std::string RequireText(const char* text, const char* what) {
    if (text == nullptr || *text == '\0') throw platform::RuntimeError(std::string("no ") + what + " was given");
    return text;
}

}  // namespace core
