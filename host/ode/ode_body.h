// The object layer's rigid body.
#pragma once

#include <cstdint>
#include <string>

#include "host/ode/ode_mass.h"
#include "host/ode/ode_vectors.h"
#include "odewrap/odewrap.h"

namespace host {

struct OdeBody {
    OdeHandle handle = 0;

    // A body in the current world (handle 0 is passed on when there is none); the name is not kept.
    static OdeBody Create(const std::string& name);
    // Destroys the wrapper's body and sets the handle to 0.
    void Destroy();

    float Pitch() const;
    float Yaw() const;
    float Roll() const;
    void SetAxisAngle(float a, float b, float c, float d) const;
    void SetRotation(const OdeVector& angles) const;
    void SetPosition(const OdeVector& position) const;
    void SetPositionXYZ(float x, float y, float z) const;
    OdeVector GetPosition() const;
    OdeQuaternion GetQuaternion() const;
    OdeVector GetAngularVelocity() const;
    void SetAngularVelocity(const OdeVector& velocity) const;
    float AngularVelocityX() const;
    float AngularVelocityY() const;
    float AngularVelocityZ() const;
    OdeVector GetLinearVelocity() const;
    float LinearVelocityX() const;
    float LinearVelocityY() const;
    float LinearVelocityZ() const;
    void SetLinearVelocity(const OdeVector& velocity) const;
    void AddForce(const OdeVector& force) const;
    void SetForce(const OdeVector& force) const;
    void AddTorque(const OdeVector& torque) const;
    void SetTorque(const OdeVector& torque) const;
    void SetMass(const OdeMass& mass) const;
    void SetAutoDisable(std::int32_t flag) const;
};

}  // namespace host
