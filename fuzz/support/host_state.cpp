// Dropping the host's process-wide objects.
#include "fuzz/support/host_state.h"

#include "host/binding/host_globals.h"
#include "host/glue/object_handles.h"
#include "host/scene/group.h"

namespace fuzz_support {

void ForgetHostObjects() {
    // The handle table points at groups, so it goes first.
    host::ScriptHandles() = host::ObjectHandles();
    binding::HostGlobals& globals = binding::Globals();
    for (host::Group* group : globals.groups) delete group;
    globals.groups.clear();
    globals.usedNames.clear();
}

}  // namespace fuzz_support
