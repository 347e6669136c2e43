// Angles, Euler rotations and quaternions as the interface hands them over, and the turning of nodes.
//
// Every angle crosses the interface in degrees. Conversions use the engine's own float constants
// and round each product to a float, so that hosts read back exactly what the engine computes.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include "engine/core/result_slots.h"
#include "quillon.h"

namespace Ogre {
class Node;
class SceneNode;
}  // namespace Ogre

namespace core {

float ToRadians(float degrees);
float ToDegrees(float radians);

// The rotation Rx(second) * Ry(first) * Rz(third), angles in degrees: the first angle turns about
// Y, the second about X, the third about Z, and the Z turn applies to a vector first.
Ogre::Quaternion EulerRotation(float first, float second, float third);

// Pitch, yaw and roll in degrees, read straight from the quaternion's components (no reprojection
// onto the axes); the yaw lies between -90 and 90.
RotationResult PitchYawRoll(const Ogre::Quaternion& orientation);

// The orientation relative to the scene's root: the node's own combined with all its ancestors'.
// Computed from the tree as it is now, so a parent moved since the last frame counts.
Ogre::Quaternion WorldOrientation(const Ogre::Node& node);

// A record for the host, allocated anew on every call. The library owns it and keeps it (the
// interface has no release), at a fixed address for the life of the process.
QuaternionRecord* NewQuaternionRecord(const Ogre::Quaternion& orientation);
Ogre::Quaternion QuaternionOf(const QuaternionRecord& record);

// Turns about the node's own X, Y (or its fixed yaw axis) and Z axes.
void PitchNode(Ogre::SceneNode& node, float degrees);
void YawNode(Ogre::SceneNode& node, float degrees);
void RollNode(Ogre::SceneNode& node, float degrees);

// Replaces the orientation relative to the parent by the Euler rotation.
void RotateNodeLocal(Ogre::SceneNode& node, float first, float second, float third);
// Turns the node further by the Euler rotation, taken about the world's axes.
void RotateNodeWorld(Ogre::SceneNode& node, float first, float second, float third);
void SetNodeOrientation(Ogre::SceneNode& node, const Ogre::Quaternion& orientation);

// Keeps the node's yaw axis at world Y while it turns towards points, or frees it.
void FixNodeYawAxis(Ogre::SceneNode& node, bool fixed);
// Turns the node's -Z axis towards a point in world space.
void TurnNodeTowards(Ogre::SceneNode& node, const Ogre::Vector3& worldPoint);

// Writes the pitch, yaw and roll of the node's orientation relative to its parent into the rotation result.
void StoreNodeRotation(const Ogre::SceneNode& node);

}  // namespace core
