// Handles to ODE objects and back: every handle is checked against the ones the library gave out,
// for liveness and kind, before an object is touched; and reals are checked before ODE sees them.
#pragma once

#include <ode/ode.h>

#include <cstdint>
#include <initializer_list>

#include "odewrap/boundary.h"
#include "odewrap/odewrap.h"
#include "platform/handle_table.h"

namespace odewrap {

enum Kind : platform::HandleTable::Kind { kWorld, kSpace, kBody, kGeom, kJoint, kJointGroup, kMass, kMeshData };

inline constexpr const char* kKindNames[] = {"world", "space", "body", "geom", "joint", "joint group", "mass", "mesh data"};

// Every object the library gave out and has not seen die, by the id the host holds. Inline with the
// lookups below, so that the check every export makes is an index and a compare in the export itself.
// Never destroyed, like the rest of the wrapper's bookkeeping: a host may call the wrapper from its
// own static destructors, after ours would have run, and every object the host left alive stays
// reachable through it until the process ends.
inline platform::HandleTable& Handles() {
    static auto& table = *new platform::HandleTable(kKindNames);
    return table;
}

// The handle an object was given; 0 for no object. An object the library never gave out is a fault
// of the library's own bookkeeping, reported as a run-time error.
OdeHandle HandleOf(const void* object);

// Records a new object; its handle.
inline OdeHandle Registered(const void* object, Kind kind) { return Handles().Add(object, kind); }

inline void Unregister(const void* object) { Handles().Remove(object); }

// The host's own value stored on an object (body, geom or joint data): kept as given, never a handle.
inline void* HostData(OdeHandle value) { return reinterpret_cast<void*>(value); }
inline OdeHandle HostValue(void* data) { return reinterpret_cast<OdeHandle>(data); }

// The object behind a handle, refused unless it is a live object of the kind the type names.
template <class Id>
Id Checked(OdeHandle handle);

template <>
inline dWorldID Checked<dWorldID>(OdeHandle handle) {
    return static_cast<dWorldID>(Handles().Require(handle, kWorld));
}
template <>
inline dSpaceID Checked<dSpaceID>(OdeHandle handle) {
    return static_cast<dSpaceID>(Handles().Require(handle, kSpace));
}
template <>
inline dBodyID Checked<dBodyID>(OdeHandle handle) {
    return static_cast<dBodyID>(Handles().Require(handle, kBody));
}
// A space is a geom too: it goes into other spaces and collides with geoms.
template <>
inline dGeomID Checked<dGeomID>(OdeHandle handle) {
    return static_cast<dGeomID>(Handles().RequireAny(handle, {kGeom, kSpace}, "geom"));
}
template <>
inline dJointID Checked<dJointID>(OdeHandle handle) {
    return static_cast<dJointID>(Handles().Require(handle, kJoint));
}
template <>
inline dJointGroupID Checked<dJointGroupID>(OdeHandle handle) {
    return static_cast<dJointGroupID>(Handles().Require(handle, kJointGroup));
}
template <>
inline dMass* Checked<dMass*>(OdeHandle handle) {
    return static_cast<dMass*>(Handles().Require(handle, kMass));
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
