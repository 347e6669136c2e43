// The one physics world of the process, with the objects that live as long as it does.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/physics/materials.h"
#include "engine/physics/newton/world.h"

namespace Ogre {
class Camera;
}

namespace physics {

struct Collision;
class CollisionCollector;
class PhysicsFrameListener;

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();

    newton::World newtonWorld;
    // Every body starts in the default group; no export hands this material out.
    Material defaultMaterial;
    // Collisions, materials and pairs live as long as the world: no export destroys them.
    std::deque<std::unique_ptr<Collision>> collisions;
    std::deque<Material> materials;
    std::deque<MaterialPair> materialPairs;
};

// What InitPhysics makes. A second InitPhysics makes a second set and leaves the first in place.
struct PhysicsObjects {
    std::unique_ptr<PhysicsWorld> world;
    std::unique_ptr<PhysicsFrameListener> frameListener;
    std::unique_ptr<CollisionCollector> collector;
};

// Makes the world, the frame listener (registered with the engine root) and the contact
// collector. Needs the engine, a scene manager and the camera. Answers 1.
int InitPhysics(Ogre::Camera* camera);

// The newest world and collector, or a run-time error before InitPhysics.
PhysicsWorld& RequireWorld();
CollisionCollector& RequireCollector();

// One step of exactly `timeStep` seconds: force callbacks, collisions with their contact callbacks,
// solving, then transform callbacks.
void StepWorld(PhysicsWorld& world, float timeStep);
// Bodies that lie wholly outside the box are frozen; the world is unbounded until this is called.
void SetWorldSize(PhysicsWorld& world, const Ogre::Vector3& minimum, const Ogre::Vector3& maximum);

}  // namespace physics
