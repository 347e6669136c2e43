// The world, space, joint group and contact settings of the object layer, over the ODE slots.
#include "host/ode/ode_world.h"

#include "host/ode/ode_binding.h"

namespace host {

namespace {

OdeWorld& CurrentWorld() {
    // A single process-wide current world. It starts at handle 0 and each OdeWorld::Create
    // overwrites it whole.
    static OdeWorld world;
    return world;
}

}  // namespace

// These settings go to the wrapper globally; none takes a world, space or joint-group handle.
void OdeContact::SetMode(std::int32_t mode) { binding::Ode().odeContactSetMode(mode); }
void OdeContact::SetMu(float friction) { binding::Ode().odeContactSetMu(friction); }
void OdeContact::SetBounce(float bounce) { binding::Ode().odeContactSetBounce(bounce); }

OdeWorld OdeWorld::Create() {
    OdeWorld world{binding::Ode().odeWorldCreate()};
    // The earlier current world is only forgotten here, not destroyed. Bodies made by
    // OdeBody::Create from now on go into the new one.
    CurrentWorld() = world;
    return world;
}

// Returns a reference to the single static, so a later Create changes what an earlier-held
// reference sees.
const OdeWorld& OdeWorld::Current() { return CurrentWorld(); }

void OdeWorld::SetAutoDisable(std::int32_t flag) const { binding::Ode().odeWorldSetAutoDisableFlag(handle, flag); }
void OdeWorld::SetGravity(const OdeVector& gravity) const {
    binding::Ode().odeWorldSetGravity(handle, gravity.x, gravity.y, gravity.z);
}
void OdeWorld::SetERP(float errorReduction) const { binding::Ode().odeWorldSetERP(handle, errorReduction); }
void OdeWorld::QuickStep(float stepSize) const { binding::Ode().odeWorldQuickStep(handle, stepSize); }

OdeJointGroup OdeJointGroup::Create(std::int32_t maximumSize) {
    return OdeJointGroup{binding::Ode().odeJointGroupCreate(maximumSize)};
}
void OdeJointGroup::Empty() const { binding::Ode().odeJointGroupEmpty(handle); }

// The 0 passed here is the parent space, which means a space with no parent.
OdeSpace OdeSpace::Create() { return OdeSpace{binding::Ode().odeHashSpaceCreate(0)}; }
void OdeSpace::Collide(const OdeWorld& world, const OdeJointGroup& contactGroup) const {
    // Only handles are passed. Contact joints stay in the group until OdeJointGroup::Empty is
    // called on it.
    binding::Ode().odeSpaceCollide(handle, world.handle, contactGroup.handle);
}

}  // namespace host
