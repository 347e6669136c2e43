// Turning C++ exceptions into Lua errors at the host-function boundary.
#include "host/glue/host_function_guard.h"

#include <exception>

namespace host {

int RunGuarded(lua_State* state, lua_CFunction body) {
    // The message is copied into Lua inside the handler, so that no C++ object is alive when
    // lua_error jumps out of this frame.
    try {
        return body(state);
    } catch (const std::exception& error) {
        luaL_where(state, 1);
        lua_pushstring(state, error.what());
    } catch (...) {
        luaL_where(state, 1);
        lua_pushstring(state, "unknown C++ exception");
    }
    lua_concat(state, 2);
    return lua_error(state);
}

}  // namespace host
