// Rigid bodies: placement, orientation, velocities, mass, forces, frames, sleeping and joints.
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/orientation.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

using BodyVectorGetter = const dReal* (*)(dBodyID);
using BodyVectorSetter = void (*)(dBodyID, dReal, dReal, dReal);
using BodyPointQuery = void (*)(dBodyID, dReal, dReal, dReal, dVector3);
using BodyForceAtPoint = void (*)(dBodyID, dReal, dReal, dReal, dReal, dReal, dReal);

// The exported getter returns nothing: the vector read from the body goes to SetVectorResult, and
// the host fetches it from there. The getter argument picks which vector is read: position, linear
// or angular velocity, force or torque.
void WriteVector(const char* function, OdeHandle body, BodyVectorGetter get) {
    Guarded(function, [&] { SetVectorResult(get(BodyOf(body))); });
}

// Reads a single component; callers pass axis 0, 1 or 2 for X, Y or Z. If the call is refused, for
// example because the handle is not a live body, the host gets 0.0f.
float Component(const char* function, OdeHandle body, BodyVectorGetter get, int axis) {
    return GuardedOr(function, 0.0f, [&] { return Real(get(BodyOf(body))[axis]); });
}

// All three values are checked before the setter runs. A refused vector therefore leaves the body
// exactly as it was, with no component partly written.
void Apply(const char* function, OdeHandle body, BodyVectorSetter set, float x, float y, float z) {
    Guarded(function, [&] {
        RequireFinite("the vector", {x, y, z});
        set(BodyOf(body), x, y, z);
    });
}

// The query fills a local dVector3 from one input vector, either in the body's frame or in the
// world's. The result is then handed on as the shared vector result rather than returned.
void WritePoint(const char* function, OdeHandle body, BodyPointQuery query, float x, float y, float z) {
    Guarded(function, [&] {
        RequireFinite("the point", {x, y, z});
        dVector3 result;
        query(BodyOf(body), x, y, z, result);
        SetVectorResult(result);
    });
}

// The force and its point of application are checked together, so a bad value in either refuses
// the call before anything is added to the body.
void ApplyAtPoint(const char* function, OdeHandle body, BodyForceAtPoint apply, float forceX, float forceY,
                  float forceZ, float pointX, float pointY, float pointZ) {
    Guarded(function, [&] {
        RequireFinite("the force and point", {forceX, forceY, forceZ, pointX, pointY, pointZ});
        apply(BodyOf(body), forceX, forceY, forceZ, pointX, pointY, pointZ);
    });
}

