// The objects behind the handles that commands are given, refused with a message naming the command.
#pragma once

#include <cstdint>
#include <memory>

#include "host/scene/group.h"
#include "host/scene/node.h"

namespace host {

// Each throws platform::RuntimeError when no object has `handle` or its object is of another kind;
// the message starts with `command` and names the handle.
Group& GroupOf(std::int32_t handle, const char* command);
// A node or an entity.
std::shared_ptr<Node> NodeOf(std::int32_t handle, const char* command);

}  // namespace host
