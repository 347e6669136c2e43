// The engine commands. Each reads all of its arguments first (see host_function_guard.h) and reads and
// pushes through the process-wide glue; numbers cross as 32-bit floats.
#include "host/glue/engine_commands.h"

#include <string>

#include "host/binding/engine_binding.h"
#include "host/glue/handle_lookup.h"
#include "host/glue/host_function_guard.h"
#include "host/glue/object_handles.h"
#include "host/glue/process_glue.h"
#include "host/scene/entity.h"
#include "host/script/stack_functions.h"
#include "host/wrappers/display.h"
#include "host/wrappers/input.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

// Reads through the process-wide glue, whichever glue the command was registered on.
std::string StringArgument(lua_State* state, int index) { return ProcessGlue().GetString(state, index); }

// Handles, indexes and key codes come from scripts as numbers, truncated toward zero.
std::int32_t IntegerArgument(lua_State* state, int index) {
    // For example 3.9 becomes 3 and -2.7 becomes -2.
    return script::TruncateToInt32(ProcessGlue().GetNumber(state, index));
}

int PushInteger(lua_State* state, std::int32_t value) {
    // A 32-bit float holds every integer only up to 2^24, so 16777217 reaches the script as
    // 16777216.
    ProcessGlue().PushNumber(state, static_cast<float>(value));
    // One result pushed, as a Lua C function reports it.
    return 1;
}

int PushHandle(lua_State* state, const ScriptObject& object) {
    return PushInteger(state, ScriptHandles().HandleOf(object));
}

int CreateGroup(lua_State* state) {
    const std::string name = StringArgument(state, 1);
    return PushHandle(state, &Group::Create(name));
}

int GroupAdd(lua_State* state) {
    const std::int32_t group = IntegerArgument(state, 1);
    const std::int32_t node = IntegerArgument(state, 2);
    // The object expression is evaluated before the call's arguments, so GroupOf runs before
    // NodeOf and, when both handles are bad, the group's error is the one raised.
    GroupOf(group, "GroupAdd").Add(NodeOf(node, "GroupAdd"));
    return 0;
}

int LoadEntity(lua_State* state) {
    const std::string mesh = StringArgument(state, 1);
    // The new entity is handed to the handle table as a Node.
    return PushHandle(state, std::shared_ptr<Node>(Entity::Create(mesh)));
}

int GroupCount(lua_State* state) {
    const std::int32_t group = IntegerArgument(state, 1);
    return PushInteger(state, GroupOf(group, "GroupCount").Count());
}

int GroupGet(lua_State* state) {
    const std::int32_t handle = IntegerArgument(state, 1);
    const std::int32_t index = IntegerArgument(state, 2);
    const Group& group = GroupOf(handle, "GroupGet");
    // Get gives an empty pointer for an index outside the group; the error then names it, e.g.
    // index 5 of a group of 3 members.
    std::shared_ptr<Node> member = group.Get(index);
    if (!member) {
        throw platform::RuntimeError("GroupGet: index " + std::to_string(index) + " is outside group \"" +
                                     group.Name() + "\", whose member count is " +
                                     std::to_string(group.Count()));
    }
    return PushHandle(state, member);
}

int GroupFind(lua_State* state) {
    const std::string name = StringArgument(state, 1);
    Group* group = Group::Find(name);
    // An unknown name is not an error: the script gets the no-object handle.
    return group ? PushHandle(state, group) : PushInteger(state, ObjectHandles::kNoObject);
}

int InitDisplay(lua_State* state) {
    auto display = std::make_shared<Display>();
    // The wrapper is made before Init runs, so its handle is pushed only when Init returns without
    // throwing.
    Display::Init();
    return PushHandle(state, display);
}

int FreeResource(lua_State* state) {
    const std::int32_t handle = IntegerArgument(state, 1);
    // Release reports false for a handle it does not know, which becomes an error naming the
    // command.
    if (!ScriptHandles().Release(handle)) {
        throw platform::RuntimeError("FreeResource: handle " + std::to_string(handle) + " names no object");
    }
    return 0;
}

// The engine's own scene file loader, not the host's scene descriptions.
int LoadScene(lua_State* state) {
    const std::string fileName = StringArgument(state, 1);
    // An unbound LoadScene slot throws from the stub, which the guard turns into a Lua error.
    binding::Engine().LoadScene(fileName.c_str());
    return 0;
}

// Kept for scripts that call it: input needs no setting up on the host's side.
int CreateInput(lua_State*) { return 0; }

int KeyDown(lua_State* state) {
    const std::int32_t key = IntegerArgument(state, 1);
    return PushInteger(state, Input::KeyDown(key));
}

}  // namespace

void RegisterCommands(ScriptGlue& glue) {
    const struct {
        const char* name;
        lua_CFunction function;
    } commands[] = {
        {"CreateGroup", Guarded<CreateGroup>},
        {"GroupAdd", Guarded<GroupAdd>},
        {"LoadEntity", Guarded<LoadEntity>},
        {"GroupCount", Guarded<GroupCount>},
        {"GroupGet", Guarded<GroupGet>},
        {"GroupFind", Guarded<GroupFind>},
        {"InitDisplay", Guarded<InitDisplay>},
        {"FreeResource", Guarded<FreeResource>},
        {"LoadScene", Guarded<LoadScene>},
        {"CreateInput", Guarded<CreateInput>},
        {"KeyDown", Guarded<KeyDown>},
    };
    // Each command is registered as its guarded wrapper, in table order, under the name scripts
    // call.
    for (const auto& command : commands) glue.Register(command.function, command.name);
}

}  // namespace host
