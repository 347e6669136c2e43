// WriteText: the host function every glue registers, so that scripts can print.
#pragma once

#include <lua.hpp>

namespace host {

// Prints argument 1 (a string or number) on a line of its own; returns no results.
int WriteText(lua_State* state);

}  // namespace host
