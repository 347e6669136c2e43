// Exports of the physics world and its bodies: start-up, stepping, mass, forces and damping.
#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include "engine/core/orientation.h"
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "engine/physics/bodies.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/force_callbacks.h"
#include "engine/physics/force_queue.h"
#include "engine/physics/newton/body.h"
#include "engine/physics/physics_world.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

namespace {

physics::Body& BodyOf(EngineHandle body) {
    return Require<physics::Body>(body, "body");
}

newton::Body& NewtonBodyOf(EngineHandle body) {
    return *BodyOf(body).newtonBody;
}

template <class Record>
const Record& RecordAt(const Record* record, const char* what) {
    if (record == nullptr) throw platform::RuntimeError(std::string("no ") + what + " was given (the address is 0)");
    return *record;
}

void QueueCommand(EngineHandle body, physics::ForceKind kind, float x, float y, float z) {
    physics::ForceQueue().Queue(BodyOf(body), physics::ForceCommand{Ogre::Vector3(x, y, z), kind});
}

}  // namespace

int32_t InitPhysics(EngineHandle camera) {
    return Guarded("InitPhysics", [=] { return physics::InitPhysics(&Require<Ogre::Camera>(camera, "camera")); });
}

void UpdatePhysics(float timeStep) {
    Guarded("UpdatePhysics", [=] { physics::RequireWorld().newtonWorld.Update(timeStep); });
}

void WorldSize(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    Guarded("WorldSize", [=] {
        physics::RequireWorld().newtonWorld.SetSize(Ogre::Vector3(minX, minY, minZ), Ogre::Vector3(maxX, maxY, maxZ));
    });
}

EngineHandle CreateBody(EngineHandle collision) {
    return Guarded("CreateBody", [=] {
        const auto& shape = Require<physics::Collision>(collision, "collision");
        return HandleOf(&physics::CreateBody(*shape.world, shape));
    });
}

void AttachToNode(EngineHandle body, EngineHandle node) {
    Guarded("AttachToNode", [=] { physics::AttachToNode(BodyOf(body), Require<Ogre::SceneNode>(node, "node")); });
}

void PositionRotateBody(EngineHandle body, const QuaternionRecord* orientation, float x, float y, float z) {
    Guarded("PositionRotateBody", [=] {
        Ogre::Quaternion turn = core::QuaternionOf(RecordAt(orientation, "quaternion record"));
        physics::PositionRotateBody(BodyOf(body), turn, Ogre::Vector3(x, y, z));
    });
}

void BodyMass(EngineHandle body, float mass, const float* inertia) {
    Guarded("BodyMass", [=] {
        const float* moments = &RecordAt(inertia, "inertia vector");
        physics::SetBodyMass(BodyOf(body), mass, physics::InertiaVector{moments[0], moments[1], moments[2]});
    });
}

float* InertiaCube(float mass, float sizeX, float sizeY, float sizeZ) {
    return Guarded("InertiaCube",
                   [=] { return &physics::KeepInertia(physics::CubeInertia(mass, sizeX, sizeY, sizeZ))->x; });
}

float* InertiaCylinder(float mass, float radius, float height) {
    return Guarded("InertiaCylinder",
                   [=] { return &physics::KeepInertia(physics::CylinderInertia(mass, radius, height))->x; });
}

void MassCentre(EngineHandle body, float x, float y, float z) {
    Guarded("MassCentre", [=] { NewtonBodyOf(body).SetCentreOfMass(Ogre::Vector3(x, y, z)); });
}

void BodyGravity(EngineHandle body) {
    Guarded("BodyGravity", [=] { physics::SetForceCallback(BodyOf(body), physics::GravityCallback); });
}

void SetForceAndTorqueHook(EngineHandle body) {
    Guarded("SetForceAndTorqueHook", [=] { physics::SetForceCallback(BodyOf(body), physics::QueueCallback); });
}

void AddForce(EngineHandle body, float x, float y, float z) {
    Guarded("AddForce", [=] { QueueCommand(body, physics::ForceKind::AddForce, x, y, z); });
}

void SetForce(EngineHandle body, float x, float y, float z) {
    Guarded("SetForce", [=] { QueueCommand(body, physics::ForceKind::SetForce, x, y, z); });
}

void AddTorque(EngineHandle body, float x, float y, float z) {
    Guarded("AddTorque", [=] { QueueCommand(body, physics::ForceKind::AddTorque, x, y, z); });
}

void SetTorque(EngineHandle body, float x, float y, float z) {
    Guarded("SetTorque", [=] { QueueCommand(body, physics::ForceKind::SetTorque, x, y, z); });
}

void AddImpulse(EngineHandle body, float pointX, float pointY, float pointZ, float changeX, float changeY,
                float changeZ) {
    Guarded("AddImpulse", [=] {
        NewtonBodyOf(body).AddImpulse(Ogre::Vector3(changeX, changeY, changeZ), Ogre::Vector3(pointX, pointY, pointZ));
    });
}

void SetVelocity(EngineHandle body, float x, float y, float z) {
    Guarded("SetVelocity", [=] { NewtonBodyOf(body).SetVelocity(Ogre::Vector3(x, y, z)); });
}

void LinearDamp(EngineHandle body, float damping) {
    Guarded("LinearDamp", [=] { NewtonBodyOf(body).SetLinearDamping(damping); });
}

void AngularDamp(EngineHandle body, float x, float y, float z) {
    Guarded("AngularDamp", [=] { NewtonBodyOf(body).SetAngularDamping(Ogre::Vector3(x, y, z)); });
}

float GetLinearDamp(EngineHandle body) {
    return Guarded("GetLinearDamp", [=] { return NewtonBodyOf(body).GetLinearDamping(); });
}

float GetAngularX(EngineHandle body) {
    return Guarded("GetAngularX", [=] { return NewtonBodyOf(body).GetAngularDamping().x; });
}

float GetAngularY(EngineHandle body) {
    return Guarded("GetAngularY", [=] { return NewtonBodyOf(body).GetAngularDamping().y; });
}

float GetAngularZ(EngineHandle body) {
    return Guarded("GetAngularZ", [=] { return NewtonBodyOf(body).GetAngularDamping().z; });
}
