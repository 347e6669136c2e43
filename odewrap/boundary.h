// The export boundary: ODE is started before any call, and a refused call is reported, never fatal.
#pragma once

#include <stdexcept>
#include <string>

namespace odewrap {

// What ODE's error and debug handlers and the handle checks raise; the boundary catches it.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason) : std::runtime_error(reason) {}
};

// Starts ODE once (again after StopOde), with handlers that turn ODE's fatal errors into Refusals.
void StartOde();
void StopOde();

// Writes "OdeWrap: <function>: <reason>" to standard error.
void Report(const char* function, const char* reason);

// Runs one export's body. ODE would abort the process on a refused argument, so its handlers
// throw instead, and nothing may cross into a host written in another language.
template <class Body>
void Guarded(const char* function, Body&& body) {
    try {
        StartOde();
        body();
    } catch (const std::exception& error) {
        Report(function, error.what());
    }
}

template <class Result, class Body>
Result GuardedOr(const char* function, Result neutral, Body&& body) {
    try {
        StartOde();
        return body();
    } catch (const std::exception& error) {
        Report(function, error.what());
        return neutral;
    }
}

}  // namespace odewrap
