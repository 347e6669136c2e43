// The physics behind the demo's boxes, whichever engine simulates them.
#pragma once

#include <memory>
#include <vector>

#include "host/scene/node.h"

namespace demo {

// A box's first hard touch of anything: where to put the sparks.
struct Impact {
    int box;  // counts from 1 in the order of dropping
    float x, y, z;
    float speed;
};

class Simulation {
public:
    virtual ~Simulation() = default;

    // Drops box number `box` (counting from 1) from above the ground.
    virtual void DropBox(int box) = 0;
    // Advances the world by `seconds`; the boxes' first hard touches in that time.
    virtual std::vector<Impact> Step(float seconds) = 0;
    // Contact records seen so far.
    virtual long Contacts() const = 0;
    // The nodes that show the boxes, in the order of dropping.
    virtual const std::vector<std::shared_ptr<host::Node>>& Boxes() const = 0;
};

// Where box number `box` starts and how it is tilted: spread over a small patch so that the boxes
// land near each other, some on top of others.
struct DropPose {
    float x, y, z;
    float pitch, yaw, roll;
};
DropPose DropPoseOf(int box);

// Edge of every box.
constexpr float kBoxSize = 2.0f;
// Below this speed a touch is resting, not an impact.
constexpr float kImpactSpeed = 1.5f;

}  // namespace demo
