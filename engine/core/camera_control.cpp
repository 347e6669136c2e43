// Camera turning, orientation read-back, field of view and destruction.
#include "engine/core/camera_control.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include "engine/core/orientation.h"
#include "platform/runtime_error.h"

namespace core {

void PlaceCamera(Ogre::Camera& camera, const Ogre::Vector3& position) {
    camera.setPosition(position);
}

Ogre::Vector3 CameraPosition(const Ogre::Camera& camera) {
    return camera.getPosition();
}

void AimCamera(Ogre::Camera& camera, const Ogre::Vector3& point) {
    camera.lookAt(point);
}

void SetCameraDirection(Ogre::Camera& camera, const Ogre::Vector3& direction) {
    camera.setDirection(direction);
}

void MoveCameraRelative(Ogre::Camera& camera, const Ogre::Vector3& move) {
    camera.moveRelative(move);
}

void SetCameraOrientation(Ogre::Camera& camera, const Ogre::Quaternion& orientation) {
    camera.setOrientation(orientation);
}

Ogre::Quaternion CameraOrientation(const Ogre::Camera& camera) {
    return camera.getOrientation();
}

// Degrees go through ToRadians before Ogre turns the camera; the turn adds to the current
// orientation, where RotateCamera replaces it.
void PitchCamera(Ogre::Camera& camera, float degrees) {
    camera.pitch(Ogre::Radian(ToRadians(degrees)));
}

void YawCamera(Ogre::Camera& camera, float degrees) {
    camera.yaw(Ogre::Radian(ToRadians(degrees)));
}

void RotateCamera(Ogre::Camera& camera, float first, float second, float third) {
    camera.setOrientation(EulerRotation(first, second, third));
}

void FixCameraYawAxis(Ogre::Camera& camera, bool fixed) {
    camera.setFixedYawAxis(fixed, Ogre::Vector3::UNIT_Y);
}

// LastRotation() is shared state: each call overwrites the previous result, so read it before
// storing again.
void StoreCameraRotation(const Ogre::Camera& camera) {
    LastRotation() = PitchYawRoll(camera.getOrientation());
}

// A view set to 60 degrees may convert back to 59.99997, which the cast truncates to 59.
int FieldOfViewDegrees(const Ogre::Camera& camera) {
    float degrees = ToDegrees(camera.getFOVy().valueRadians());
    return static_cast<int>(degrees);
}

// The negated test also rejects NaN, since every comparison with NaN is false.
void SetFieldOfView(Ogre::Camera& camera, float degrees) {
    // Outside this range the view's edges cross, and the engine asserts on the box that makes.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        // std::to_string prints six decimals, so 200 appears as 200.000000.
        throw platform::RuntimeError("a field of view must be above 0 and below 180 degrees (got " +
                                     std::to_string(degrees) + "); the camera keeps its view");
    }
    camera.setFOVy(Ogre::Radian(ToRadians(degrees)));
}

// The camera is gone after this call. The shared viewport keeps a null camera, so
// CreatePlayerCamera passes its check and reuses that viewport for the next camera.
void DestroyCamera(Ogre::Camera& camera) {
    // The engine also takes the camera out of every viewport that shows it.
    camera.getSceneManager()->destroyCamera(&camera);
}

}  // namespace core
