// The debug text of a render window, which the engine no longer keeps on the window itself.
#pragma once

#include <string>

namespace Ogre {
class RenderTarget;
}

namespace core {

void SetDebugText(const Ogre::RenderTarget& target, const std::string& text);
// Empty until a text is set.
const std::string& DebugTextOf(const Ogre::RenderTarget& target);

}  // namespace core
