// What the library keeps per geom beside ODE: its own contact surface and its collision records.
#pragma once

#include <ode/ode.h>

#include <memory>
#include <optional>
#include <vector>

#include "odewrap/contact_settings.h"
#include "odewrap/odewrap.h"

namespace odewrap {

struct CollisionRecord {
    // The handle the host holds, taken while the other geom lived: it may die before the record is read.
    OdeHandle other = 0;
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float depth = 0;
};

struct TriMeshData;

struct GeomRecord {
    std::optional<Surface> ownSurface;
    std::vector<CollisionRecord> asFirst;
    std::vector<CollisionRecord> asSecond;
    // A mesh keeps the data it was made from alive, whatever the host destroys first.
    std::shared_ptr<TriMeshData> meshData;
    // The geom transform that carries this geom, if one does.
    dGeomID carrier = nullptr;
};

// A fresh record for a geom or space just made (ODE may reuse a destroyed geom's address), and
// its registration; its handle.
OdeHandle AdoptGeom(dGeomID geom);

// The geoms directly in a space, nested spaces included. ODE cannot list a quad-tree space's geoms.
std::vector<dGeomID> GeomsIn(dSpaceID space);

// The geom's record, made on first use.
GeomRecord& RecordOf(dGeomID geom);
// The geom's record if it has one.
GeomRecord* FindRecord(dGeomID geom);

// Unregisters a geom about to be destroyed and what ODE destroys with it, and takes their records
// out. What the records keep alive (mesh data) lives until the result is dropped, after ODE's destroy.
[[nodiscard]] std::vector<GeomRecord> ForgetGeom(dGeomID geom);

// The surface of a contact between two geoms under the current surface source.
const Surface& SurfaceFor(dGeomID first, dGeomID second);

// Forgets the collision records of the previous pass.
void StartCollisionPass();
void RecordCollision(const dContactGeom& contact);

}  // namespace odewrap
