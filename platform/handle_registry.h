// Which handles a library gave out, of what kind, and which of them have died since.
//
// Handles are the objects' own addresses, so a host can hand back anything: an object that died, an
// object of another kind or a number it made up. Every export looks its handles up here before it
// touches an object, and refuses the call with a message that says which of these it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class HandleRegistry {
public:
    using Kind = std::uint8_t;

    // `kindNames[kind]` names each kind for messages ("node", "entity").
    explicit HandleRegistry(std::span<const char* const> kindNames);

    // Records a live object; an address that a dead object had is live again from now on.
    void Add(std::uintptr_t handle, Kind kind);
    // Records that the object died; unknown handles are ignored.
    void Remove(std::uintptr_t handle);
    // Forgets every handle, live and dead.
    void Clear();

    // The live handles of one kind, for a library that destroys what depends on an object with it.
    std::vector<std::uintptr_t> LiveOf(Kind kind) const;

    std::optional<Kind> KindOf(std::uintptr_t handle) const;
    bool Holds(std::uintptr_t handle, Kind kind) const { return KindOf(handle) == kind; }

    // Throws a RuntimeError unless the handle is a live object of that kind (of one of those kinds),
    // e.g. "handle 0x55d0c0 is a destroyed node", "handle 0x55d0c0 is an entity, not a node".
    void Require(std::uintptr_t handle, Kind kind) const;
    void RequireAny(std::uintptr_t handle, std::initializer_list<Kind> kinds, const char* what) const;

    const char* NameOf(Kind kind) const { return kindNames_[kind]; }

private:
    [[noreturn]] void Refuse(std::uintptr_t handle, const char* wanted) const;

    std::span<const char* const> kindNames_;
    std::unordered_map<std::uintptr_t, Kind> live_;
    // Remembered only to say "destroyed" instead of "unknown"; bounded so churn cannot grow it forever.
    std::unordered_map<std::uintptr_t, Kind> dead_;
};

}  // namespace platform
