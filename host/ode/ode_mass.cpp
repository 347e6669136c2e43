// Mass records of the object layer, over the ODE slots.
#include "host/ode/ode_mass.h"

#include "host/ode/ode_binding.h"

namespace host {

// The returned record is what SetBoxTotal, SetSphereTotal and Translate act on, and what
// OdeBody::SetMass hands to a body.
OdeMass OdeMass::Create() { return OdeMass{binding::Ode().odeMassCreate()}; }
void OdeMass::SetBoxTotal(float total, const OdeVector& size) const {
    binding::Ode().odeMassSetBoxTotal(handle, total, size.x, size.y, size.z);
}
void OdeMass::SetSphereTotal(float total, float radius) const { binding::Ode().odeMassSetSphereTotal(handle, total, radius); }
void OdeMass::Translate(const OdeVector& offset) const {
    binding::Ode().odeMassTranslate(handle, offset.x, offset.y, offset.z);
}
void OdeMass::Destroy() {
    // Only this object's handle is zeroed. A copy of the OdeMass made earlier still holds the old
    // handle.
    binding::Ode().odeMassDestroy(handle);
    handle = 0;
}

}  // namespace host
