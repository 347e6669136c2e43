// Collision shapes for bodies: boxes, cylinders, and convex hulls and static meshes of a node's mesh.
#pragma once

#include <memory>

#include "engine/physics/newton/collision.h"

namespace Ogre {
class SceneNode;
}

namespace physics {

struct PhysicsWorld;

struct Collision {
    std::unique_ptr<newton::Collision> newtonCollision;
    PhysicsWorld* world = nullptr;
};

// Every shape is centred in its body's frame; the world keeps it for the life of the process.
Collision& CollisionCube(PhysicsWorld& world, float sizeX, float sizeY, float sizeZ);
// Its axis is the body's X axis.
Collision& CollisionCylinder(PhysicsWorld& world, float radius, float height);
// The hull of every vertex of the mesh of the node's first attached object, which must be an
// entity; positions are multiplied by the node's own scale, not its parents'.
Collision& CollisionHull(PhysicsWorld& world, Ogre::SceneNode& node);
// The triangles of that mesh as level geometry; each face carries the number of its submesh.
Collision& CollisionStatic(PhysicsWorld& world, Ogre::SceneNode& node, bool optimise);

}  // namespace physics
