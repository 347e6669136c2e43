// Exports that place, turn and query cameras and nodes, and read the transform and rotation results.
#include <OgreSceneNode.h>

#include "engine/core/camera_control.h"
#include "engine/core/nodes.h"
#include "engine/core/orientation.h"
#include "engine/core/result_slots.h"
#include "engine/core/transform_probe.h"
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "quillon.h"

using exports::CameraOf;
using exports::Finite;
using exports::FiniteVector;
using exports::Guarded;
using exports::NodeOf;
using exports::Rotation;
using exports::RotationAt;

// ---- Cameras ----

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// CameraOf refuses any handle that is not a live camera, so once this call has destroyed the
// camera, a repeat with the same handle raises a run-time error instead of reaching the engine.
void DestroyCamera(EngineHandle camera) {
    Guarded(__func__, [=] { core::DestroyCamera(CameraOf(camera)); });
}

void PositionCamera(EngineHandle camera, float x, float y, float z) {
    Guarded(__func__, [=] {
        // The camera is looked up in its own statement before the position is checked, so a dead
        // handle is reported ahead of a non-finite position; the aim, direction and move exports
        // below keep the same order.
        Ogre::Camera& target = CameraOf(camera);
        core::PlaceCamera(target, FiniteVector("position", x, y, z));
    });
}

void CameraLookAt(EngineHandle camera, float x, float y, float z) {
    Guarded(__func__, [=] {
        Ogre::Camera& target = CameraOf(camera);
        core::AimCamera(target, FiniteVector("point", x, y, z));
    });
}

void CameraDirection(EngineHandle camera, float x, float y, float z) {
    Guarded(__func__, [=] {
        Ogre::Camera& target = CameraOf(camera);
        core::SetCameraDirection(target, FiniteVector("direction", x, y, z));
    });
}

void CameraMoveRelative(EngineHandle camera, float x, float y, float z) {
    Guarded(__func__, [=] {
        Ogre::Camera& target = CameraOf(camera);
        core::MoveCameraRelative(target, FiniteVector("move", x, y, z));
    });
}

// Any nonzero value fixes the yaw axis (2 and -1 both count as on); only 0 turns it off.
void CameraFixedAxis(EngineHandle camera, int32_t fixed) {
    Guarded(__func__, [=] { core::FixCameraYawAxis(CameraOf(camera), fixed != 0); });
}

// Each coordinate is a separate CameraPosition query, so X, Y and Z take three calls and agree
// only when the camera does not move between them.
float CameraX(EngineHandle camera) {
    return Guarded(__func__, [=] { return core::CameraPosition(CameraOf(camera)).x; });
}

float CameraY(EngineHandle camera) {
    return Guarded(__func__, [=] { return core::CameraPosition(CameraOf(camera)).y; });
}

float CameraZ(EngineHandle camera) {
    return Guarded(__func__, [=] { return core::CameraPosition(CameraOf(camera)).z; });
}

// The handle and the angle are arguments of one call, and C++ leaves their order of evaluation
// open, so when both are bad either error may be the one reported.
void CameraPitch(EngineHandle camera, float angle) {
    Guarded(__func__, [=] { core::PitchCamera(CameraOf(camera), Finite("angle", angle)); });
}

void CameraYaw(EngineHandle camera, float angle) {
    Guarded(__func__, [=] { core::YawCamera(CameraOf(camera), Finite("angle", angle)); });
}

// A second name of CameraYaw, kept for hosts that bind it: cameras have no roll of their own here.
void CameraRoll(EngineHandle camera, float angle) {
    Guarded(__func__, [=] { core::YawCamera(CameraOf(camera), Finite("angle", angle)); });
}

// All three angles must be finite; which one is named first when several are not follows the
// unspecified argument order.
void CameraRotate(EngineHandle camera, float first, float second, float third) {
    Guarded(__func__, [=] { core::RotateCamera(CameraOf(camera), Finite("first angle", first), Finite("second angle", second), Finite("third angle", third)); });
}

// RotationAt refuses a null record and a zero or overflowing quaternion before the camera's
// orientation is touched.
void CameraSetQuat(EngineHandle camera, const QuaternionRecord* quaternion) {
    Guarded(__func__, [=] {
        Ogre::Camera& target = CameraOf(camera);
        core::SetCameraOrientation(target, RotationAt(quaternion));
    });
}

QuaternionRecord* CameraQuat(EngineHandle camera) {
    return Guarded(__func__, [=] { return core::NewQuaternionRecord(core::CameraOrientation(CameraOf(camera))); });
}

