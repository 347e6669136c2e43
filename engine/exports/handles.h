// Conversions between engine objects and the handles that carry their addresses across the interface.
#pragma once

#include <cstdint>

#include "quillon.h"

namespace exports {

template <class Object>
EngineHandle HandleOf(Object* object) {
    return reinterpret_cast<EngineHandle>(object);
}

template <class Object>
Object* ObjectOf(EngineHandle handle) {
    return reinterpret_cast<Object*>(handle);
}

}  // namespace exports
