// UpdateAnims: all node animations of the scene at one time position, with no playing state kept.
#include "engine/content/animation/node_animations.h"

#include <OgreAnimation.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <vector>

#include "engine/core/node_deaths.h"

namespace content {

namespace {

// A node may carry tracks in several scene managers, so every animation of every scene is
// searched.
void DropTracksOf(const Ogre::Node* node) {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    // With no root there are no scene managers left to search.
    if (root == nullptr) return;
    for (const auto& [sceneName, scene] : root->getSceneManagers()) {
        for (const auto& [name, animation] : scene->getAnimations()) {
            std::vector<unsigned short> dead;
            for (const auto& [handle, track] : animation->_getNodeTrackList()) {
                // Handles are collected first and destroyed afterwards, because destroying a track
                // removes it from the very list being walked.
                if (track->getAssociatedNode() == node) dead.push_back(handle);
            }
            for (unsigned short handle : dead) animation->destroyNodeTrack(handle);
        }
    }
}

}  // namespace

void ApplyAnimations(Ogre::SceneManager& scene, float time) {
    for (const auto& [name, animation] : scene.getAnimations()) {
        for (const auto& [handle, track] : animation->_getNodeTrackList()) {
            // Resetting before applying makes each call start from the initial state instead of
            // adding onto the last result. Without it, applying at one time twice would move the
            // node twice.
            if (Ogre::Node* node = track->getAssociatedNode()) node->resetToInitialState();
        }
        animation->apply(time, 1.0f, 1.0f);
    }
}

void DropTracksWithNode(Ogre::Node& node) {
    // DropTracksOf is registered as the death hook, then this node is watched, so its death passes
    // its address to that hook.
    core::OnNodeDeath(DropTracksOf);
    core::WatchNode(node);
}

}  // namespace content
