// Boxes and balls in an ODE world, found touching through the wrapper's collision records.
#include "samples/host_demo/ode_simulation.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "host/ode/ode_binding.h"
#include "host/ode_bridge/sync.h"

namespace demo {

namespace {

constexpr float kGravity = -9.8f;
constexpr std::int32_t kBallRadius = 1;

// For example, 90 degrees gives pi / 2, about 1.571 radians.
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Where the geom touched something in the last collision pass, if it did.
std::optional<host::OdeVector> FirstTouch(const host::OdeGeom& geom) {
    binding::OdeFunctions& ode = binding::Ode();
    if (ode.odeGeom1CountCollisions(geom.handle) > 0)
        return host::OdeVector{ode.odeGeom1CollisionX(geom.handle, 0), ode.odeGeom1CollisionY(geom.handle, 0),
                               ode.odeGeom1CollisionZ(geom.handle, 0)};
    if (ode.odeGeom2CountCollisions(geom.handle) > 0)
        return host::OdeVector{ode.odeGeom2CollisionX(geom.handle, 0), ode.odeGeom2CollisionY(geom.handle, 0),
                               ode.odeGeom2CollisionZ(geom.handle, 0)};
    return std::nullopt;
}

}  // namespace

// The ground is a plane with normal (0, 1, 0) at distance 0, which is the plane y = 0.
OdeSimulation::OdeSimulation()
    : world_(host::OdeWorld::Create()),
      space_(host::OdeSpace::Create()),
      contactJoints_(host::OdeJointGroup::Create(0)),
      ground_(host::OdeGeom::CreatePlane(space_, 0, 1, 0, 0)) {
    world_.SetGravity(host::OdeVector::Create(0, kGravity, 0));
    host::PhysicsBox::SetSpace(space_);
    host::Sync::Reset();
}

void OdeSimulation::DropBox(int box) {
    DropPose pose = DropPoseOf(box);
    host::OdeVector position = host::OdeVector::Create(pose.x, pose.y, pose.z);
    // Boxes 3, 6, 9 and so on are balls. For example, box 1 starts at x = (3 % 5 - 2) * 1.6 = 1.6,
    // y = 12, z = 0.
    host::PhysicsBox shape = box % 3 == 0
                                 ? host::PhysicsBox::CreateSphere(kBallRadius, position, 1)
                                 : host::PhysicsBox::CreateBox(host::OdeVector::Create(kBoxSize, kBoxSize, kBoxSize),
                                                               position, 1);
    shape.body.SetRotation(host::OdeVector::Create(Radians(pose.pitch), Radians(pose.yaw), Radians(pose.roll)));
    shape.entity->SetMaterial("Quillon/Showcase/Crate");
    // boxes_, nodes_ and landed_ grow together, so index i always refers to box i + 1.
    boxes_.push_back(shape);
    nodes_.push_back(shape.entity);
    landed_.push_back(false);
}

std::vector<Impact> OdeSimulation::Step(float seconds) {
    // Collision runs before QuickStep, so the records read below come from the positions before
    // this step's move.
    space_.Collide(world_, contactJoints_);
    // Every contact has exactly one first geom: counting the first sets counts each contact once.
    contacts_ += binding::Ode().odeGeom1CountCollisions(ground_.handle);
    std::vector<Impact> impacts;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        contacts_ += binding::Ode().odeGeom1CountCollisions(boxes_[i].geom.handle);
        // Only vertical velocity is used, so a fast sideways slide into another box may not count
        // as an impact.
        float speed = std::fabs(boxes_[i].body.LinearVelocityY());
        std::optional<host::OdeVector> touch = FirstTouch(boxes_[i].geom);
        // A touch below kImpactSpeed leaves landed_ false, so a later, harder touch can still
        // produce the box's impact.
        if (landed_[i] || !touch || speed < kImpactSpeed) continue;
        landed_[i] = true;
        impacts.push_back({static_cast<int>(i) + 1, touch->x, touch->y, touch->z, speed});
    }
    world_.QuickStep(seconds);
    // The contact joints made by Collide apply only to this QuickStep and are discarded before the
    // next pass.
    contactJoints_.Empty();
    host::Sync::Update();
    return impacts;
}

}  // namespace demo
