// The host's object handles: the small numbers that stand for host objects in scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

#include "host/scene/group.h"
#include "host/scene/node.h"
#include "host/wrappers/display.h"

namespace host {

// The host objects a script can hold. Nodes and entities are both held as nodes; a group is owned
// by the process's group list, so the table only points at it.
using ScriptObject = std::variant<Group*, std::shared_ptr<Node>, std::shared_ptr<Display>>;

// Handles count up from 1 and are never handed out twice; 0 stands for no object. While an
// object has a handle it keeps it, and the table keeps the object alive.
class ObjectHandles {
public:
    static constexpr std::int32_t kNoObject = 0;

    // The object's handle, given now if it has none.
    std::int32_t HandleOf(const ScriptObject& object);
    // The object behind `handle`, or nullptr.
    const ScriptObject* Find(std::int32_t handle) const;
    // Forgets the handle and lets go of its object; false when no object has it. The object gets
    // a new handle if it is handed out again.
    bool Release(std::int32_t handle);

private:
    std::int32_t next_ = 1;
    std::unordered_map<std::int32_t, ScriptObject> objects_;
    std::unordered_map<const void*, std::int32_t> handles_;  // by object address
};

// The process's handle table, shared by every script runner.
ObjectHandles& ScriptHandles();

}  // namespace host
