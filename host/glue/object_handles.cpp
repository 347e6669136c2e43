// The handle table, looked up both ways in constant time.
#include "host/glue/object_handles.h"

#include <type_traits>

namespace host {

namespace {

// Identity is the object's address; a node that is an entity is held as a Node either way.
const void* AddressOf(const ScriptObject& object) {
    return std::visit(
        [](const auto& held) -> const void* {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(held)>>)
                return held;
            else
                return held.get();
        },
        object);
}

}  // namespace

std::int32_t ObjectHandles::HandleOf(const ScriptObject& object) {
    auto [entry, added] = handles_.try_emplace(AddressOf(object), next_);
    if (added) {
        objects_.emplace(next_, object);
        ++next_;
    }
    return entry->second;
}

const ScriptObject* ObjectHandles::Find(std::int32_t handle) const {
    auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : &found->second;
}

bool ObjectHandles::Release(std::int32_t handle) {
    auto found = objects_.find(handle);
    if (found == objects_.end()) return false;
    handles_.erase(AddressOf(found->second));
    objects_.erase(found);
    return true;
}

ObjectHandles& ScriptHandles() {
    static ObjectHandles handles;
    return handles;
}

}  // namespace host
