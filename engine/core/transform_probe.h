// Point transforms through a node's frame, done by a hidden probe node of the scene.
#pragma once

#include <OgreVector.h>

namespace Ogre {
class SceneNode;
}

namespace core {

// Writes into the transform result the point given in `node`'s own frame, expressed in the node's
// parent's frame: node position + node orientation * point. The node's scale is not applied. The
// probe node is made in the current scene on first use.
void TransformPoint(const Ogre::Vector3& point, const Ogre::SceneNode& node);

}  // namespace core
