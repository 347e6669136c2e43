// Collision geoms of the object layer, over the ODE slots.
#include "host/ode/ode_geom.h"

#include "host/ode/ode_binding.h"

namespace host {

// Each factory keeps only the handle the wrapper returns. The space is read for its handle and not
// stored, and size's cached length is ignored.
OdeGeom OdeGeom::CreateBox(const OdeSpace& space, const OdeVector& size) {
    return OdeGeom{binding::Ode().odeCreateBox(space.handle, size.x, size.y, size.z)};
}
OdeGeom OdeGeom::CreateSphere(const OdeSpace& space, float radius) {
    return OdeGeom{binding::Ode().odeCreateSphere(space.handle, radius)};
}
OdeGeom OdeGeom::CreatePlane(const OdeSpace& space, float a, float b, float c, float d) {
    return OdeGeom{binding::Ode().odeCreatePlane(space.handle, a, b, c, d)};
}

// Unlike OdeBody, which reads z, y, x, this reads x, y, z. The vector is filled field by field
// rather than through Create, so length stays 0.
OdeVector OdeGeom::GetPosition() const {
    binding::OdeFunctions& ode = binding::Ode();
    ode.odeGeomGetPosition(handle);
    OdeVector position;
    position.x = ode.odeVectorX();
    position.y = ode.odeVectorY();
    position.z = ode.odeVectorZ();
    return position;
}

void OdeGeom::SetBody(const OdeBody& body) const { binding::Ode().odeGeomSetBody(handle, body.handle); }

// The returned ray is not attached to this geom or to any body.
OdeHandle OdeGeom::CreateRay(const OdeSpace& space, float length) const {
    return binding::Ode().odeCreateRay(space.handle, length);
}

}  // namespace host
