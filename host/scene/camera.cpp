// Camera operations through the binding slots.
#include "host/scene/camera.h"

#include "host/binding/engine_binding.h"
#include "host/wrappers/body_map.h"

namespace host {

namespace {
// Each call goes through the binding's engine function table, so every camera operation below uses
// whatever functions are bound there.
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

std::shared_ptr<Camera> Camera::Create() {
    // The constructor is private, so std::make_shared cannot reach it and the object is built with
    // new inside this member.
    std::shared_ptr<Camera> camera(new Camera());
    camera->handle_ = engine().InitCamera();
    engine().CameraFixedAxis(camera->handle_, 1);
    return camera;
}

void Camera::Free() {
    // freed_ is set only after DestroyCamera, so a second Free returns here and the engine camera
    // is destroyed once.
    if (freed_) return;
    engine().DestroyCamera(handle_);
    freed_ = true;
}

void Camera::Position(float x, float y, float z) {
    if (!freed_) engine().PositionCamera(handle_, x, y, z);
}

float Camera::X() const { return freed_ ? 0.0f : engine().CameraX(handle_); }
float Camera::Y() const { return freed_ ? 0.0f : engine().CameraY(handle_); }
float Camera::Z() const { return freed_ ? 0.0f : engine().CameraZ(handle_); }

void Camera::Move(float dx, float dy, float dz) {
    if (!freed_) engine().CameraMoveRelative(handle_, dx, dy, dz);
}

void Camera::Probe(float dx, float dy, float dz, bool asDelta) {
    if (freed_) return;
    // The start position has to be read before Move, because the same three values are used to
    // measure the delta and to restore the camera.
    float x = X(), y = Y(), z = Z();
    Move(dx, dy, dz);
    // Each coordinate is read after the move. For example, from (10, 0, 5) a move that lands on
    // (10, 0, 3) stores (0, 0, -2) as a delta or (10, 0, 3) as a target.
    probeX_ = asDelta ? X() - x : X();
    probeY_ = asDelta ? Y() - y : Y();
    probeZ_ = asDelta ? Z() - z : Z();
    // Putting the camera back after all three reads is what keeps a probe from moving it.
    Position(x, y, z);
}

void Camera::ProbeMoveDelta(float dx, float dy, float dz) { Probe(dx, dy, dz, true); }
void Camera::ProbeMoveTarget(float dx, float dy, float dz) { Probe(dx, dy, dz, false); }

void Camera::LookAt(float x, float y, float z) {
    if (!freed_) engine().CameraLookAt(handle_, x, y, z);
}

void Camera::Direction(float x, float y, float z) {
    if (!freed_) engine().CameraDirection(handle_, x, y, z);
}

void Camera::Rotate(float a, float b, float c) {
    // For example, Rotate(10, 20, 30) reaches the engine as (20, 10, 30).
    if (!freed_) engine().CameraRotate(handle_, b, a, c);
}

void Camera::Pitch(float degrees) {
    if (!freed_) engine().CameraPitch(handle_, degrees);
}

void Camera::Yaw(float degrees) {
    if (!freed_) engine().CameraYaw(handle_, degrees);
}

void Camera::Roll(float degrees) {
    if (!freed_) engine().CameraRoll(handle_, degrees);
}

std::int32_t Camera::WholeDegrees(float (*read)()) const {
    if (freed_) return 0;
    // CameraRotation loads this camera's rotation, and `read` then returns one component of it.
    // Node::Rotation uses the same readers, so the load has to come right before the read. The
    // cast turns -12.7 into -12.
    engine().CameraRotation(handle_);
    return static_cast<std::int32_t>(read());
}

std::int32_t Camera::GetPitch() const { return WholeDegrees(engine().RotationPitch); }
std::int32_t Camera::GetYaw() const { return WholeDegrees(engine().RotationYaw); }
std::int32_t Camera::GetRoll() const { return WholeDegrees(engine().RotationRoll); }

QuaternionRecord* Camera::GetQuat() const { return freed_ ? nullptr : engine().CameraQuat(handle_); }

void Camera::SetQuat(const QuaternionRecord* orientation) {
    if (!freed_) engine().CameraSetQuat(handle_, orientation);
}

void Camera::SetFov(float degrees) {
    if (!freed_) engine().SetCameraFov(handle_, degrees);
}

// The engine's field of view is narrowed to float.
float Camera::GetFov() const { return freed_ ? 0.0f : static_cast<float>(engine().GetCameraFov(handle_)); }

// A freed camera returns false without asking the engine.
bool Camera::Pick(float x, float y) const { return !freed_ && engine().CameraPick(handle_, x, y) == 1; }

// These read the engine's stored result of the last pick and do not consult freed_.
float Camera::PickedX() const { return engine().PickedX(); }
float Camera::PickedY() const { return engine().PickedY(); }
float Camera::PickedZ() const { return engine().PickedZ(); }

// The engine's picked-body value is looked up with FindBody to get the host Body.
Body* Camera::PickedBody() const { return FindBody(engine().PickedBody()); }

}  // namespace host
