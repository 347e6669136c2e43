// Start-up of the physics world with its frame listener and contact collector.
#include "engine/physics/physics_world.h"

#include <OgreRoot.h>

#include "engine/core/engine_state.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_frame_listener.h"
#include "platform/runtime_error.h"
#include "recording/session.h"

namespace physics {

namespace {

std::vector<PhysicsObjects>& Started() {
    // Like the engine root, the world is never torn down: at exit its listener would otherwise
    // outlive, or be outlived by, the engine objects it points at, in no fixed order.
    static auto* started = new std::vector<PhysicsObjects>();
    return *started;
}

// Every world's bodies, in the order they were made: where each is and how it moves.
void DigestWorlds(recording::Digest& digest) {
    for (const PhysicsObjects& objects : Started()) {
        objects.world->newtonWorld.ForEachBody([&digest](newton::Body& body) {
            for (const Ogre::Vector3& vector : {body.GetPosition(), body.GetVelocity(), body.GetOmega()}) {
                digest.Add(vector.x).Add(vector.y).Add(vector.z);
            }
        });
    }
}

PhysicsObjects& Newest() {
    if (Started().empty()) throw platform::RuntimeError("physics is not started (InitPhysics has not run)");
    return Started().back();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    defaultMaterial = Material{newtonWorld.MaterialGetDefaultGroupID(), this};
}

PhysicsWorld::~PhysicsWorld() = default;

int InitPhysics(Ogre::Camera* camera) {
    Ogre::Root& root = core::RequireRoot();
    Ogre::RenderWindow& window = core::RequireWindow();
    Ogre::SceneManager& sceneManager = core::RequireSceneManager();
    PhysicsObjects objects;
    objects.world = std::make_unique<PhysicsWorld>();
    objects.frameListener = std::make_unique<PhysicsFrameListener>(window, camera, *objects.world, sceneManager);
    objects.collector = std::make_unique<CollisionCollector>();
    root.addFrameListener(objects.frameListener.get());
    Started().push_back(std::move(objects));
    if (recording::IsActive()) recording::AddStateDigester(recording::StatePart::PhysicsWorlds, &DigestWorlds);
    return 1;
}

PhysicsWorld& RequireWorld() {
    return *Newest().world;
}

CollisionCollector& RequireCollector() {
    return *Newest().collector;
}

void StepWorld(PhysicsWorld& world, float timeStep) {
    world.newtonWorld.Update(timeStep);
}

void SetWorldSize(PhysicsWorld& world, const Ogre::Vector3& minimum, const Ogre::Vector3& maximum) {
    world.newtonWorld.SetSize(minimum, maximum);
}

}  // namespace physics
