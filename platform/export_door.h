// The door every export of our libraries goes through: no exception reaches the host, and every
// failure is reported once and kept as the library's last error for the host to read.
//
// A host written in another language cannot catch a C++ exception nor see our log, so each export
// runs its body here. Each library has one door (its own copy: symbols stay hidden), which knows
// where that library's failure lines go.
//
// A library makes its door with new and never destroys it: a host may call the library from its
// exit handlers, which run after the library's static objects are destroyed, and a refusal there
// must still find the door and the text it keeps.
#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Writes one failure line where the library keeps them (its log, standard error).
using FailureReporter = void (*)(const char* exportName, const std::string& reason);
// Describes exceptions of a library's own kinds from their own strings; "" for any other kind. A
// RuntimeError (runtime_error.h) is a refusal and reads as its message; any other exception is an
// internal error, and its text says so and names its type.
using ExceptionDescriber = std::string (*)(const std::exception_ptr& error);
// Problems found while a call still did its work (a texture drawn as a placeholder, say), each once, oldest
// first; the door reports them for the call like failures, so that the host reads the last one.
using ProblemTaker = std::vector<std::string> (*)();

class ExportDoor {
public:
    ExportDoor(FailureReporter report, ExceptionDescriber describe = nullptr, ProblemTaker takeProblems = nullptr);

    // Reports `reason` for the export and keeps "<exportName>: <reason>" as the last error.
    void Fail(const char* exportName, const std::string& reason);
    void Fail(const char* exportName, const std::exception_ptr& error);

    // The text of the most recent failure, "" after ClearError or before any; owned by the door
    // and unchanged until the next failure or ClearError.
    const char* LastError() const { return lastError_.c_str(); }
    void ClearError() { lastError_.clear(); }

    // Runs `body`; on an exception answers `fallback`. Problems found meanwhile are reported first, so that
    // a failure stays the last error.
    template <class Result, class Body>
    Result GuardedOr(const char* exportName, Result fallback, Body&& body) {
        try {
            Result result = std::forward<Body>(body)();
            ReportProblems(exportName);
            return result;
        } catch (...) {
            ReportProblems(exportName);
            Fail(exportName, std::current_exception());
            return fallback;
        }
    }

    // Runs `body`; on an exception answers the zero of its result type, or nothing.
    template <class Body>
    auto Guarded(const char* exportName, Body&& body) -> decltype(body()) {
        using Result = decltype(body());
        if constexpr (std::is_void_v<Result>) {
            try {
                std::forward<Body>(body)();
                ReportProblems(exportName);
            } catch (...) {
                ReportProblems(exportName);
                Fail(exportName, std::current_exception());
            }
        } else {
            return GuardedOr(exportName, Result{}, std::forward<Body>(body));
        }
    }

private:
    std::string Describe(const std::exception_ptr& error) const;
    void ReportProblems(const char* exportName) noexcept;

    FailureReporter report_;
    ExceptionDescriber describe_;
    ProblemTaker takeProblems_;
    std::string lastError_;
};

}  // namespace platform
