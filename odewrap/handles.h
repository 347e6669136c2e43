// Handles to ODE objects and back, refusing 0 where an object is needed, and reals at the boundary.
#pragma once

#include <ode/ode.h>

#include "odewrap/boundary.h"
#include "odewrap/odewrap.h"

namespace odewrap {

template <class Id>
Id Required(OdeHandle handle, const char* what) {
    if (handle == 0) throw Refusal(std::string("no ") + what + " (handle 0)");
    return reinterpret_cast<Id>(handle);
}

inline dWorldID WorldOf(OdeHandle handle) { return Required<dWorldID>(handle, "world"); }
inline dSpaceID SpaceOf(OdeHandle handle) { return Required<dSpaceID>(handle, "space"); }
inline dBodyID BodyOf(OdeHandle handle) { return Required<dBodyID>(handle, "body"); }
inline dGeomID GeomOf(OdeHandle handle) { return Required<dGeomID>(handle, "geom"); }
inline dJointID JointOf(OdeHandle handle) { return Required<dJointID>(handle, "joint"); }
inline dJointGroupID JointGroupOf(OdeHandle handle) { return Required<dJointGroupID>(handle, "joint group"); }
inline dMass* MassOf(OdeHandle handle) { return Required<dMass*>(handle, "mass"); }

// 0 stands for "none" here: a top-level space, a joint in no group, no body.
template <class Id>
Id Optional(OdeHandle handle) {
    return reinterpret_cast<Id>(handle);
}

template <class Pointer>
OdeHandle HandleOf(Pointer object) {
    return reinterpret_cast<OdeHandle>(object);
}

inline float Real(dReal value) { return static_cast<float>(value); }

}  // namespace odewrap
