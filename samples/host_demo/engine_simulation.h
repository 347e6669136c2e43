// The demo's boxes simulated by the engine's own physics world, with contacts between the boxes
// and the ground collected by material pairs.
#pragma once

#include "host/scene/entity.h"
#include "host/wrappers/physics_world.h"
#include "samples/host_demo/simulation.h"

namespace demo {

class EngineSimulation : public Simulation {
public:
    // Makes the ground a static body of the physics world, which the stage has started.
    explicit EngineSimulation(const host::Entity& ground);

    void DropBox(int box) override;
    std::vector<Impact> Step(float seconds) override;
    long Contacts() const override { return contacts_; }
    const std::vector<std::shared_ptr<host::Node>>& Boxes() const override { return boxes_; }

private:
    host::Material boxMaterial_;
    host::Material groundMaterial_;
    std::vector<std::shared_ptr<host::Node>> boxes_;
    std::vector<bool> landed_;  // per box: its first hard touch has been seen
    long contacts_ = 0;
};

}  // namespace demo
