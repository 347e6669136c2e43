// The process-wide map from engine body handles back to the host bodies that own them.
#pragma once

#include "host/binding/host_globals.h"

namespace host {

class Body;

// Files `body` under `handle`; a handle already in the map keeps its first body.
inline void InsertBody(EngineHandle handle, Body* body) { binding::Globals().bodies.emplace(handle, body); }

// The body filed under `handle`, or nullptr.
inline Body* FindBody(EngineHandle handle) {
    auto& bodies = binding::Globals().bodies;
    auto found = bodies.find(handle);
    return found != bodies.end() ? found->second : nullptr;
}

}  // namespace host
