// Exports of the physics world and its bodies: start-up, stepping, mass, forces and damping.
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "engine/physics/bodies.h"
#include "engine/physics/body_motion.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/force_callbacks.h"
#include "engine/physics/force_queue.h"
#include "engine/physics/physics_world.h"
#include "platform/runtime_error.h"
#include "quillon.h"

using exports::BodyOf;
using exports::Finite;
using exports::FiniteVector;
using exports::GiveOut;
using exports::Guarded;

namespace {

// Forces and torques are not applied here: each becomes a ForceCommand of its kind in
// physics::ForceQueue for the body. Callers build the vector as an argument, so a non-finite force
// is reported before the body handle is looked up.
void QueueCommand(EngineHandle body, physics::ForceKind kind, const Ogre::Vector3& vector) {
    physics::ForceQueue().Queue(BodyOf(body), physics::ForceCommand{vector, kind});
}

// A null address is refused before any read; otherwise exactly three floats, inertia[0] to
// inertia[2], are read and all must be finite.
const float* InertiaAt(const float* inertia) {
    if (inertia == nullptr) throw platform::RuntimeError("no inertia vector was given (the address is 0)");
    exports::RequireFinite("inertia", {inertia[0], inertia[1], inertia[2]});
    return inertia;
}

}  // namespace

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t InitPhysics(EngineHandle camera) {
    // A camera of 0 is allowed here and becomes null through CameraOrNone; any other handle must
    // be a live camera.
    return Guarded(__func__, [=] { return physics::InitPhysics(exports::CameraOrNone(camera)); });
}

void UpdatePhysics(float timeStep) {
    Guarded(__func__, [=] {
        // RequireWorld comes first, so without a world the error speaks of the world even when the
        // time step is also not finite.
        physics::PhysicsWorld& world = physics::RequireWorld();
        physics::StepWorld(world, Finite("time step", timeStep));
    });
}

void WorldSize(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    Guarded(__func__, [=] {
        physics::PhysicsWorld& world = physics::RequireWorld();
        // Each corner is checked for finiteness on its own and named in its own message.
        physics::SetWorldSize(world, FiniteVector("minimum corner", minX, minY, minZ),
                              FiniteVector("maximum corner", maxX, maxY, maxZ));
    });
}

EngineHandle CreateBody(EngineHandle collision) {
    return Guarded(__func__, [=] {
        // The body is made in the world the shape was created in (shape.world), not in the world
        // RequireWorld would give now.
        const physics::Collision& shape = exports::CollisionOf(collision);
        return GiveOut(&physics::CreateBody(*shape.world, shape));
    });
}

void AttachToNode(EngineHandle body, EngineHandle node) {
    Guarded(__func__, [=] { physics::AttachToNode(BodyOf(body), exports::NodeOf(node)); });
}

void PositionRotateBody(EngineHandle body, const QuaternionRecord* orientation, float x, float y, float z) {
    Guarded(__func__, [=] {
        physics::PositionRotateBody(BodyOf(body), exports::RotationAt(orientation), FiniteVector("position", x, y, z));
    });
}

void BodyMass(EngineHandle body, float mass, const float* inertia) {
    Guarded(__func__, [=] {
        // Order of refusal: the body handle, then the inertia address and values, then the mass,
        // since the moments are read in their own statement before the call.
        physics::Body& target = BodyOf(body);
        const float* moments = InertiaAt(inertia);
        physics::SetBodyMass(target, Finite("mass", mass), physics::InertiaVector{moments[0], moments[1], moments[2]});
    });
}

float* InertiaCube(float mass, float sizeX, float sizeY, float sizeZ) {
    return Guarded(__func__, [=] {
        // Only finiteness is checked, not sign; the result points to x of the record KeepInertia
        // holds, the float address BodyMass takes as its inertia argument.
        exports::RequireFinite("mass and size", {mass, sizeX, sizeY, sizeZ});
        return &physics::KeepInertia(physics::CubeInertia(mass, sizeX, sizeY, sizeZ))->x;
    });
}

float* InertiaCylinder(float mass, float radius, float height) {
    return Guarded(__func__, [=] {
        exports::RequireFinite("mass and size", {mass, radius, height});
        return &physics::KeepInertia(physics::CylinderInertia(mass, radius, height))->x;
    });
}

void MassCentre(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] {
        physics::Body& target = BodyOf(body);
        physics::SetCentreOfMass(target, FiniteVector("centre of mass", x, y, z));
    });
}

void BodyGravity(EngineHandle body) {
    // BodyGravity and SetForceAndTorqueHook differ only in the callback handed to
    // SetForceCallback: GravityCallback here, QueueCallback in the next.
    Guarded(__func__, [=] { physics::SetForceCallback(BodyOf(body), physics::GravityCallback); });
}

void SetForceAndTorqueHook(EngineHandle body) {
    Guarded(__func__, [=] { physics::SetForceCallback(BodyOf(body), physics::QueueCallback); });
}

void AddForce(EngineHandle body, float x, float y, float z) {
    // AddForce, SetForce, AddTorque and SetTorque share QueueCommand and differ only in the
    // ForceKind and the name in the error.
    Guarded(__func__, [=] { QueueCommand(body, physics::ForceKind::AddForce, FiniteVector("force", x, y, z)); });
}

void SetForce(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] { QueueCommand(body, physics::ForceKind::SetForce, FiniteVector("force", x, y, z)); });
}

void AddTorque(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] { QueueCommand(body, physics::ForceKind::AddTorque, FiniteVector("torque", x, y, z)); });
}

void SetTorque(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] { QueueCommand(body, physics::ForceKind::SetTorque, FiniteVector("torque", x, y, z)); });
}

void AddImpulse(EngineHandle body, float pointX, float pointY, float pointZ, float changeX, float changeY,
                float changeZ) {
    Guarded(__func__, [=] {
        physics::Body& target = BodyOf(body);
        // The host gives the point before the velocity change; physics::AddImpulse takes them the
        // other way round.
        physics::AddImpulse(target, FiniteVector("velocity change", changeX, changeY, changeZ),
                            FiniteVector("point", pointX, pointY, pointZ));
    });
}

void SetVelocity(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] {
        physics::Body& target = BodyOf(body);
        physics::SetVelocity(target, FiniteVector("velocity", x, y, z));
    });
}

void LinearDamp(EngineHandle body, float damping) {
    Guarded(__func__, [=] {
        physics::Body& target = BodyOf(body);
        // Damping is checked for finiteness only; no range is enforced here.
        physics::SetLinearDamping(target, Finite("damping", damping));
    });
}

void AngularDamp(EngineHandle body, float x, float y, float z) {
    Guarded(__func__, [=] {
        physics::Body& target = BodyOf(body);
        physics::SetAngularDamping(target, FiniteVector("damping", x, y, z));
    });
}

float GetLinearDamp(EngineHandle body) {
    return Guarded(__func__, [=] { return physics::LinearDamping(BodyOf(body)); });
}

// Each axis is a separate AngularDamping query, so the three readers fetch the damping three
// times.
float GetAngularX(EngineHandle body) {
    return Guarded(__func__, [=] { return physics::AngularDamping(BodyOf(body)).x; });
}

float GetAngularY(EngineHandle body) {
    return Guarded(__func__, [=] { return physics::AngularDamping(BodyOf(body)).y; });
}

float GetAngularZ(EngineHandle body) {
    return Guarded(__func__, [=] { return physics::AngularDamping(BodyOf(body)).z; });
}

}  // namespace exported
