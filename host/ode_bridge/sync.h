// The list of (entity, body) links whose bodies' poses are copied onto their entities once per frame.
#pragma once

#include <memory>
#include <vector>

#include "host/ode/ode_body.h"
#include "host/scene/entity.h"

namespace host {

struct PhysicsLink {
    std::shared_ptr<Entity> entity;
    OdeBody body;
};

struct Sync {
    // Forgets every link; the bodies and entities stay as they are.
    static void Reset();
    // Appends a link; raises platform::RuntimeError for a null entity, which Update could not move.
    static void Link(const OdeBody& body, const std::shared_ptr<Entity>& entity);
    // Copies each linked body's position and orientation onto its entity, in link order; meant to be
    // called once per frame, after the physics step and before rendering.
    static void Update();

    // The links in the order they were made.
    static const std::vector<PhysicsLink>& Links();
};

}  // namespace host
