// A library with one fault on request (HOSTILE_PROBE_FAULT), for checking that the hostile host fails
// a round for each kind of fault it is there to find. Its objects are checked like a real library's:
// an unknown handle is refused, and handles are ids from the same table, but for the fault "alias",
// under which they are the objects' own addresses and a new object can take over a dead one's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/decorated_exports.h"
#include "platform/export_door.h"
#include "platform/handle_table.h"
#include "platform/runtime_error.h"

namespace {

platform::ExportDoor& Door() {
    static platform::ExportDoor door([](const char*, const std::string&) {});
    return door;
}

std::string Fault() {
    const char* fault = std::getenv("HOSTILE_PROBE_FAULT");
    return fault != nullptr ? fault : "";
}

constexpr const char* kKinds[] = {"object"};

platform::HandleTable& Handles() {
    static platform::HandleTable handles(kKinds);
    return handles;
}

std::set<std::uintptr_t>& LiveAddresses() {
    static std::set<std::uintptr_t> live;
    return live;
}

// Under "alias", freed objects are kept for the next ones, as an allocator may reuse memory at once
// (a sanitizer's allocator never does, which would hide the fault).
std::vector<int*>& Freed() {
    static std::vector<int*> freed;
    return freed;
}

int* NewObject() {
    if (Fault() != "alias" || Freed().empty()) return new int(0);
    int* reused = Freed().back();
    Freed().pop_back();
    *reused = 0;
    return reused;
}

void DeleteObject(int* object) {
    if (Fault() == "alias") {
        Freed().push_back(object);
    } else {
        delete object;
    }
}

std::uintptr_t HandleOf(int* object) {
    if (Fault() != "alias") return Handles().Add(object, 0);
    LiveAddresses().insert(reinterpret_cast<std::uintptr_t>(object));
    return reinterpret_cast<std::uintptr_t>(object);
}

int* Object(std::uintptr_t handle) {
    if (Fault() != "alias") return static_cast<int*>(Handles().Require(handle, 0));
    if (LiveAddresses().count(handle) == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "handle 0x%llx is no live object", static_cast<unsigned long long>(handle));
        throw platform::RuntimeError(text);
    }
    return reinterpret_cast<int*>(handle);
}

void Forget(int* object) {
    Handles().Remove(object);
    LiveAddresses().erase(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace

extern "C" {

std::uintptr_t ProbeMake(void) {
    return Door().Guarded("ProbeMake", [] {
        return HandleOf(NewObject());
    });
}

void ProbeDestroy(std::uintptr_t object) {
    Door().Guarded("ProbeDestroy", [=] {
        int* dying = Object(object);
        Forget(dying);
        DeleteObject(dying);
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
