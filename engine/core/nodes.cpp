// Creating, placing and destroying the scene's nodes.
#include "engine/core/nodes.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"

namespace core {

Ogre::SceneNode* CreateSceneNode(const char* name) {
    std::string nodeName = RequireText(name, "node name");
    return RequireSceneManager().getRootSceneNode()->createChildSceneNode(nodeName);
}

Ogre::SceneNode* AddChildNode(Ogre::SceneNode& parent, const char* name) {
    // No current scene is looked up here: the child belongs to whichever manager owns the parent.
    return parent.createChildSceneNode(RequireText(name, "node name"));
}

void DestroySceneNode(const char* name) {
    std::string nodeName = RequireText(name, "node name");
    Ogre::SceneManager& scene = RequireSceneManager();
    // The engine would delete its own root and leave the scene without one.
    if (scene.getRootSceneNode()->getName() == nodeName) {
        throw platform::RuntimeError("\"" + nodeName + "\" is the scene's root node, which cannot be destroyed");
    }
    // A missing name is reported as a run-time error naming the node, before the scene manager is
    // asked to destroy it.
    if (!scene.hasSceneNode(nodeName)) {
        throw platform::RuntimeError("there is no node \"" + nodeName + "\" in the current scene");
    }
    // The death handlers of a watched node run during this call; the node's address is invalid
    // afterwards.
    scene.destroySceneNode(nodeName);
}

void AttachObject(Ogre::SceneNode& node, Ogre::MovableObject& object) {
    // Ogre throws if the object is already attached to a node.
    node.attachObject(&object);
}

void PositionNode(Ogre::SceneNode& node, const Ogre::Vector3& position) {
    // Relative to the parent; the orientation and scale are kept.
    node.setPosition(position);
}

void ScaleNode(Ogre::SceneNode& node, const Ogre::Vector3& factors) {
    // A factor of 0 flattens the node and everything under it along that axis.
    node.setScale(factors);
}

}  // namespace core
