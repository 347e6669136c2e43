// Small helpers over the Lua 5.1 stack, shared by the script engine and the host's script commands.
#pragma once

#include <cstdint>

#include <lua.hpp>

namespace script {

// Pops n values; n = -1 empties the stack.
void Pop(lua_State* state, int n);

bool IsBoolean(lua_State* state, int index);
bool IsTable(lua_State* state, int index);

// Pushes the global called name.
void GetGlobal(lua_State* state, const char* name);

// Stores the value on top of the stack as the global called name, popping it.
void SetGlobal(lua_State* state, const char* name);

void PushFunction(lua_State* state, lua_CFunction function);
void RegisterGlobal(lua_State* state, const char* name, lua_CFunction function);

// The Check functions raise a Lua error when the argument has the wrong type; the error unwinds
// to the protected call running the script.
const char* CheckString(lua_State* state, int index);
std::int32_t CheckInt(lua_State* state, int index);

// Null when the value is neither a string nor a number.
const char* ToString(lua_State* state, int index);

// Loads and runs a script file; returns the Lua status of the step that ran last (0 on success).
int DoFile(lua_State* state, const char* path);

// Truncates toward zero; values outside the 32-bit range and NaN give INT32_MIN, as x86's
// conversion instruction does, instead of undefined behaviour.
std::int32_t TruncateToInt32(double value);

}  // namespace script
