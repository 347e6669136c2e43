// A body's motion, kept by its Newton body.
#include "engine/physics/body_motion.h"

#include "engine/physics/bodies.h"
#include "engine/physics/newton/body.h"

namespace physics {

// Each function here goes straight to the body's Newton body, so newtonBody must be set
// (CreateBody sets it).
void SetCentreOfMass(Body& body, const Ogre::Vector3& centre) {
    body.newtonBody->SetCentreOfMass(centre);
}

void AddImpulse(Body& body, const Ogre::Vector3& velocityChange, const Ogre::Vector3& point) {
    body.newtonBody->AddImpulse(velocityChange, point);
}

void SetVelocity(Body& body, const Ogre::Vector3& velocity) {
    body.newtonBody->SetVelocity(velocity);
}

void SetLinearDamping(Body& body, float damping) {
    body.newtonBody->SetLinearDamping(damping);
}

// This reads back what Newton holds, which may differ from the value last set.
float LinearDamping(const Body& body) {
    return body.newtonBody->GetLinearDamping();
}

void SetAngularDamping(Body& body, const Ogre::Vector3& damping) {
    body.newtonBody->SetAngularDamping(damping);
}

Ogre::Vector3 AngularDamping(const Body& body) {
    return body.newtonBody->GetAngularDamping();
}

}  // namespace physics
