// The stack helpers stay thin: each is one or two Lua C API calls.
#include "host/script/stack_functions.h"

#include <limits>

namespace script {

void Pop(lua_State* state, int n) {
    // lua_settop with a negative index keeps everything below the top n values: n = 2 gives
    // lua_settop(-3) and drops two, and n = -1 gives lua_settop(0), which empties the stack.
    lua_settop(state, -n - 1);
}

bool IsBoolean(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TBOOLEAN;
}

bool IsTable(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TTABLE;
}

void GetGlobal(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    // lua_gettable pops the name pushed just before and pushes the global's value from the Lua 5.1
    // globals table in its place.
    lua_gettable(state, LUA_GLOBALSINDEX);
}

void SetGlobal(lua_State* state, const char* name) {
    lua_pushstring(state, name);
    // The value was on top and the name now sits above it; lua_insert moves the name below the
    // value, so lua_settable finds key then value and pops both.
    lua_insert(state, -2);
    lua_settable(state, LUA_GLOBALSINDEX);
}

void PushFunction(lua_State* state, lua_CFunction function) {
    lua_pushcclosure(state, function, 0);
}

void RegisterGlobal(lua_State* state, const char* name, lua_CFunction function) {
    // The key is pushed before the function so that lua_settable pops both, leaving the stack as
    // it was before the call.
    lua_pushstring(state, name);
    PushFunction(state, function);
    lua_settable(state, LUA_GLOBALSINDEX);
}

const char* CheckString(lua_State* state, int index) {
    return luaL_checklstring(state, index, nullptr);
}

std::int32_t CheckInt(lua_State* state, int index) {
    // luaL_checknumber raises the Lua error for a non-number; a fractional number is then
    // truncated, so 2.9 gives 2 and -2.9 gives -2.
    return TruncateToInt32(luaL_checknumber(state, index));
}

const char* ToString(lua_State* state, int index) {
    return lua_tolstring(state, index, nullptr);
}

int DoFile(lua_State* state, const char* path) {
    const int status = luaL_loadfile(state, path);
    if (status != 0) {
        return status;
    }
    // Runs the loaded chunk with no arguments, no results and no error handler; on failure the
    // error message is left on the stack.
    return lua_pcall(state, 0, 0, 0);
}

std::int32_t TruncateToInt32(double value) {
    // The range test is written so that NaN fails it too.
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        // For example, 3e9 or NaN land here, while -2147483648.5 passes the test and truncates to
        // -2147483648.
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace script