// The member pointer selects pitch, yaw or roll from the Euler angles. The whole rotation matrix
// is converted on every call, so reading all three angles costs three conversions.
float Angle(const char* function, OdeHandle body, dReal EulerAngles::*angle) {
    return GuardedOr(function, 0.0f, [&] { return Real(EulerFromMatrix(dBodyGetRotation(BodyOf(body))).*angle); });
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// The new body is registered under the body kind so that later BodyOf calls accept its handle. A
// refused creation, such as a world handle that is not valid, returns handle 0.
OdeHandle odeBodyCreate(OdeHandle world) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Registered(dBodyCreate(WorldOf(world)), kBody); });
}
// The body is released through DestroyBody instead of by calling ODE directly, so the wrapper's
// own records are kept in step with ODE.
void odeBodyDestroy(OdeHandle body) {
    Guarded(__func__, [&] { DestroyBody(BodyOf(body)); });
}
void odeBodySetPosition(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodySetPosition, x, y, z); }
// The three angles are turned into a rotation matrix with MatrixFromEuler, the same convention
// EulerFromMatrix uses when the rotation is read back.
void odeBodySetRotation(OdeHandle body, float pitch, float yaw, float roll) {
    Guarded(__func__, [&] {
        RequireFinite("the angles", {pitch, yaw, roll});
        dMatrix3 rotation;
        MatrixFromEuler(rotation, {pitch, yaw, roll});
        dBodySetRotation(BodyOf(body), rotation);
    });
}
void odeBodySetQuaternion(OdeHandle body, float w, float x, float y, float z) {
    Guarded(__func__, [&] {
        RequireFinite("the quaternion", {w, x, y, z});
        // ODE stores quaternions as w, x, y, z, so the host's order is passed through unchanged.
        const dQuaternion orientation = {w, x, y, z};
        dBodySetQuaternion(BodyOf(body), orientation);
    });
}
void odeBodySetAxisAngle(OdeHandle body, float axisX, float axisY, float axisZ, float angle) {
    Guarded(__func__, [&] {
        RequireFinite("the axis and angle", {axisX, axisY, axisZ, angle});
        dQuaternion orientation;
        // ODE normalises the axis here. For example, axis (0, 0, 2) with angle π gives the
        // quaternion (0, 0, 0, 1), since cos(π/2) is 0 and sin(π/2) is 1 about the unit Z axis. An
        // axis of zero length gives the identity rotation.
        dQFromAxisAndAngle(orientation, axisX, axisY, axisZ, angle);
        dBodySetQuaternion(BodyOf(body), orientation);
    });
}
void odeBodySetLinearVel(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodySetLinearVel, x, y, z); }
void odeBodySetAngularVel(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodySetAngularVel, x, y, z); }
void odeBodyGetPosition(OdeHandle body) { WriteVector(__func__, body, &dBodyGetPosition); }
float odeBodyGetPositionX(OdeHandle body) { return Component(__func__, body, &dBodyGetPosition, 0); }
float odeBodyGetPositionY(OdeHandle body) { return Component(__func__, body, &dBodyGetPosition, 1); }
float odeBodyGetPositionZ(OdeHandle body) { return Component(__func__, body, &dBodyGetPosition, 2); }
void odeBodyGetRotation(OdeHandle body) {
    Guarded(__func__, [&] {
        const EulerAngles angles = EulerFromMatrix(dBodyGetRotation(BodyOf(body)));
        // The three angles reach the host in pitch, yaw, roll order, the same order the setter
        // accepts.
        SetVectorResult(angles.pitch, angles.yaw, angles.roll);
    });
}
void odeBodyGetQuaternion(OdeHandle body) {
    Guarded(__func__, [&] { SetQuaternionResult(dBodyGetQuaternion(BodyOf(body))); });
}
void odeBodyGetAxisAngle(OdeHandle body) {
    Guarded(__func__, [&] {
        const AxisAngle turn = AxisAngleFromQuaternion(dBodyGetQuaternion(BodyOf(body)));
        // Four values are handed out: the axis first, then the angle.
        SetVectorResult(turn.x, turn.y, turn.z, turn.angle);
    });
}
float odeBodyGetPitch(OdeHandle body) { return Angle(__func__, body, &EulerAngles::pitch); }
float odeBodyGetYaw(OdeHandle body) { return Angle(__func__, body, &EulerAngles::yaw); }
float odeBodyGetRoll(OdeHandle body) { return Angle(__func__, body, &EulerAngles::roll); }
void odeBodyGetLinearVel(OdeHandle body) { WriteVector(__func__, body, &dBodyGetLinearVel); }
float odeBodyGetLinearVelX(OdeHandle body) { return Component(__func__, body, &dBodyGetLinearVel, 0); }
float odeBodyGetLinearVelY(OdeHandle body) { return Component(__func__, body, &dBodyGetLinearVel, 1); }
float odeBodyGetLinearVelZ(OdeHandle body) { return Component(__func__, body, &dBodyGetLinearVel, 2); }
void odeBodyGetAngularVel(OdeHandle body) { WriteVector(__func__, body, &dBodyGetAngularVel); }
float odeBodyGetAngularVelX(OdeHandle body) { return Component(__func__, body, &dBodyGetAngularVel, 0); }
float odeBodyGetAngularVelY(OdeHandle body) { return Component(__func__, body, &dBodyGetAngularVel, 1); }
float odeBodyGetAngularVelZ(OdeHandle body) { return Component(__func__, body, &dBodyGetAngularVel, 2); }
void odeBodySetMass(OdeHandle body, OdeHandle mass) {
    // The mass handle must name a mass object made through the wrapper, since MassOf rejects
    // anything else.
    Guarded(__func__, [&] { dBodySetMass(BodyOf(body), MassOf(mass)); });
}
void odeBodyGetMass(OdeHandle body, OdeHandle mass) {
    // The direction is reversed here: the body's current mass is written into the given mass
    // object.
    Guarded(__func__, [&] { dBodyGetMass(BodyOf(body), MassOf(mass)); });
}
void odeBodyAddForce(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodyAddForce, x, y, z); }
void odeBodyAddTorque(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodyAddTorque, x, y, z); }
// The Rel forms take the vector in the body's own frame instead of the world's.
void odeBodyAddRelForce(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodyAddRelForce, x, y, z); }
void odeBodyAddRelTorque(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodyAddRelTorque, x, y, z); }
// In the name, "Rel" before Force means the force is given in the body's frame, and "RelPos" means
// the point is. The four exports cover every pairing.
void odeBodyAddForceAtPos(OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ) {
    ApplyAtPoint(__func__, body, &dBodyAddForceAtPos, forceX, forceY, forceZ, pointX, pointY, pointZ);
}
void odeBodyAddForceAtRelPos(OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ) {
    ApplyAtPoint(__func__, body, &dBodyAddForceAtRelPos, forceX, forceY, forceZ, pointX, pointY, pointZ);
}
void odeBodyAddRelForceAtPos(OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ) {
    ApplyAtPoint(__func__, body, &dBodyAddRelForceAtPos, forceX, forceY, forceZ, pointX, pointY, pointZ);
}
void odeBodyAddRelForceAtRelPos(OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ) {
    ApplyAtPoint(__func__, body, &dBodyAddRelForceAtRelPos, forceX, forceY, forceZ, pointX, pointY, pointZ);
}
void odeBodyGetForce(OdeHandle body) { WriteVector(__func__, body, &dBodyGetForce); }
void odeBodyGetTorque(OdeHandle body) { WriteVector(__func__, body, &dBodyGetTorque); }
// This replaces the accumulated force instead of adding to it, unlike odeBodyAddForce.
void odeBodySetForce(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodySetForce, x, y, z); }
void odeBodySetTorque(OdeHandle body, float x, float y, float z) { Apply(__func__, body, &dBodySetTorque, x, y, z); }
// This maps a point given in the body's frame to world coordinates.
void odeBodyGetRelPointPos(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyGetRelPointPos, x, y, z); }
void odeBodyGetRelPointVel(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyGetRelPointVel, x, y, z); }
// This returns the velocity of a point given in world coordinates, which includes the spin about
// the body's centre.
void odeBodyGetPointVel(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyGetPointVel, x, y, z); }
// This is the inverse of odeBodyGetRelPointPos: it maps a world point into the body's frame.
void odeBodyGetPosRelPoint(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyGetPosRelPoint, x, y, z); }
// Only the rotation is applied here, with no translation, so it suits directions rather than
// positions.
void odeBodyVectorToWorld(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyVectorToWorld, x, y, z); }
void odeBodyVectorFromWorld(OdeHandle body, float x, float y, float z) { WritePoint(__func__, body, &dBodyVectorFromWorld, x, y, z); }
void odeBodyEnable(OdeHandle body) {
    Guarded(__func__, [&] { dBodyEnable(BodyOf(body)); });
}
void odeBodyDisable(OdeHandle body) {
    Guarded(__func__, [&] { dBodyDisable(BodyOf(body)); });
}
int32_t odeBodyIsEnabled(OdeHandle body) {
    // ODE's value is folded to exactly 1 or 0 for the host. A refused call also gives 0, the same
    // as a disabled body.
    return GuardedOr(__func__, 0, [&] { return dBodyIsEnabled(BodyOf(body)) != 0 ? 1 : 0; });
}
void odeBodySetAutoDisableFlag(OdeHandle body, int32_t flag) {
    // Any nonzero flag counts as true.
    Guarded(__func__, [&] { dBodySetAutoDisableFlag(BodyOf(body), flag != 0); });
}
int32_t odeBodyGetAutoDisableFlag(OdeHandle body) {
    return GuardedOr(__func__, 0, [&] { return dBodyGetAutoDisableFlag(BodyOf(body)) != 0 ? 1 : 0; });
}
void odeBodySetAutoDisableLinearThreshold(OdeHandle body, float threshold) {
    Guarded(__func__, [&] {
        // The threshold must pass RequireNumber before ODE sees it.
        RequireNumber("the threshold", {threshold});
        dBodySetAutoDisableLinearThreshold(BodyOf(body), threshold);
    });
}
float odeBodyGetAutoDisableLinearThreshold(OdeHandle body) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dBodyGetAutoDisableLinearThreshold(BodyOf(body))); });
}
void odeBodySetAutoDisableAngularThreshold(OdeHandle body, float threshold) {
    Guarded(__func__, [&] {
        RequireNumber("the threshold", {threshold});
        dBodySetAutoDisableAngularThreshold(BodyOf(body), threshold);
    });
}
float odeBodyGetAutoDisableAngularThreshold(OdeHandle body) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dBodyGetAutoDisableAngularThreshold(BodyOf(body))); });
}
void odeBodySetAutoDisableSteps(OdeHandle body, int32_t steps) {
    // The step count is passed on without a check of its own.
    Guarded(__func__, [&] { dBodySetAutoDisableSteps(BodyOf(body), steps); });
}
int32_t odeBodyGetAutoDisableSteps(OdeHandle body) {
    return GuardedOr(__func__, 0, [&] { return dBodyGetAutoDisableSteps(BodyOf(body)); });
}
void odeBodySetAutoDisableTime(OdeHandle body, float seconds) {
    Guarded(__func__, [&] {
        RequireNumber("the time", {seconds});
        dBodySetAutoDisableTime(BodyOf(body), seconds);
    });
}
float odeBodyGetAutoDisableTime(OdeHandle body) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dBodyGetAutoDisableTime(BodyOf(body))); });
}
void odeBodySetAutoDisableDefaults(OdeHandle body) {
    Guarded(__func__, [&] { dBodySetAutoDisableDefaults(BodyOf(body)); });
}
void odeBodySetData(OdeHandle body, OdeHandle data) {
    // HostData turns the host's handle into the pointer ODE stores. HostValue turns it back when
    // the data is read, and a refused read gives handle 0.
    Guarded(__func__, [&] { dBodySetData(BodyOf(body), HostData(data)); });
}
OdeHandle odeBodyGetData(OdeHandle body) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HostValue(dBodyGetData(BodyOf(body))); });
}
void odeBodySetFiniteRotationMode(OdeHandle body, int32_t mode) {
    // The mode is passed to ODE as given, with no range check in the wrapper.
    Guarded(__func__, [&] { dBodySetFiniteRotationMode(BodyOf(body), mode); });
}
int32_t odeBodyGetFiniteRotationMode(OdeHandle body) {
    return GuardedOr(__func__, 0, [&] { return dBodyGetFiniteRotationMode(BodyOf(body)); });
}
void odeBodySetFiniteRotationAxis(OdeHandle body, float x, float y, float z) {
    Apply(__func__, body, &dBodySetFiniteRotationAxis, x, y, z);
}
void odeBodyGetFiniteRotationAxis(OdeHandle body) {
    Guarded(__func__, [&] {
        dVector3 axis;
        // ODE writes the axis into a local vector, which is then handed on as the vector result.
        dBodyGetFiniteRotationAxis(BodyOf(body), axis);
        SetVectorResult(axis);
    });
}
int32_t odeBodyGetNumJoints(OdeHandle body) {
    return GuardedOr(__func__, 0, [&] { return dBodyGetNumJoints(BodyOf(body)); });
}
OdeHandle odeBodyGetJoint(OdeHandle body, int32_t index) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        const dBodyID holder = BodyOf(body);
        // Out-of-range indexes never reach ODE and give handle 0. For a body with two joints, only
        // indexes 0 and 1 reach dBodyGetJoint, while -1 and 2 return 0 here.
        if (index < 0 || index >= dBodyGetNumJoints(holder)) return OdeHandle{0};
        // HandleOf maps ODE's joint to the handle the host knows it by.
        return HandleOf(dBodyGetJoint(holder, index));
    });
}
void odeBodySetGravityMode(OdeHandle body, int32_t mode) {
    // Any nonzero mode makes the body subject to the world's gravity.
    Guarded(__func__, [&] { dBodySetGravityMode(BodyOf(body), mode != 0); });
}
int32_t odeBodyGetGravityMode(OdeHandle body) {
    // The result is folded to 0 or 1, and a refused call reads as 0.
    return GuardedOr(__func__, 0, [&] { return dBodyGetGravityMode(BodyOf(body)) != 0 ? 1 : 0; });
}

}  // namespace exported
