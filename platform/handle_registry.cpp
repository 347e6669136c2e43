// The live and dead handles of one library and the messages that refuse the wrong ones.
#include "platform/handle_registry.h"

#include <cstdio>

#include "platform/runtime_error.h"

namespace platform {

namespace {

// When Remove finds dead_ at this size it empties it entirely. Handles destroyed before that point
// then read as "not a handle this library gave out" rather than "destroyed".
constexpr std::size_t kDeadHandlesRemembered = 1 << 20;

// Picks "an" when the first letter is one of the lowercase vowels listed: "entity" gives "an
// entity", "node" gives "a node".
std::string WithArticle(const char* name) {
    bool vowel = std::string("aeiou").find(name[0]) != std::string::npos;
    return std::string(vowel ? "an " : "a ") + name;
}

// 32 characters hold "handle 0x", up to 16 hex digits and the terminator. For example, 0x55d0c0
// gives "handle 0x55d0c0".
std::string HandleText(std::uintptr_t handle) {
    char text[32];
    std::snprintf(text, sizeof text, "handle 0x%llx", static_cast<unsigned long long>(handle));
    return text;
}

}  // namespace

HandleRegistry::HandleRegistry(std::span<const char* const> kindNames) : kindNames_(kindNames) {}

// Erasing from dead_ first makes a reused address report its new kind, never "destroyed".
void HandleRegistry::Add(std::uintptr_t handle, Kind kind) {
    dead_.erase(handle);
    live_[handle] = kind;
}

// The kind moves to dead_ so that Refuse can still name what the object was.
void HandleRegistry::Remove(std::uintptr_t handle) {
    auto found = live_.find(handle);
    if (found == live_.end()) return;
    // Clearing before the insert keeps dead_ at or below kDeadHandlesRemembered entries.
    if (dead_.size() >= kDeadHandlesRemembered) dead_.clear();
    dead_[handle] = found->second;
    live_.erase(found);
}

void HandleRegistry::Clear() {
    live_.clear();
    dead_.clear();
}

std::vector<std::uintptr_t> HandleRegistry::LiveOf(Kind kind) const {
    std::vector<std::uintptr_t> handles;
    for (const auto& [handle, liveKind] : live_) {
        if (liveKind == kind) handles.push_back(handle);
    }
    return handles;
}

std::optional<HandleRegistry::Kind> HandleRegistry::KindOf(std::uintptr_t handle) const {
    auto found = live_.find(handle);
    if (found == live_.end()) return std::nullopt;
    return found->second;
}

void HandleRegistry::Require(std::uintptr_t handle, Kind kind) const {
    // `kind` indexes kindNames_ directly, so it must be below the span's size.
    if (!Holds(handle, kind)) Refuse(handle, kindNames_[kind]);
}

void HandleRegistry::RequireAny(std::uintptr_t handle, std::initializer_list<Kind> kinds, const char* what) const {
    // A handle that is not live gives nullopt, which equals no wanted kind, so dead and unknown
    // handles reach Refuse. There, `what` names the accepted kinds together.
    std::optional<Kind> kind = KindOf(handle);
    for (Kind wanted : kinds) {
        if (kind == wanted) return;
    }
    Refuse(handle, what);
}

void HandleRegistry::Refuse(std::uintptr_t handle, const char* wanted) const {
    // The checks run in order: zero, then live of another kind, then remembered as dead, then
    // unknown. Each one throws.
    if (handle == 0) throw RuntimeError(std::string("no ") + wanted + " was given (the handle is 0)");
    std::string text = HandleText(handle);
    if (std::optional<Kind> kind = KindOf(handle)) {
        throw RuntimeError(text + " is " + WithArticle(kindNames_[*kind]) + ", not " + WithArticle(wanted));
    }
    auto dead = dead_.find(handle);
    if (dead != dead_.end()) throw RuntimeError(text + " is a destroyed " + kindNames_[dead->second]);
    throw RuntimeError(text + " is not a handle this library gave out");
}

}  // namespace platform
