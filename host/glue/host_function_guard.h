// The boundary of every host function: C++ exceptions become Lua errors before they reach Lua's C frames.
#pragma once

#include <lua.hpp>

namespace host {

// Runs `body`. An exception it throws is caught here and raised as a Lua error whose message is
// the script position of the call followed by the exception's text, so that it ends the running
// chunk and reaches the engine's error text like any other script error.
//
// Lua raises its own errors with longjmp, which skips C++ destructors: `body` reads its arguments
// before it makes anything that owns memory.
int RunGuarded(lua_State* state, lua_CFunction body);

template <lua_CFunction Body>
int Guarded(lua_State* state) {
    return RunGuarded(state, Body);
}

}  // namespace host
