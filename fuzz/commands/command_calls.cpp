// The script of command calls that a fuzz input stands for.
#include "fuzz/commands/command_calls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz_commands {
namespace {

// Each name is written into the script as a bare identifier, so only these exact spellings become
// calls; any other first token drops the whole line.
constexpr std::array<std::string_view, 12> kCommands = {
    "CreateGroup", "GroupAdd",     "LoadEntity", "GroupCount", "GroupGet", "GroupFind",
    "InitDisplay", "FreeResource", "LoadScene",  "CreateInput", "KeyDown", "WriteText",
};

// Empty pieces are dropped, so repeated, leading or trailing separators yield nothing: Split("a  b
// ", ' ') gives {"a", "b"}. The loop runs while start reaches size, so a last piece with no
// separator after it is kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        // find gives npos when no separator is left; min clamps that to the end of the text.
        std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Every byte as a decimal escape: no input can close the string and write Lua of its own.
std::string StringLiteral(std::string_view text) {
    std::string literal = "\"";
    for (unsigned char byte : text) literal += "\\" + std::to_string(byte);
    return literal + "\"";
}

std::string NumberLiteral(double value) {
    // Lua has no literal for NaN, so 0/0 makes one when the script runs.
    if (std::isnan(value)) return "(0/0)";
    if (std::isinf(value)) return value > 0 ? "math.huge" : "-math.huge";
    char text[40];
    // %.17g prints enough digits for the same double to read back.
    std::snprintf(text, sizeof text, "%.17g", value);
    return std::string("(") + text + ")";
}

std::string Argument(std::string_view token, int callNumber) {
    // Lua's own literals pass through unchanged.
    if (token == "nil" || token == "true" || token == "false" || token == "{}") return std::string(token);
    const std::string text(token);
    if (token.size() > 1 && token[0] == '$') {
        char* end = nullptr;
        const long line = std::strtol(text.c_str() + 1, &end, 10);
        // Only earlier calls can be referred to: on call 3, "$1" and "$2" become R[1] and R[2],
        // while "$3", "$0" or "$2x" fall through and are read as a number or else a string.
        if (*end == '\0' && line >= 1 && line < callNumber) return "R[" + std::to_string(line) + "]";
    }
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole token must be used up, so "12" is a number but "12abc" becomes a string.
    if (end != text.c_str() && *end == '\0') return NumberLiteral(number);
    return StringLiteral(token);
}

}  // namespace

std::string ScriptOfCalls(std::string_view input) {
    std::string script = "local R = {}\n";
    int calls = 0;
    for (std::string_view line : Split(input, '\n')) {
        const std::vector<std::string_view> tokens = Split(line, ' ');
        // Skipped lines use up no call number, so $N counts calls only, not input lines.
        if (tokens.empty() || std::find(kCommands.begin(), kCommands.end(), tokens[0]) == kCommands.end()) continue;
        if (++calls > kMaxCalls) break;
        // pcall gives a status and then the results; select(2, ...) puts the first result, or the
        // error message when the call fails, into R[N].
        std::string call = "R[" + std::to_string(calls) + "] = select(2, pcall(" + std::string(tokens[0]);
        for (std::size_t k = 1; k < tokens.size(); ++k) call += ", " + Argument(tokens[k], calls);
        script += call + "))\n";
    }
    return script;
}

}  // namespace fuzz_commands
