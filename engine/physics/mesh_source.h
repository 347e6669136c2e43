// Reading the mesh of a node's entity for collision shapes: vertex positions and triangles by submesh.
#pragma once

#include <OgreVector.h>

#include <functional>
#include <vector>

namespace Ogre {
class SceneNode;
}

namespace physics {

// Every vertex position of the mesh, scaled by the node's own scale; shared vertex data once.
// A run-time error when the node's first attached object is not an entity.
std::vector<Ogre::Vector3> ScaledVertices(Ogre::SceneNode& node);

// Every triangle of every submesh in index order (16- or 32-bit indices), corners scaled like
// ScaledVertices, with the submesh's number counted from 0.
void ForEachScaledTriangle(Ogre::SceneNode& node,
                           const std::function<void(const Ogre::Vector3 (&corners)[3], int submesh)>& visit);

}  // namespace physics
