// The engine keeps world positions and bounding boxes in single-precision floats. A node placed or
// scaled so far out that its box overflows turns that box into NaN, and the engine asserts on such
// a box in the middle of a frame, ending the process. Single arguments are checked at the door, but
// a tree of nodes multiplies its scales down the branches, so the reach is checked on the world
// transforms of the scenes about to be drawn.
#pragma once

namespace Ogre {
class RenderTarget;
class Root;
}

namespace core {

// Beyond this distance from the origin or this world size a node is out of reach: far below where
// a box could overflow, far above any scene worth drawing.
inline constexpr double kSceneReach = 1e30;

// Throws platform::RuntimeError naming the first node the coming frame would fail on: in the scenes
// the target's viewports show, a node whose world place, world size or objects' boxes reach beyond
// kSceneReach or are not finite, or whose object has a box turned inside out; in every scene, a node
// carrying particles whose box cannot be brought back into the node's units.
void RequireFrameWithinReach(const Ogre::Root& root, Ogre::RenderTarget& target);

}  // namespace core
