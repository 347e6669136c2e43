// The door every export of this library goes through: no exception ever reaches the host.
//
// A host written in another language cannot catch a C++ exception, so each export runs its body
// here, named by its own __func__. A failure is reported where this library reports (the engine
// log and standard error, or standard error alone in the video-only library), kept as the text that
// LastError answers, and the export answers its neutral result instead.
#pragma once

#include <utility>

#include "platform/export_door.h"

namespace exports {

// This library's door; each library links its own definition.
platform::ExportDoor& Door();

template <class Result, class Body>
Result GuardedOr(const char* exportName, Result fallback, Body&& body) {
    return Door().GuardedOr(exportName, fallback, std::forward<Body>(body));
}

template <class Body>
auto Guarded(const char* exportName, Body&& body) -> decltype(body()) {
    return Door().Guarded(exportName, std::forward<Body>(body));
}

}  // namespace exports
