// Playing the node animations of a scene: every one set to one time position at once.
#pragma once

namespace Ogre {
class SceneManager;
}

namespace content {

// In name order, each animation resets the nodes of its tracks to their initial state and applies itself
// at `time` (seconds, an absolute position) with full weight. So where two animations move one node, the
// one whose name sorts later decides; calling twice with one time changes nothing.
void ApplyAnimations(Ogre::SceneManager& scene, float time);

}  // namespace content
