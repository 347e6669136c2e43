// Debug texts kept beside their render targets.
#include "engine/core/debug_text.h"

#include <unordered_map>

namespace core {

namespace {

// Texts are keyed by the target's address rather than by its name, and nothing in this file ever
// removes an entry.
std::unordered_map<const Ogre::RenderTarget*, std::string>& Texts() {
    static std::unordered_map<const Ogre::RenderTarget*, std::string> texts;
    return texts;
}

}  // namespace

void SetDebugText(const Ogre::RenderTarget& target, const std::string& text) {
    Texts()[&target] = text;
}

// The reference points into the map, or at a shared empty string for a target that never had a
// text set.
const std::string& DebugTextOf(const Ogre::RenderTarget& target) {
    static const std::string kNone;
    auto found = Texts().find(&target);
    return found == Texts().end() ? kNone : found->second;
}

}  // namespace core
