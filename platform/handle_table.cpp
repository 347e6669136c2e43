// Slots, generations and the messages that refuse the wrong handles.
#include "platform/handle_table.h"

#include <cstdio>
#include <string>

#include "platform/runtime_error.h"

namespace platform {

namespace {

std::string WithArticle(const char* name) {
    bool vowel = std::string("aeiou").find(name[0]) != std::string::npos;
    return std::string(vowel ? "an " : "a ") + name;
}

std::string HandleText(HandleTable::Handle handle) {
    char text[32];
    std::snprintf(text, sizeof text, "handle 0x%llx", static_cast<unsigned long long>(handle));
    return text;
}

}  // namespace

HandleTable::HandleTable(std::span<const char* const> kindNames) : kindNames_(kindNames) {}

// A null object gets 0, the "none" handle. A known object of the same kind keeps its handle. A
// known object of another kind is removed first, which frees its slot and advances that slot's
// generation.
HandleTable::Handle HandleTable::Add(const void* object, Kind kind) {
    if (object == nullptr) return 0;
    auto known = handleByObject_.find(object);
    if (known != handleByObject_.end()) {
        if (KindOf(known->second) == kind) return known->second;
        Remove(object);
    }
    const std::size_t index = TakeSlot();
    Slot& slot = slots_[index];
    slot.object = const_cast<void*>(object);
    // Generation 1, kind 2 and index 1 give (1<<29)|(2<<24)|1 = 0x22000001. The generation is at
    // least 1, so no handle is 0.
    slot.handle = (Handle{slot.generation} << (kIndexBits + kKindBits)) | (Handle{kind} << kIndexBits) | index;
    handleByObject_.emplace(object, slot.handle);
    return slot.handle;
}

void HandleTable::Remove(const void* object) {
    auto known = handleByObject_.find(object);
    if (known == handleByObject_.end()) return;
    const std::size_t index = IndexOf(known->second);
    handleByObject_.erase(known);
    Free(index);
}

// Each live slot is freed, which advances its generation, so every old handle is refused as
// destroyed. Freed slots join free_ in index order.
void HandleTable::Clear() {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].handle != 0) Free(index);
    }
    handleByObject_.clear();
}

HandleTable::Handle HandleTable::HandleOf(const void* object) const {
    auto known = handleByObject_.find(object);
    return known == handleByObject_.end() ? 0 : known->second;
}

std::vector<void*> HandleTable::LiveOf(Kind kind) const {
    std::vector<void*> objects;
    // Slots are walked by index, so "oldest slot first" means lowest index first.
    for (const Slot& slot : slots_) {
        if (slot.handle != 0 && KindOf(slot.handle) == kind) objects.push_back(slot.object);
    }
    return objects;
}

void* HandleTable::RequireAny(Handle handle, std::initializer_list<Kind> kinds, const char* what) const {
    // The object is returned only when the handle is live and its kind is one of `kinds`; any
    // other handle falls through to Refuse.
    if (IsLive(handle)) {
        for (Kind wanted : kinds) {
            if (KindOf(handle) == wanted) return slots_[IndexOf(handle)].object;
        }
    }
    Refuse(handle, what);
}

std::size_t HandleTable::TakeSlot() {
    // The front of free_ is the slot freed longest ago.
    if (!free_.empty()) {
        const std::size_t index = free_.front();
        free_.pop_front();
        return index;
    }
    // The index has 24 bits, so at most 2^24 = 16,777,216 slots exist. Retired slots never return
    // to free_ but still count toward that limit.
    if (slots_.size() == (std::size_t{1} << kIndexBits)) {
        throw RuntimeError("too many live objects: " + std::to_string(slots_.size()) + " is the most one library holds");
    }
    slots_.emplace_back();
    return slots_.size() - 1;
}

void HandleTable::Free(std::size_t index) {
    Slot& slot = slots_[index];
    slot.object = nullptr;
    // Setting handle to 0 is what makes IsLive fail for the old handle.
    slot.handle = 0;
    // A retired slot keeps its last generation and never comes back, so none of its handles can.
    if (slot.generation == kLastGeneration) return;
    // The slot returns to free_ only after the increment, so TakeSlot hands it out with the next
    // generation, for example 2 after 1.
    ++slot.generation;
    free_.push_back(index);
}

// The order of checks is: zero, then live but of another kind, then once given out, then never
// given out.
void HandleTable::Refuse(Handle handle, const char* wanted) const {
    if (handle == 0) throw RuntimeError(std::string("no ") + wanted + " was given (the handle is 0)");
    const std::string text = HandleText(handle);
    const Kind kind = KindOf(handle);
    if (IsLive(handle)) {
        throw RuntimeError(text + " is " + WithArticle(kindNames_[kind]) + ", not " + WithArticle(wanted));
    }
    const std::size_t index = IndexOf(handle);
    const std::uint32_t generation = GenerationOf(handle);
    // A handle was given out when its index names an existing slot, its kind names a kind and its
    // generation is at least 1. Its generation must also be either older than the slot's current
    // one, or equal to the current generation of a free slot retired at kLastGeneration. For
    // example, once slot 1 reaches generation 3, 0x22000001 (generation 1) reads as destroyed.
    // Generation 3 of a free slot that is not retired was never handed out, because the increment
    // happens at Free.
    const bool handedOut = index < slots_.size() && kind < kindNames_.size() && generation >= 1 &&
                           (generation < slots_[index].generation ||
                            (generation == slots_[index].generation && slots_[index].handle == 0 &&
                             slots_[index].generation == kLastGeneration));
    if (handedOut) throw RuntimeError(text + " is a destroyed " + kindNames_[kind]);
    throw RuntimeError(text + " is not a handle this library gave out");
}

}  // namespace platform
