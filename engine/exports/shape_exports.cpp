// Exports that make collision shapes in the physics world.
#include <OgreSceneNode.h>

#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/physics_world.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

EngineHandle CollisionCube(float sizeX, float sizeY, float sizeZ) {
    return Guarded("CollisionCube",
                   [=] { return HandleOf(&physics::CollisionCube(physics::RequireWorld(), sizeX, sizeY, sizeZ)); });
}

EngineHandle CollisionCylinder(float radius, float height) {
    return Guarded("CollisionCylinder",
                   [=] { return HandleOf(&physics::CollisionCylinder(physics::RequireWorld(), radius, height)); });
}

EngineHandle CollisionHull(EngineHandle node) {
    return Guarded("CollisionHull", [=] {
        return HandleOf(&physics::CollisionHull(physics::RequireWorld(), Require<Ogre::SceneNode>(node, "node")));
    });
}

EngineHandle CollisionStatic(EngineHandle node, int32_t optimise) {
    return Guarded("CollisionStatic", [=] {
        return HandleOf(
            &physics::CollisionStatic(physics::RequireWorld(), Require<Ogre::SceneNode>(node, "node"), optimise != 0));
    });
}
