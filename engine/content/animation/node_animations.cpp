// UpdateAnims: all node animations of the scene at one time position, with no playing state kept.
#include "engine/content/animation/node_animations.h"

#include <OgreAnimation.h>
#include <OgreSceneManager.h>

namespace content {

void ApplyAnimations(Ogre::SceneManager& scene, float time) {
    for (const auto& [name, animation] : scene.getAnimations()) {
        for (const auto& [handle, track] : animation->_getNodeTrackList()) {
            if (Ogre::Node* node = track->getAssociatedNode()) node->resetToInitialState();
        }
        animation->apply(time, 1.0f, 1.0f);
    }
}

}  // namespace content
