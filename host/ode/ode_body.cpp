// Rigid bodies of the object layer, over the ODE slots.
#include "host/ode/ode_body.h"

#include "host/ode/ode_binding.h"
#include "host/ode/ode_world.h"

namespace host {

namespace {

// Every call goes through whatever the binder put in the slots. With the library missing, each
// call reaches the stub and raises.
binding::OdeFunctions& Ode() { return binding::Ode(); }

// After a body's vector getter the components are read z, y, x: callers rely on this order, as
// it is the order in which a wrapper may hand them out.
OdeVector ReadBodyVector() {
    const float z = Ode().odeVectorZ();
    const float y = Ode().odeVectorY();
    const float x = Ode().odeVectorX();
    // Create also computes the cached length, so a position of (3, 4, 0) read this way comes back
    // with length 5.
    return OdeVector::Create(x, y, z);
}

}  // namespace

// The name is ignored. The body goes into the world made by the last OdeWorld::Create, and a body
// made before any world passes world handle 0.
OdeBody OdeBody::Create(const std::string&) { return OdeBody{Ode().odeBodyCreate(OdeWorld::Current().handle)}; }

void OdeBody::Destroy() {
    Ode().odeBodyDestroy(handle);
    // After this, calls on this body pass 0 to the wrapper instead of the destroyed body's handle.
    handle = 0;
}

float OdeBody::Pitch() const { return Ode().odeBodyGetPitch(handle); }
float OdeBody::Yaw() const { return Ode().odeBodyGetYaw(handle); }
float OdeBody::Roll() const { return Ode().odeBodyGetRoll(handle); }
// The four values are passed through in order. PhysicsBox passes (0, 0, 0, 0) here.
void OdeBody::SetAxisAngle(float a, float b, float c, float d) const { Ode().odeBodySetAxisAngle(handle, a, b, c, d); }
void OdeBody::SetRotation(const OdeVector& angles) const { Ode().odeBodySetRotation(handle, angles.x, angles.y, angles.z); }
void OdeBody::SetPosition(const OdeVector& position) const {
    Ode().odeBodySetPosition(handle, position.x, position.y, position.z);
}
void OdeBody::SetPositionXYZ(float x, float y, float z) const { Ode().odeBodySetPosition(handle, x, y, z); }

OdeVector OdeBody::GetPosition() const {
    // The getter's own return is not used. The components come from the odeVector reads that
    // follow it.
    Ode().odeBodyGetPosition(handle);
    return ReadBodyVector();
}

OdeQuaternion OdeBody::GetQuaternion() const {
    // The reads go z, y, x and then w. Create takes w first, so the result is stored as w, x, y,
    // z.
    Ode().odeBodyGetQuaternion(handle);
    const float z = Ode().odeVectorZ();
    const float y = Ode().odeVectorY();
    const float x = Ode().odeVectorX();
    const float w = Ode().odeVectorW();
    return OdeQuaternion::Create(w, x, y, z);
}

OdeVector OdeBody::GetAngularVelocity() const {
    Ode().odeBodyGetAngularVel(handle);
    return ReadBodyVector();
}
void OdeBody::SetAngularVelocity(const OdeVector& velocity) const {
    Ode().odeBodySetAngularVel(handle, velocity.x, velocity.y, velocity.z);
}
// Each single-component getter calls the full getter again. Reading x, y and z one at a time makes
// three wrapper calls, where GetAngularVelocity makes one.
float OdeBody::AngularVelocityX() const {
    Ode().odeBodyGetAngularVel(handle);
    return Ode().odeVectorX();
}
float OdeBody::AngularVelocityY() const {
    Ode().odeBodyGetAngularVel(handle);
    return Ode().odeVectorY();
}
float OdeBody::AngularVelocityZ() const {
    Ode().odeBodyGetAngularVel(handle);
    return Ode().odeVectorZ();
}

OdeVector OdeBody::GetLinearVelocity() const {
    Ode().odeBodyGetLinearVel(handle);
    return ReadBodyVector();
}
// Same pattern as the angular getters: one full wrapper read for each component asked for.
float OdeBody::LinearVelocityX() const {
    Ode().odeBodyGetLinearVel(handle);
    return Ode().odeVectorX();
}
float OdeBody::LinearVelocityY() const {
    Ode().odeBodyGetLinearVel(handle);
    return Ode().odeVectorY();
}
float OdeBody::LinearVelocityZ() const {
    Ode().odeBodyGetLinearVel(handle);
    return Ode().odeVectorZ();
}
void OdeBody::SetLinearVelocity(const OdeVector& velocity) const {
    Ode().odeBodySetLinearVel(handle, velocity.x, velocity.y, velocity.z);
}

// These setters send only x, y and z; the vector's cached length is never passed.
void OdeBody::AddForce(const OdeVector& force) const { Ode().odeBodyAddForce(handle, force.x, force.y, force.z); }
void OdeBody::SetForce(const OdeVector& force) const { Ode().odeBodySetForce(handle, force.x, force.y, force.z); }
void OdeBody::AddTorque(const OdeVector& torque) const { Ode().odeBodyAddTorque(handle, torque.x, torque.y, torque.z); }
void OdeBody::SetTorque(const OdeVector& torque) const { Ode().odeBodySetTorque(handle, torque.x, torque.y, torque.z); }
// Only the mass record's handle is passed. After OdeMass::Destroy that handle is 0, and 0 is what
// the wrapper gets.
void OdeBody::SetMass(const OdeMass& mass) const { Ode().odeBodySetMass(handle, mass.handle); }
// The flag is passed as given; PhysicsBox always passes 1.
void OdeBody::SetAutoDisable(std::int32_t flag) const { Ode().odeBodySetAutoDisableFlag(handle, flag); }

}  // namespace host
