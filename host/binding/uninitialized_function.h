// The stub every run-time-bound function slot holds until a library fills it.
#pragma once

#include "platform/runtime_error.h"

namespace binding {

inline constexpr const char* kUninitializedMessage = "Attempt to call uninitialized function pointer";

template <class Function>
struct UninitializedStub;

// Takes whatever the slot's callers pass and never returns: calling an unbound name is the host's
// run-time error, which ends the program with its message unless someone catches it.
template <class Result, class... Arguments>
struct UninitializedStub<Result (*)(Arguments...)> {
    static Result Call(Arguments...) { throw platform::RuntimeError(kUninitializedMessage); }
};

template <class Function>
constexpr Function Uninitialized() {
    return &UninitializedStub<Function>::Call;
}

// False while the slot still holds the stub.
template <class Function>
bool IsBound(Function slot) {
    return slot != Uninitialized<Function>();
}

}  // namespace binding
