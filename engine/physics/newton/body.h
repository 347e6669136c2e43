// A rigid body of the Newton-shaped layer: mass, forces gathered by its force callback, damping,
// velocity and the transform callback that reports where each step moved it.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <memory>

#include "engine/physics/newton/collision.h"

class btRigidBody;
class btCompoundShape;

namespace newton {

class World;

struct MassMatrix {
    float mass = 0.0f;
    Ogre::Vector3 inertia = Ogre::Vector3::ZERO;
};

class Body {
public:
    using ForceAndTorqueCallback = void (*)(Body& body);
    using TransformCallback = void (*)(Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
    using DestructorCallback = void (*)(Body& body);

    Body(World& world, const Collision& collision);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    World& GetWorld() const { return world_; }
    const Collision& GetCollision() const { return collision_; }
    void SetUserData(void* userData) { userData_ = userData; }
    void* GetUserData() const { return userData_; }
    // Runs when the world destroys the body.
    void SetDestructorCallback(DestructorCallback callback) { destructor_ = callback; }

    // A mass of 0 makes the body static: it never moves and only others bounce off it.
    void SetMassMatrix(float mass, const Ogre::Vector3& inertia);
    MassMatrix GetMassMatrix() const { return massMatrix_; }
    // In the body's own frame; the body's matrix stays that of its own origin.
    void SetCentreOfMass(const Ogre::Vector3& centre);

    // Called once a step before the body moves; only there do the force and torque calls count.
    void SetForceAndTorqueCallback(ForceAndTorqueCallback callback) { forceCallback_ = callback; }
    ForceAndTorqueCallback GetForceAndTorqueCallback() const { return forceCallback_; }
    // Called after each step that moved the body.
    void SetTransformCallback(TransformCallback callback) { transformCallback_ = callback; }

    void AddForce(const Ogre::Vector3& force) { force_ += force; }
    void SetForce(const Ogre::Vector3& force) { force_ = force; }
    void AddTorque(const Ogre::Vector3& torque) { torque_ += torque; }
    void SetTorque(const Ogre::Vector3& torque) { torque_ = torque; }
    Ogre::Vector3 GetForce() const { return force_; }
    Ogre::Vector3 GetTorque() const { return torque_; }

    // Changes the velocity of the world point `point` of the body by `velocityChange` at once.
    void AddImpulse(const Ogre::Vector3& velocityChange, const Ogre::Vector3& point);
    void SetVelocity(const Ogre::Vector3& velocity);
    Ogre::Vector3 GetVelocity() const;
    Ogre::Vector3 GetOmega() const;

    // Fractions of the velocity lost per second, from 0 to 1 (the angular ones about the body's axes).
    void SetLinearDamping(float damping);
    float GetLinearDamping() const { return linearDamping_; }
    void SetAngularDamping(const Ogre::Vector3& damping);
    Ogre::Vector3 GetAngularDamping() const { return angularDamping_; }

    // With auto-freeze off the body never sleeps, so its force callback runs in every step.
    void SetAutoFreeze(bool autoFreeze);
    // Sweeps fast bodies between steps so that they cannot pass through thin walls.
    void SetContinuousCollisionMode(bool on);

    void SetMatrix(const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
    Ogre::Quaternion GetOrientation() const;
    Ogre::Vector3 GetPosition() const;

    void SetMaterialGroupID(int groupID) { materialGroupID_ = groupID; }
    int GetMaterialGroupID() const { return materialGroupID_; }

    // Each polygon of the collision, placed where the body is now.
    template <class Visit>
    void ForEachPolygon(Visit&& visit) const;

    // The world's stepping: gathers the step's forces, then reports a move.
    void GatherForces(float timeStep);
    void ReportMove();
    btRigidBody& Rigid() const { return *rigid_; }
    DestructorCallback Destructor() const { return destructor_; }
    // Freezes the body while it lies wholly outside the world's bounds.
    void KeepInside(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum);

private:
    void Readd();

    World& world_;
    const Collision& collision_;
    std::unique_ptr<btCompoundShape> offsetShape_;
    std::unique_ptr<btRigidBody> rigid_;
    void* userData_ = nullptr;
    DestructorCallback destructor_ = nullptr;
    ForceAndTorqueCallback forceCallback_ = nullptr;
    TransformCallback transformCallback_ = nullptr;
    MassMatrix massMatrix_;
    Ogre::Vector3 centreOfMass_ = Ogre::Vector3::ZERO;
    Ogre::Vector3 force_ = Ogre::Vector3::ZERO;
    Ogre::Vector3 torque_ = Ogre::Vector3::ZERO;
    float linearDamping_ = 0.0f;
    Ogre::Vector3 angularDamping_ = Ogre::Vector3::ZERO;
    bool autoFreeze_ = true;
    bool outside_ = false;
    int materialGroupID_ = 0;
    Ogre::Quaternion reportedOrientation_;
    Ogre::Vector3 reportedPosition_;
};

template <class Visit>
void Body::ForEachPolygon(Visit&& visit) const {
    Ogre::Quaternion orientation = GetOrientation();
    Ogre::Vector3 position = GetPosition();
    std::vector<Ogre::Vector3> placed;
    for (const auto& polygon : collision_.Polygons()) {
        placed.clear();
        for (const Ogre::Vector3& vertex : polygon) placed.push_back(position + orientation * vertex);
        visit(static_cast<int>(placed.size()), placed.data());
    }
}

}  // namespace newton
