// Turns fuzz input into a script of engine command calls, so that the fuzzer varies the calls and their
// arguments rather than Lua's syntax.
#pragma once

#include <string>
#include <string_view>

namespace fuzz_commands {

// Each input line is "Command argument argument ...", separated by spaces. Arguments are "nil", "true",
// "false", "{}", "$N" (what line N's call returned, from 1), a number, or else a string. Each call runs
// under pcall, so a refused call does not end the script; lines naming no command, and lines after the
// first kMaxCalls, are left out.
std::string ScriptOfCalls(std::string_view input);

inline constexpr int kMaxCalls = 64;

}  // namespace fuzz_commands
