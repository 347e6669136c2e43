// Engine objects behind the handles that hosts pass in, with the door check for "no object".
#pragma once

#include <string>

#include "engine/exports/handles.h"
#include "platform/runtime_error.h"

namespace exports {

// The object that `handle` carries; a run-time error naming `what` when the handle is 0.
template <class Object>
Object& Require(EngineHandle handle, const char* what) {
    if (handle == 0) throw platform::RuntimeError(std::string("no ") + what + " was given (the handle is 0)");
    return *ObjectOf<Object>(handle);
}

}  // namespace exports
