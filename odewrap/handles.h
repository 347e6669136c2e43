// Handles to ODE objects and back: every handle is checked against the ones the library gave out,
// for liveness and kind, before an object is touched; and reals are checked before ODE sees them.
#pragma once

#include <ode/ode.h>

#include <cstdint>
#include <initializer_list>

#include "odewrap/boundary.h"
#include "odewrap/odewrap.h"
#include "platform/handle_registry.h"

namespace odewrap {

enum Kind : platform::HandleRegistry::Kind { kWorld, kSpace, kBody, kGeom, kJoint, kJointGroup, kMass, kMeshData };

// Every object the library gave out and has not seen die.
platform::HandleRegistry& Handles();

template <class Pointer>
OdeHandle HandleOf(Pointer object) {
    return reinterpret_cast<OdeHandle>(object);
}

// Records a new object; its handle.
template <class Pointer>
OdeHandle Registered(Pointer object, Kind kind) {
    Handles().Add(HandleOf(object), kind);
    return HandleOf(object);
}

inline void Unregister(const void* object) { Handles().Remove(reinterpret_cast<std::uintptr_t>(object)); }

// The object behind a handle, refused unless it is a live object of the kind the type names.
template <class Id>
Id Checked(OdeHandle handle);

template <>
inline dWorldID Checked<dWorldID>(OdeHandle handle) {
    Handles().Require(handle, kWorld);
    return reinterpret_cast<dWorldID>(handle);
}
template <>
inline dSpaceID Checked<dSpaceID>(OdeHandle handle) {
    Handles().Require(handle, kSpace);
    return reinterpret_cast<dSpaceID>(handle);
}
template <>
inline dBodyID Checked<dBodyID>(OdeHandle handle) {
    Handles().Require(handle, kBody);
    return reinterpret_cast<dBodyID>(handle);
}
// A space is a geom too: it goes into other spaces and collides with geoms.
template <>
inline dGeomID Checked<dGeomID>(OdeHandle handle) {
    Handles().RequireAny(handle, {kGeom, kSpace}, "geom");
    return reinterpret_cast<dGeomID>(handle);
}
template <>
inline dJointID Checked<dJointID>(OdeHandle handle) {
    Handles().Require(handle, kJoint);
    return reinterpret_cast<dJointID>(handle);
}
template <>
inline dJointGroupID Checked<dJointGroupID>(OdeHandle handle) {
    Handles().Require(handle, kJointGroup);
    return reinterpret_cast<dJointGroupID>(handle);
}
template <>
inline dMass* Checked<dMass*>(OdeHandle handle) {
    Handles().Require(handle, kMass);
    return reinterpret_cast<dMass*>(handle);
}

inline dWorldID WorldOf(OdeHandle handle) { return Checked<dWorldID>(handle); }
inline dSpaceID SpaceOf(OdeHandle handle) { return Checked<dSpaceID>(handle); }
inline dBodyID BodyOf(OdeHandle handle) { return Checked<dBodyID>(handle); }
inline dGeomID GeomOf(OdeHandle handle) { return Checked<dGeomID>(handle); }
inline dJointID JointOf(OdeHandle handle) { return Checked<dJointID>(handle); }
inline dJointGroupID JointGroupOf(OdeHandle handle) { return Checked<dJointGroupID>(handle); }
inline dMass* MassOf(OdeHandle handle) { return Checked<dMass*>(handle); }

// 0 stands for "none" here: a top-level space, a joint in no group, no body.
template <class Id>
Id Optional(OdeHandle handle) {
    return handle == 0 ? nullptr : Checked<Id>(handle);
}

// NaN or infinite reals make ODE assert, loop or write NaN through a whole world: refused at the door.
void RequireFinite(const char* what, std::initializer_list<float> values);
// For values where infinity means something (no limit, infinite friction) but NaN does not.
void RequireNumber(const char* what, std::initializer_list<float> values);

inline float Real(dReal value) { return static_cast<float>(value); }

}  // namespace odewrap
