// Bodies over the Newton-shaped layer: the forwarders that find the record and call its slots.
#include "engine/physics/bodies.h"

#include <OgreSceneNode.h>

#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/core/node_deaths.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/physics_world.h"
#include "platform/runtime_error.h"

namespace physics {

namespace {

Body& RecordOf(newton::Body& body) {
    return *static_cast<Body*>(body.GetUserData());
}

void ForwardForce(newton::Body& body) {
    Body& record = RecordOf(body);
    record.forceCallback(record);
}

void ForwardTransform(newton::Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    Body& record = RecordOf(body);
    record.transformCallback(record, orientation, position);
}

void FreeRecord(newton::Body& body) {
    delete &RecordOf(body);
}

bool Finite(const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    for (float value : {orientation.w, orientation.x, orientation.y, orientation.z, position.x, position.y, position.z}) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// Which bodies drive each node, so that a node's death reaches them before their next move.
std::unordered_multimap<const Ogre::Node*, Body*>& Drivers() {
    static std::unordered_multimap<const Ogre::Node*, Body*> drivers;
    return drivers;
}

void ForgetDriver(Body& body) {
    auto [first, last] = Drivers().equal_range(body.node);
    for (auto driver = first; driver != last; ++driver) {
        if (driver->second == &body) {
            Drivers().erase(driver);
            return;
        }
    }
}

// The body goes on simulating; it just has nothing to move any more.
void ForgetDeadNode(const Ogre::Node* node) {
    auto [first, last] = Drivers().equal_range(node);
    for (auto driver = first; driver != last; ++driver) driver->second->node = nullptr;
    Drivers().erase(node);
}

void FollowBody(Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    // Extreme but finite masses and forces can overflow the simulation; the engine asserts on a node
    // placed at NaN, so the node keeps its last place rather than end the process.
    if (body.node == nullptr || !Finite(orientation, position)) return;
    body.node->setOrientation(orientation);
    body.node->setPosition(position);
}

}  // namespace

Body& CreateBody(PhysicsWorld& world, const Collision& collision) {
    newton::Body& newtonBody = world.newtonWorld.CreateBody(*collision.newtonCollision);
    auto* record = new Body{&newtonBody, &world, &collision};
    record->material = &world.defaultMaterial;
    newtonBody.SetUserData(record);
    newtonBody.SetDestructorCallback(FreeRecord);
    newtonBody.SetAutoFreeze(false);
    newtonBody.SetContinuousCollisionMode(true);
    return *record;
}

void SetForceCallback(Body& body, Body::ForceCallback callback) {
    if (body.forceCallback == nullptr) body.newtonBody->SetForceAndTorqueCallback(ForwardForce);
    body.forceCallback = callback;
}

void AttachToNode(Body& body, Ogre::SceneNode& node) {
    if (body.node != nullptr) ForgetDriver(body);
    body.node = &node;
    Drivers().emplace(&node, &body);
    core::OnNodeDeath(ForgetDeadNode);
    core::WatchNode(node);
    if (body.transformCallback == nullptr) body.newtonBody->SetTransformCallback(ForwardTransform);
    body.transformCallback = FollowBody;
}

void PositionRotateBody(Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    if (body.newtonBody == nullptr) return;
    body.newtonBody->SetMatrix(orientation, position);
    if (body.node != nullptr) FollowBody(body, orientation, position);
}

void SetBodyMass(Body& body, float mass, const InertiaVector& inertia) {
    if (!(mass > 0.0f)) {
        throw platform::RuntimeError("a body's mass must be above 0 (got " + std::to_string(mass) +
                                     "); the body keeps its mass");
    }
    body.newtonBody->SetMassMatrix(mass, Ogre::Vector3(inertia.x, inertia.y, inertia.z));
}

InertiaVector CubeInertia(float mass, float sizeX, float sizeY, float sizeZ) {
    return InertiaVector{mass * (sizeY * sizeY + sizeZ * sizeZ) / 12.0f, mass * (sizeZ * sizeZ + sizeX * sizeX) / 12.0f,
                         mass * (sizeX * sizeX + sizeY * sizeY) / 12.0f};
}

InertiaVector CylinderInertia(float mass, float radius, float height) {
    float across = mass * (height * height + 3.0f * radius * radius) / 12.0f;
    return InertiaVector{across, across, mass * radius * radius / 2.0f};
}

InertiaVector* KeepInertia(const InertiaVector& inertia) {
    // A deque never moves what it holds, so every address handed out stays valid.
    static std::deque<InertiaVector> kept;
    return &kept.emplace_back(inertia);
}

}  // namespace physics
