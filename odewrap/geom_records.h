// What the library keeps per geom beside ODE: its own contact surface and its collision records.
#pragma once

#include <ode/ode.h>

#include <optional>
#include <vector>

#include "odewrap/contact_settings.h"

namespace odewrap {

struct CollisionRecord {
    dGeomID other = nullptr;
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float depth = 0;
};

struct GeomRecord {
    std::optional<Surface> ownSurface;
    std::vector<CollisionRecord> asFirst;
    std::vector<CollisionRecord> asSecond;
};

// A fresh record for a geom just made (ODE may reuse a destroyed geom's address).
void AdoptGeom(dGeomID geom);

// The geom's record, made on first use.
GeomRecord& RecordOf(dGeomID geom);

// Drops the records of a geom about to be destroyed, and of what ODE destroys with it.
void ForgetGeom(dGeomID geom);

// The surface of a contact between two geoms under the current surface source.
const Surface& SurfaceFor(dGeomID first, dGeomID second);

// Forgets the collision records of the previous pass.
void StartCollisionPass();
void RecordCollision(const dContactGeom& contact);

}  // namespace odewrap
