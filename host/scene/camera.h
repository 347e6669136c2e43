// The camera as a host object, with probes that measure a move without making it.
#pragma once

#include <cstdint>
#include <memory>

#include "quillon.h"

namespace host {

class Body;

class Camera {
public:
    // The scene's camera, with its yaw axis fixed.
    static std::shared_ptr<Camera> Create();

    // Destroys the engine camera once; later operations do nothing.
    void Free();

    void Position(float x, float y, float z);
    float X() const;
    float Y() const;
    float Z() const;
    void Move(float dx, float dy, float dz);
    // Where a relative move would take the camera, without moving it: the world displacement
    // (ProbeMoveDelta) or the position it would reach (ProbeMoveTarget), read with ProbeX/Y/Z.
    void ProbeMoveDelta(float dx, float dy, float dz);
    void ProbeMoveTarget(float dx, float dy, float dz);
    float ProbeX() const { return probeX_; }
    float ProbeY() const { return probeY_; }
    float ProbeZ() const { return probeZ_; }

    void LookAt(float x, float y, float z);
    void Direction(float x, float y, float z);
    // The engine takes the first two angles the other way round.
    void Rotate(float a, float b, float c);
    void Pitch(float degrees);
    void Yaw(float degrees);
    void Roll(float degrees);
    // Whole degrees, truncated toward zero.
    std::int32_t GetPitch() const;
    std::int32_t GetYaw() const;
    std::int32_t GetRoll() const;
    QuaternionRecord* GetQuat() const;
    void SetQuat(const QuaternionRecord* orientation);
    void SetFov(float degrees);
    float GetFov() const;

    // Casts a ray through screen point (x, y); true only when the engine answers exactly 1.
    bool Pick(float x, float y) const;
    float PickedX() const;
    float PickedY() const;
    float PickedZ() const;
    // The host body hit by the last pick, or nullptr.
    Body* PickedBody() const;

    EngineHandle Handle() const { return handle_; }
    // The handle for calls that take this camera as an argument: 0 once freed, which the engine
    // refuses with a logged error.
    EngineHandle LiveHandle() const { return freed_ ? 0 : handle_; }
    bool Freed() const { return freed_; }

private:
    Camera() = default;
    // Moves by (dx, dy, dz), reads where that took the camera, and puts it back.
    void Probe(float dx, float dy, float dz, bool asDelta);
    std::int32_t WholeDegrees(float (*read)()) const;

    EngineHandle handle_ = 0;
    float probeX_ = 0, probeY_ = 0, probeZ_ = 0;
    bool freed_ = false;
};

}  // namespace host
