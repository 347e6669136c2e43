// The door every export goes through: no exception ever reaches the host.
//
// A host written in another language cannot catch a C++ exception, so each export runs its body
// here. An error is logged (engine log and standard error) with the export's name, and the export
// answers its neutral result instead.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/engine_log.h"

namespace exports {

void ReportFailure(const char* exportName, const std::exception_ptr& error);

// Runs `body`; on an exception answers `fallback`.
template <class Result, class Body>
Result GuardedOr(const char* exportName, Result fallback, Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        ReportFailure(exportName, std::current_exception());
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
        } catch (...) {
            ReportFailure(exportName, std::current_exception());
        }
    } else {
        return GuardedOr(exportName, Result{}, std::forward<Body>(body));
    }
}

}  // namespace exports
