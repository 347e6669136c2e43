// The door's check on numbers: NaN and infinities never reach the engine or the physics.
//
// The engine asserts on boxes and orientations that are not numbers, which ends the host's process,
// and the physics spreads them to every body they touch. A value that is not finite is refused with
// the rest of its call.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <initializer_list>

#include "quillon.h"

namespace exports {

// A run-time error naming `what` ("position") and its values unless every value is finite.
void RequireFinite(const char* what, std::initializer_list<float> values);

inline float Finite(const char* what, float value) {
    RequireFinite(what, {value});
    return value;
}

inline Ogre::Vector3 FiniteVector(const char* what, float x, float y, float z) {
    RequireFinite(what, {x, y, z});
    return Ogre::Vector3(x, y, z);
}

// A quaternion the engine can make a rotation of: finite, and neither 0 nor so long that its length
// overflows (the engine divides by it).
Ogre::Quaternion Rotation(float w, float x, float y, float z);
// The same from a host's record; a run-time error for the address 0.
Ogre::Quaternion RotationAt(const QuaternionRecord* record);

}  // namespace exports
