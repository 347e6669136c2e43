// The export boundary: ODE is started before any call, and a refused call is reported, never fatal.
#pragma once

#include <string>

#include "platform/export_door.h"
#include "platform/runtime_error.h"

namespace odewrap {

// What ODE's error and debug handlers and the argument checks raise; the door catches it.
class Refusal : public platform::RuntimeError {
public:
    explicit Refusal(const std::string& reason) : platform::RuntimeError(reason) {}
};

// Starts ODE once (again after StopOde), with handlers that turn ODE's fatal errors into Refusals.
void StartOde();
void StopOde();

// Writes "OdeWrap: <function>: <reason>" to standard error and keeps the last error for LastError.
platform::ExportDoor& Door();

// Runs one export's body. ODE would abort the process on a refused argument, so its handlers
// throw instead, and nothing may cross into a host written in another language.
template <class Body>
void Guarded(const char* function, Body&& body) {
    Door().Guarded(function, [&] {
        StartOde();
        body();
    });
}

template <class Result, class Body>
Result GuardedOr(const char* function, Result neutral, Body&& body) {
    return Door().GuardedOr(function, neutral, [&]() -> Result {
        StartOde();
        return body();
    });
}

}  // namespace odewrap
