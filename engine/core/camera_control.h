// Placing, turning and querying cameras, and their field of view in whole degrees.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre {
class Camera;
}

namespace core {

void PlaceCamera(Ogre::Camera& camera, const Ogre::Vector3& position);
Ogre::Vector3 CameraPosition(const Ogre::Camera& camera);
// Turns the camera to face the world point.
void AimCamera(Ogre::Camera& camera, const Ogre::Vector3& point);
void SetCameraDirection(Ogre::Camera& camera, const Ogre::Vector3& direction);
// Moves along the camera's own axes.
void MoveCameraRelative(Ogre::Camera& camera, const Ogre::Vector3& move);
void SetCameraOrientation(Ogre::Camera& camera, const Ogre::Quaternion& orientation);
Ogre::Quaternion CameraOrientation(const Ogre::Camera& camera);

// Turns about the camera's own X axis.
void PitchCamera(Ogre::Camera& camera, float degrees);
// Turns about the fixed yaw axis while one is fixed, else about the camera's own Y axis.
void YawCamera(Ogre::Camera& camera, float degrees);

// Replaces the camera's orientation by the Euler rotation of orientation.h.
void RotateCamera(Ogre::Camera& camera, float first, float second, float third);

// Keeps the camera's yaw axis at world Y, or frees it.
void FixCameraYawAxis(Ogre::Camera& camera, bool fixed);

// Writes the pitch, yaw and roll of the camera's own orientation into the rotation result.
void StoreCameraRotation(const Ogre::Camera& camera);

// The vertical field of view in degrees, truncated toward zero after rounding to a float: a view
// set to 60 degrees may read back as 59.
int FieldOfViewDegrees(const Ogre::Camera& camera);
// Above 0 and below 180 degrees, else a run-time error and the camera keeps its view.
void SetFieldOfView(Ogre::Camera& camera, float degrees);

// Removes the camera from its scene; a viewport that showed it shows nothing from then on.
void DestroyCamera(Ogre::Camera& camera);

}  // namespace core
