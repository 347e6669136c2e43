// A body's motion: centre of mass, impulses, velocity and damping.
#pragma once

#include <OgreVector.h>

namespace physics {

struct Body;

// In the body's own frame; the body's matrix stays that of its own origin.
void SetCentreOfMass(Body& body, const Ogre::Vector3& centre);
// Changes the velocity of the world point `point` of the body by `velocityChange` at once.
void AddImpulse(Body& body, const Ogre::Vector3& velocityChange, const Ogre::Vector3& point);
void SetVelocity(Body& body, const Ogre::Vector3& velocity);

// Fractions of the velocity lost per second, from 0 to 1 (the angular ones about the body's axes).
void SetLinearDamping(Body& body, float damping);
float LinearDamping(const Body& body);
void SetAngularDamping(Body& body, const Ogre::Vector3& damping);
Ogre::Vector3 AngularDamping(const Body& body);

}  // namespace physics
