// The engine keeps world positions and bounding boxes in single-precision floats. A node placed or
// scaled so far out that its box overflows turns that box into NaN, and the engine asserts on such
// a box in the middle of a frame, ending the process. Single arguments are checked at the door, but
// a tree of nodes multiplies its scales down the branches, so the reach is checked on the world
// transforms of the scenes about to be drawn.
#pragma once

#include <limits>

namespace Ogre {
class RenderTarget;
class Root;
}

namespace core {

// The farthest a box corner may land from the origin: the largest single-precision number. Measured
// with the engine alone, boxes only fail where a corner or a world size overflows it: a box drew at
// any place a float holds, and a child with a box failed from a world size of 3.4e38.
inline constexpr double kSceneReach = std::numeric_limits<float>::max();

// Throws platform::RuntimeError naming the first node the coming frame would fail on: in the scenes
// the target's viewports show, a node whose world place, world size or objects' boxes reach beyond
// kSceneReach or are not finite, or whose object has a box turned inside out; in every scene, a node
// carrying particles whose box cannot be brought back into the node's units. Judged on the world
// transforms the engine will compose while it draws, not on those it kept from the last frame drawn.
void RequireFrameWithinReach(const Ogre::Root& root, Ogre::RenderTarget& target);

}  // namespace core