// Fills the slot that RotationPitch, RotationYaw and RotationRoll read through core::LastRotation.
void CameraRotation(EngineHandle camera) {
    Guarded(__func__, [=] { core::StoreCameraRotation(CameraOf(camera)); });
}

int32_t GetCameraFov(EngineHandle camera) {
    // The cast truncates toward zero, so a field of view of 59.9 degrees comes back as 59, while
    // SetCameraFov takes a fractional angle.
    return Guarded(__func__, [=] { return static_cast<int32_t>(core::FieldOfViewDegrees(CameraOf(camera))); });
}

void SetCameraFov(EngineHandle camera, float angle) {
    Guarded(__func__, [=] { core::SetFieldOfView(CameraOf(camera), Finite("angle", angle)); });
}

// ---- Nodes ----

void NodeFixedAxis(EngineHandle node, int32_t fixed) {
    Guarded(__func__, [=] { core::FixNodeYawAxis(NodeOf(node), fixed != 0); });
}

void NodeLookAtLocal(EngineHandle node, float x, float y, float z) {
    Guarded(__func__, [=] { core::TurnNodeTowards(NodeOf(node), FiniteVector("point", x, y, z)); });
}

float NodeX(EngineHandle node) {
    return Guarded(__func__, [=] { return core::NodePosition(NodeOf(node)).x; });
}

float NodeY(EngineHandle node) {
    return Guarded(__func__, [=] { return core::NodePosition(NodeOf(node)).y; });
}

float NodeZ(EngineHandle node) {
    return Guarded(__func__, [=] { return core::NodePosition(NodeOf(node)).z; });
}

void NodePitch(EngineHandle node, float angle) {
    Guarded(__func__, [=] { core::PitchNode(NodeOf(node), Finite("angle", angle)); });
}

void NodeYaw(EngineHandle node, float angle) {
    Guarded(__func__, [=] { core::YawNode(NodeOf(node), Finite("angle", angle)); });
}

// Unlike the camera exports, nodes have a roll of their own: this goes to core::RollNode.
void NodeRoll(EngineHandle node, float angle) {
    Guarded(__func__, [=] { core::RollNode(NodeOf(node), Finite("angle", angle)); });
}

void NodeRotateLocal(EngineHandle node, float first, float second, float third) {
    Guarded(__func__, [=] { core::RotateNodeLocal(NodeOf(node), Finite("first angle", first), Finite("second angle", second), Finite("third angle", third)); });
}

// Same three-angle check as NodeRotateLocal, but the turn goes through core::RotateNodeWorld.
void NodeRotateWorld(EngineHandle node, float first, float second, float third) {
    Guarded(__func__, [=] { core::RotateNodeWorld(NodeOf(node), Finite("first angle", first), Finite("second angle", second), Finite("third angle", third)); });
}

// The four parts go through Rotation, so (0, 0, 0, 0) or a part near 1e20 is refused, while (2, 0,
// 0, 0) is passed on unnormalised.
void NodeQuatDirect(EngineHandle node, float w, float x, float y, float z) {
    Guarded(__func__, [=] { core::SetNodeOrientation(NodeOf(node), Rotation(w, x, y, z)); });
}

void NodeSetQuat(EngineHandle node, const QuaternionRecord* quaternion) {
    Guarded(__func__,
            [=] { core::SetNodeOrientation(NodeOf(node), RotationAt(quaternion)); });
}

// Builds a new record from core::WorldOrientation on each call.
QuaternionRecord* NodeQuatWorld(EngineHandle node) {
    return Guarded(__func__, [=] { return core::NewQuaternionRecord(core::WorldOrientation(NodeOf(node))); });
}

void NodeRotation(EngineHandle node) {
    Guarded(__func__, [=] { core::StoreNodeRotation(NodeOf(node)); });
}

void TFormNode(float x, float y, float z, EngineHandle node) {
    // The host gives the point first and the node last; TFormX, TFormY and TFormZ below read
    // core::LastTransform for the outcome.
    Guarded(__func__, [=] { core::TransformPoint(FiniteVector("point", x, y, z), NodeOf(node)); });
}

// ---- Result slots ----

float RotationPitch(void) {
    // The result-slot readers run outside Guarded: they take no handle or number, so there is
    // nothing here to refuse.
    return core::LastRotation().pitch;
}

float RotationYaw(void) {
    return core::LastRotation().yaw;
}

float RotationRoll(void) {
    return core::LastRotation().roll;
}

// Reads x of the stored transform slot; it transforms nothing itself.
float TFormX(void) {
    return core::LastTransform().x;
}

float TFormY(void) {
    return core::LastTransform().y;
}

float TFormZ(void) {
    return core::LastTransform().z;
}

}  // namespace exported
