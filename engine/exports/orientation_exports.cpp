// Exports that place, turn and query cameras and nodes, and read the transform and rotation results.
#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include "engine/core/camera_control.h"
#include "engine/core/nodes.h"
#include "engine/core/orientation.h"
#include "engine/core/result_slots.h"
#include "engine/core/transform_probe.h"
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "quillon.h"

using exports::Guarded;
using exports::Require;

namespace {

Ogre::SceneNode& NodeOf(EngineHandle node) {
    return Require<Ogre::SceneNode>(node, "node");
}

Ogre::Camera& CameraOf(EngineHandle camera) {
    return Require<Ogre::Camera>(camera, "camera");
}

const QuaternionRecord& RecordAt(const QuaternionRecord* record) {
    if (record == nullptr) throw platform::RuntimeError("no quaternion record was given (the address is 0)");
    return *record;
}

}  // namespace

// ---- Cameras ----

void DestroyCamera(EngineHandle camera) {
    Guarded("DestroyCamera", [=] { core::DestroyCamera(CameraOf(camera)); });
}

void PositionCamera(EngineHandle camera, float x, float y, float z) {
    Guarded("PositionCamera", [=] { CameraOf(camera).setPosition(Ogre::Vector3(x, y, z)); });
}

void CameraLookAt(EngineHandle camera, float x, float y, float z) {
    Guarded("CameraLookAt", [=] { CameraOf(camera).lookAt(Ogre::Vector3(x, y, z)); });
}

void CameraDirection(EngineHandle camera, float x, float y, float z) {
    Guarded("CameraDirection", [=] { CameraOf(camera).setDirection(Ogre::Vector3(x, y, z)); });
}

void CameraMoveRelative(EngineHandle camera, float x, float y, float z) {
    Guarded("CameraMoveRelative", [=] { CameraOf(camera).moveRelative(Ogre::Vector3(x, y, z)); });
}

void CameraFixedAxis(EngineHandle camera, int32_t fixed) {
    Guarded("CameraFixedAxis", [=] { core::FixCameraYawAxis(CameraOf(camera), fixed != 0); });
}

float CameraX(EngineHandle camera) {
    return Guarded("CameraX", [=] { return CameraOf(camera).getPosition().x; });
}

float CameraY(EngineHandle camera) {
    return Guarded("CameraY", [=] { return CameraOf(camera).getPosition().y; });
}

float CameraZ(EngineHandle camera) {
    return Guarded("CameraZ", [=] { return CameraOf(camera).getPosition().z; });
}

void CameraPitch(EngineHandle camera, float angle) {
    Guarded("CameraPitch", [=] { core::PitchCamera(CameraOf(camera), angle); });
}

void CameraYaw(EngineHandle camera, float angle) {
    Guarded("CameraYaw", [=] { core::YawCamera(CameraOf(camera), angle); });
}

// A second name of CameraYaw, kept for hosts that bind it: cameras have no roll of their own here.
void CameraRoll(EngineHandle camera, float angle) {
    Guarded("CameraRoll", [=] { core::YawCamera(CameraOf(camera), angle); });
}

void CameraRotate(EngineHandle camera, float first, float second, float third) {
    Guarded("CameraRotate", [=] { core::RotateCamera(CameraOf(camera), first, second, third); });
}

void CameraSetQuat(EngineHandle camera, const QuaternionRecord* quaternion) {
    Guarded("CameraSetQuat",
            [=] { CameraOf(camera).setOrientation(core::QuaternionOf(RecordAt(quaternion))); });
}

QuaternionRecord* CameraQuat(EngineHandle camera) {
    return Guarded("CameraQuat", [=] { return core::NewQuaternionRecord(CameraOf(camera).getOrientation()); });
}

void CameraRotation(EngineHandle camera) {
    Guarded("CameraRotation", [=] { core::StoreCameraRotation(CameraOf(camera)); });
}

int32_t GetCameraFov(EngineHandle camera) {
    return Guarded("GetCameraFov", [=] { return static_cast<int32_t>(core::FieldOfViewDegrees(CameraOf(camera))); });
}

void SetCameraFov(EngineHandle camera, float angle) {
    Guarded("SetCameraFov", [=] { core::SetFieldOfView(CameraOf(camera), angle); });
}

// ---- Nodes ----

void NodeFixedAxis(EngineHandle node, int32_t fixed) {
    Guarded("NodeFixedAxis", [=] { core::FixNodeYawAxis(NodeOf(node), fixed != 0); });
}

void NodeLookAtLocal(EngineHandle node, float x, float y, float z) {
    Guarded("NodeLookAtLocal", [=] { core::TurnNodeTowards(NodeOf(node), Ogre::Vector3(x, y, z)); });
}

float NodeX(EngineHandle node) {
    return Guarded("NodeX", [=] { return core::NodePosition(NodeOf(node)).x; });
}

float NodeY(EngineHandle node) {
    return Guarded("NodeY", [=] { return core::NodePosition(NodeOf(node)).y; });
}

float NodeZ(EngineHandle node) {
    return Guarded("NodeZ", [=] { return core::NodePosition(NodeOf(node)).z; });
}

void NodePitch(EngineHandle node, float angle) {
    Guarded("NodePitch", [=] { core::PitchNode(NodeOf(node), angle); });
}

void NodeYaw(EngineHandle node, float angle) {
    Guarded("NodeYaw", [=] { core::YawNode(NodeOf(node), angle); });
}

void NodeRoll(EngineHandle node, float angle) {
    Guarded("NodeRoll", [=] { core::RollNode(NodeOf(node), angle); });
}

void NodeRotateLocal(EngineHandle node, float first, float second, float third) {
    Guarded("NodeRotateLocal", [=] { core::RotateNodeLocal(NodeOf(node), first, second, third); });
}

void NodeRotateWorld(EngineHandle node, float first, float second, float third) {
    Guarded("NodeRotateWorld", [=] { core::RotateNodeWorld(NodeOf(node), first, second, third); });
}

void NodeQuatDirect(EngineHandle node, float w, float x, float y, float z) {
    Guarded("NodeQuatDirect", [=] { core::SetNodeOrientation(NodeOf(node), Ogre::Quaternion(w, x, y, z)); });
}

void NodeSetQuat(EngineHandle node, const QuaternionRecord* quaternion) {
    Guarded("NodeSetQuat",
            [=] { core::SetNodeOrientation(NodeOf(node), core::QuaternionOf(RecordAt(quaternion))); });
}

QuaternionRecord* NodeQuatWorld(EngineHandle node) {
    return Guarded("NodeQuatWorld", [=] { return core::NewQuaternionRecord(core::WorldOrientation(NodeOf(node))); });
}

void NodeRotation(EngineHandle node) {
    Guarded("NodeRotation", [=] { core::StoreNodeRotation(NodeOf(node)); });
}

void TFormNode(float x, float y, float z, EngineHandle node) {
    Guarded("TFormNode", [=] { core::TransformPoint(Ogre::Vector3(x, y, z), NodeOf(node)); });
}

// ---- Result slots ----

float RotationPitch(void) {
    return core::LastRotation().pitch;
}

float RotationYaw(void) {
    return core::LastRotation().yaw;
}

float RotationRoll(void) {
    return core::LastRotation().roll;
}

float TFormX(void) {
    return core::LastTransform().x;
}

float TFormY(void) {
    return core::LastTransform().y;
}

float TFormZ(void) {
    return core::LastTransform().z;
}
