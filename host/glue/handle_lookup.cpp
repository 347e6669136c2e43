// Handle lookups for commands.
#include "host/glue/handle_lookup.h"

#include <string>

#include "host/glue/object_handles.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

// Looks `handle` up in the process-wide table and returns the `Held` alternative of its variant.
// The reference points into the table, so it holds only until that handle is released.
template <class Held>
const Held& ObjectOf(std::int32_t handle, const char* command, const char* kind) {
    const ScriptObject* object = ScriptHandles().Find(handle);
    // The prefix is built before either check, for example "Move: handle 7", so both errors name
    // the command and handle in the same way.
    const std::string named = std::string(command) + ": handle " + std::to_string(handle);
    if (object == nullptr) throw platform::RuntimeError(named + " names no object");
    const Held* held = std::get_if<Held>(object);
    if (held == nullptr) throw platform::RuntimeError(named + " is not " + kind);
    return *held;
}

}  // namespace

Group& GroupOf(std::int32_t handle, const char* command) {
    return *ObjectOf<Group*>(handle, command, "a group");
}

std::shared_ptr<Node> NodeOf(std::int32_t handle, const char* command) {
    // Returns a copy of the shared pointer, so the caller keeps the node alive even if the handle
    // is released later.
    return ObjectOf<std::shared_ptr<Node>>(handle, command, "a node or entity");
}

}  // namespace host
