// Scene nodes: the named tree under the scene's root node that places everything drawn.
#pragma once

#include <OgreSceneNode.h>
#include <OgreVector.h>

namespace Ogre {
class MovableObject;
}  // namespace Ogre

namespace core {

// A child of the current scene's root node, at the origin with the identity orientation.
Ogre::SceneNode* CreateSceneNode(const char* name);

// A child of `parent` at its origin with the identity orientation.
Ogre::SceneNode* AddChildNode(Ogre::SceneNode& parent, const char* name);

// Destroys the node of that name in the current scene. Its objects are detached and kept; its
// children are left without a parent and so are no longer drawn.
void DestroySceneNode(const char* name);

// Entities, lights and cameras follow the node from then on.
void AttachObject(Ogre::SceneNode& node, Ogre::MovableObject& object);

void PositionNode(Ogre::SceneNode& node, const Ogre::Vector3& position);

// The factors replace the previous ones.
void ScaleNode(Ogre::SceneNode& node, const Ogre::Vector3& factors);

// Position relative to the parent; inline, as the hot read of every frame's host code.
inline const Ogre::Vector3& NodePosition(const Ogre::SceneNode& node) {
    return node.getPosition();
}

}  // namespace core
