// The four collision shapes, made in the world and kept by it.
#include "engine/physics/collision_shapes.h"

#include "engine/physics/mesh_source.h"
#include "engine/physics/physics_world.h"

namespace physics {

namespace {

// The world's collisions list owns each shape through a unique_ptr. The returned reference points
// at the pointee, which stays put when the list grows.
Collision& Keep(PhysicsWorld& world, std::unique_ptr<newton::Collision> shape) {
    auto collision = std::make_unique<Collision>();
    collision->newtonCollision = std::move(shape);
    collision->world = &world;
    return *world.collisions.emplace_back(std::move(collision));
}

}  // namespace

Collision& CollisionCube(PhysicsWorld& world, float sizeX, float sizeY, float sizeZ) {
    // The three sizes go to CreateBox as one vector.
    return Keep(world, newton::CreateBox(Ogre::Vector3(sizeX, sizeY, sizeZ)));
}

Collision& CollisionCylinder(PhysicsWorld& world, float radius, float height) {
    return Keep(world, newton::CreateCylinder(radius, height));
}

Collision& CollisionHull(PhysicsWorld& world, Ogre::SceneNode& node) {
    return Keep(world, newton::CreateConvexHull(ScaledVertices(node)));
}

Collision& CollisionStatic(PhysicsWorld& world, Ogre::SceneNode& node, bool optimise) {
    // The tree must be built in this order: BeginBuild, the faces, then EndBuild, which receives
    // `optimise`.
    auto tree = std::make_unique<newton::TreeCollision>();
    tree->BeginBuild();
    // Each triangle is added as three corners tagged with its submesh number.
    ForEachScaledTriangle(node, [&](const Ogre::Vector3 (&corners)[3], int submesh) { tree->AddFace(3, corners, submesh); });
    tree->EndBuild(optimise);
    return Keep(world, std::move(tree));
}

}  // namespace physics
