// Physics boxes and spheres: an ODE body with one geom, optionally shown by a "box.mesh" entity.
#pragma once

#include <cstdint>
#include <memory>

#include "host/ode/ode_body.h"
#include "host/ode/ode_geom.h"
#include "host/ode/ode_vectors.h"
#include "host/ode/ode_world.h"
#include "host/scene/entity.h"

namespace host {

struct PhysicsBox {
    std::shared_ptr<Entity> entity;  // null when made without the entity flag
    OdeBody body;
    OdeGeom geom;

    // The space that every later CreateBox and CreateSphere puts its geom into.
    static void SetSpace(const OdeSpace& space);

    // A body at `position` in the current world with a box geom of `size`; when `withEntity` is non-zero,
    // an entity scaled to `size` that Sync Update keeps on the body. Raises platform::RuntimeError,
    // creating nothing, while no space has been set.
    static PhysicsBox CreateBox(const OdeVector& size, const OdeVector& position, std::int32_t withEntity);
    // The same with a sphere geom of `radius` and the entity scaled by the radius on every axis.
    static PhysicsBox CreateSphere(std::int32_t radius, const OdeVector& position, std::int32_t withEntity);

    // Links the body to the entity for Sync Update; raises platform::RuntimeError when there is no entity.
    void Link() const;
};

}  // namespace host
