// The demo's boxes and balls simulated by the ODE wrapper library and shown through the physics
// bridge, over an infinite ground plane at y = 0.
#pragma once

#include "host/ode/ode_world.h"
#include "host/ode_bridge/physics_box.h"
#include "samples/host_demo/simulation.h"

namespace demo {

class OdeSimulation : public Simulation {
public:
    // Makes the world, its space and the ground; the world becomes the current one.
    OdeSimulation();

    // Every third drop is a ball of radius 1.
    void DropBox(int box) override;
    std::vector<Impact> Step(float seconds) override;
    long Contacts() const override { return contacts_; }
    const std::vector<std::shared_ptr<host::Node>>& Boxes() const override { return nodes_; }

private:
    host::OdeWorld world_;
    host::OdeSpace space_;
    host::OdeJointGroup contactJoints_;
    host::OdeGeom ground_;
    std::vector<host::PhysicsBox> boxes_;
    std::vector<std::shared_ptr<host::Node>> nodes_;
    std::vector<bool> landed_;
    long contacts_ = 0;
};

}  // namespace demo
