// A library with one fault on request (HOSTILE_PROBE_FAULT), for checking that the hostile host fails
// a round for each kind of fault it is there to find. Its objects are checked like a real library's:
// an unknown handle is refused.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "platform/decorated_exports.h"
#include "platform/export_door.h"
#include "platform/runtime_error.h"

namespace {

platform::ExportDoor& Door() {
    static platform::ExportDoor door([](const char*, const std::string&) {});
    return door;
}

std::set<std::uintptr_t>& Live() {
    static std::set<std::uintptr_t> live;
    return live;
}

int* Object(std::uintptr_t handle) {
    if (Live().count(handle) == 0) throw platform::RuntimeError("no such object");
    return reinterpret_cast<int*>(handle);
}

std::string Fault() {
    const char* fault = std::getenv("HOSTILE_PROBE_FAULT");
    return fault != nullptr ? fault : "";
}

}  // namespace

extern "C" {

std::uintptr_t ProbeMake(void) {
    return Door().Guarded("ProbeMake", [] {
        const auto handle = reinterpret_cast<std::uintptr_t>(new int(0));
        Live().insert(handle);
        return handle;
    });
}

void ProbeDestroy(std::uintptr_t object) {
    Door().Guarded("ProbeDestroy", [=] {
        delete Object(object);
        Live().erase(object);
    });
}

// Stores a value in a live object; the fault strikes on the first use of one.
std::int32_t ProbeUse(std::uintptr_t object, std::int32_t value) {
    return Door().Guarded("ProbeUse", [=] {
        int* target = Object(object);
        const std::string fault = Fault();
        if (fault == "internal") throw std::out_of_range("probe index " + std::to_string(value));
        if (fault == "leak") new int[4]{value};
        if (fault == "silent-exit") _exit(0);
        if (fault == "crash") std::abort();
        *target = value;
        return *target;
    });
}

const char* LastError(void) { return Door().LastError(); }
void ClearError(void) { Door().ClearError(); }
}

namespace {

const DecoratedExport kExports[] = {
    PLATFORM_DECORATED_EXPORT(ProbeMake), PLATFORM_DECORATED_EXPORT(ProbeDestroy), PLATFORM_DECORATED_EXPORT(ProbeUse),
    PLATFORM_DECORATED_EXPORT(LastError), PLATFORM_DECORATED_EXPORT(ClearError),
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
