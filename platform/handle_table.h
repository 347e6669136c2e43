// The handles a library gives out: ids, not addresses, so that a handle of an object that died is
// refused for the rest of the process even when a new object takes the old one's memory.
//
// A handle packs a slot index, the kind of its object and the slot's generation:
//
//     bits 0..23 slot index | bits 24..28 kind | bits 29..52 generation (1 and up)
//
// When an object dies its slot's generation moves on, so every older handle of that slot no longer
// matches. A slot whose generation would pass the largest one is retired instead of reused: no
// generation ever comes back. Every handle is below 2^53, so a host whose numbers are doubles holds it
// exactly, and never 0, which stays "none". Taking a handle back is an array index and a compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

class HandleTable {
public:
    using Handle = std::uintptr_t;
    using Kind = std::uint8_t;

    static constexpr unsigned kIndexBits = 24;
    static constexpr unsigned kKindBits = 5;
    static constexpr unsigned kGenerationBits = 24;
    static constexpr std::uint32_t kLastGeneration = (1u << kGenerationBits) - 1;

    // `kindNames[kind]` names each kind for messages ("node", "entity"); at most 32 kinds.
    explicit HandleTable(std::span<const char* const> kindNames);

    // The handle of a live object: the one it was given before, else a new one. An object handed
    // out again as another kind (its memory reused without its death being seen) gets a new handle.
    Handle Add(const void* object, Kind kind);
    // Records that the object died; objects without a handle are ignored.
    void Remove(const void* object);
    // Every object dies at once; their handles stay refused.
    void Clear();

    // The handle a live object was given, 0 for none (or a null object).
    Handle HandleOf(const void* object) const;
    // The live objects of one kind, oldest slot first, for a library that destroys what depends on
    // an object with it.
    std::vector<void*> LiveOf(Kind kind) const;

    bool Holds(Handle handle, Kind kind) const { return KindOf(handle) == kind && IsLive(handle); }
    // A free slot holds 0, which is no handle: it must never match.
    bool IsLive(Handle handle) const {
        const std::size_t index = IndexOf(handle);
        return index < slots_.size() && slots_[index].handle == handle && handle != 0;
    }
    static Kind KindOf(Handle handle) { return static_cast<Kind>((handle >> kIndexBits) & ((1u << kKindBits) - 1)); }

    // The object behind a live handle of that kind (of one of those kinds); else throws a
    // RuntimeError that says what the handle is instead, e.g. "handle 0x21000001 is a destroyed
    // node", "handle 0x22000001 is an entity, not a node".
    void* Require(Handle handle, Kind kind) const {
        const std::size_t index = IndexOf(handle);
        if (index < slots_.size() && slots_[index].handle == handle && handle != 0 && KindOf(handle) == kind) {
            return slots_[index].object;
        }
        Refuse(handle, kindNames_[kind]);
    }
    void* RequireAny(Handle handle, std::initializer_list<Kind> kinds, const char* what) const;

    const char* NameOf(Kind kind) const { return kindNames_[kind]; }

private:
    struct Slot {
        void* object = nullptr;
        // The live handle, 0 while the slot is free.
        Handle handle = 0;
        std::uint32_t generation = 1;
    };

    static std::size_t IndexOf(Handle handle) { return handle & ((Handle{1} << kIndexBits) - 1); }
    static std::uint32_t GenerationOf(Handle handle) {
        return static_cast<std::uint32_t>(handle >> (kIndexBits + kKindBits));
    }

    std::size_t TakeSlot();
    void Free(std::size_t index);
    [[noreturn]] void Refuse(Handle handle, const char* wanted) const;

    std::span<const char* const> kindNames_;
    std::vector<Slot> slots_;
    // Freed slots, reused oldest first so that a slot's generations move on as slowly as they can.
    std::deque<std::size_t> free_;
    std::unordered_map<const void*, Handle> handleByObject_;
};

}  // namespace platform
