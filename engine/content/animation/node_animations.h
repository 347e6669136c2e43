// Playing the node animations of a scene: every one set to one time position at once.
#pragma once

namespace Ogre {
class Node;
class SceneManager;
}  // namespace Ogre

namespace content {

// In name order, each animation resets the nodes of its tracks to their initial state and applies itself
// at `time` (seconds, an absolute position) with full weight. So where two animations move one node, the
// one whose name sorts later decides; calling twice with one time changes nothing.
void ApplyAnimations(Ogre::SceneManager& scene, float time);

// A track keeps its node's address; from this call on, the node's death drops its tracks from every
// animation of every scene, so that no later ApplyAnimations moves a deleted node.
void DropTracksWithNode(Ogre::Node& node);

}  // namespace content
