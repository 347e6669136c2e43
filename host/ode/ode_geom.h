// The object layer's collision geom.
#pragma once

#include "host/ode/ode_body.h"
#include "host/ode/ode_vectors.h"
#include "host/ode/ode_world.h"
#include "odewrap/odewrap.h"

namespace host {

struct OdeGeom {
    OdeHandle handle = 0;

    static OdeGeom CreateBox(const OdeSpace& space, const OdeVector& size);
    static OdeGeom CreateSphere(const OdeSpace& space, float radius);
    static OdeGeom CreatePlane(const OdeSpace& space, float a, float b, float c, float d);

    // x, y and z of the geom's position; the length is left at 0.
    OdeVector GetPosition() const;
    void SetBody(const OdeBody& body) const;
    // A ray of the given length in the space; its handle, not an OdeGeom (this geom is not used).
    OdeHandle CreateRay(const OdeSpace& space, float length) const;
};

}  // namespace host
