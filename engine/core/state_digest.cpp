/*
 * Feeds the recording digest with the world transform of each node reachable from each scene
 * manager's root, in depth-first order. DigestScenes is the entry point. For each node, DigestNode
 * adds ten floats and then recurses into the children. The digest therefore changes when any
 * node's world placement changes, and also when the order of its children changes.
 */
#include "engine/core/state_digest.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace core {

namespace {

// Each node adds ten values in a fixed order: position x y z, orientation w x y z, then scale x y
// z. A node's values always come before those of its subtree.
void DigestNode(const Ogre::SceneNode& node, recording::Digest& digest) {
    const Ogre::Vector3& position = node._getDerivedPosition();
    const Ogre::Quaternion& orientation = node._getDerivedOrientation();
    const Ogre::Vector3& scale = node._getDerivedScale();
    for (float value : {position.x, position.y, position.z, orientation.w, orientation.x, orientation.y,
                        orientation.z, scale.x, scale.y, scale.z}) {
        digest.Add(value);
    }
    // Children are visited in the order getChildren keeps them, so reordering siblings changes the
    // digest even when no node moved.
    for (const Ogre::Node* child : node.getChildren()) DigestNode(static_cast<const Ogre::SceneNode&>(*child), digest);
}

}  // namespace

void DigestScenes(recording::Digest& digest) {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    // With no engine root the digest is left as it is instead of failing.
    if (root == nullptr) return;
    for (const auto& [name, sceneManager] : root->getSceneManagers()) DigestNode(*sceneManager->getRootSceneNode(), digest);
}

}  // namespace core
