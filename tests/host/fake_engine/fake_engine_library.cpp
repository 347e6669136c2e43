// An engine library that answers every name the host binds and records each call as text.
//
// Each call is logged as "Name(argument, ...)": handles and integers in decimal, floats with nine
// significant digits (exact for 32-bit floats), strings in double quotes. A call answers the next
// value that the test queued for its name (the last queued value stays); without one, handle and
// address results are fresh numbers from 1000 upwards and every other result is 0. The host never
// reads through the addresses, so they need not point anywhere.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/decorated_exports.h"
#include "quillon.h"

namespace {

struct FakeState {
    std::string calls;
    std::map<std::string, std::deque<double>> answers;
    std::uintptr_t nextHandle = 1000;
};

FakeState& State() {
    static FakeState state;
    return state;
}

std::string Format(std::int32_t value) { return std::to_string(value); }
std::string Format(EngineHandle value) { return std::to_string(value); }
std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
std::string Format(const char* text) { return std::string("\"") + text + "\""; }
template <class Pointee>
std::string Format(Pointee* address) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(address));
}

template <class Result>
Result Answer(const std::string& name) {
    FakeState& state = State();
    auto queued = state.answers.find(name);
    if (queued != state.answers.end() && !queued->second.empty()) {
        double value = queued->second.front();
        if (queued->second.size() > 1) queued->second.pop_front();
        if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<Result>(static_cast<std::uintptr_t>(value));
        else
            return static_cast<Result>(value);
    }
    if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<Result>(state.nextHandle++);
    else if constexpr (std::is_same_v<Result, EngineHandle>)
        return state.nextHandle++;
    else
        return Result{};
}

template <platform::FixedString Name, class Function>
struct Recorder;

template <platform::FixedString Name, class Result, class... Arguments>
struct Recorder<Name, Result (*)(Arguments...)> {
    static Result Call(Arguments... arguments) {
        std::string line = std::string(Name.text) + "(";
        [[maybe_unused]] const char* separator = "";
        ((line += separator + Format(arguments), separator = ", "), ...);
        State().calls += line + ")\n";
        if constexpr (!std::is_void_v<Result>) return Answer<Result>(Name.text);
    }
};

}  // namespace

// The test's side: the calls so far, forgetting them, and queuing answers.
extern "C" {
const char* FakeEngineCalls() { return State().calls.c_str(); }
void FakeEngineForget() {
    State().calls.clear();
    State().answers.clear();
}
void FakeEngineAnswer(const char* name, double value) { State().answers[name].push_back(value); }
}

namespace {

#define QUILLON_EXPORT(Result, Name, Parameters)                                                          \
    DecoratedExport{platform::kDecoratedNameOf<&Recorder<#Name, Result(*) Parameters>::Call, #Name>.text, \
                    reinterpret_cast<DecoratedAddress>(&Recorder<#Name, Result(*) Parameters>::Call)},

const DecoratedExport kExports[] = {
#include "quillon.h"
    PLATFORM_DECORATED_EXPORT(FakeEngineCalls),
    PLATFORM_DECORATED_EXPORT(FakeEngineForget),
    PLATFORM_DECORATED_EXPORT(FakeEngineAnswer),
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
