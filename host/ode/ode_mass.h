// The object layer's mass record.
#pragma once

#include "host/ode/ode_vectors.h"
#include "odewrap/odewrap.h"

namespace host {

struct OdeMass {
    OdeHandle handle = 0;

    static OdeMass Create();
    void SetBoxTotal(float total, const OdeVector& size) const;
    void SetSphereTotal(float total, float radius) const;
    void Translate(const OdeVector& offset) const;
    // Releases the wrapper's record and sets the handle to 0, so that a second Destroy cannot
    // release it twice.
    void Destroy();
};

}  // namespace host
