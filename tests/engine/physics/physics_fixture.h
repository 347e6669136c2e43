// A started engine with the physics world, and boxes that drive nodes the test can read back.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

class PhysicsTest : public EngineTest {
protected:
    // Starts the engine, the camera and the physics world; fails the test when any of them fails.
    void StartPhysics() {
        camera_ = StartWithCamera();
        ASSERT_NE(camera_, 0u);
        ASSERT_EQ(InitPhysics(camera_), 1);
    }

    // A body of a box of edge `size` with its own node, placed at (x, y, z); mass 0 leaves it static.
    EngineHandle Box(float size, float mass, float x, float y, float z) {
        EngineHandle body = CreateBody(CollisionCube(size, size, size));
        EngineHandle node = CreateSceneNode(("box" + std::to_string(++boxes_)).c_str());
        AttachToNode(body, node);
        nodes_[body] = node;
        if (mass > 0) BodyMass(body, mass, InertiaCube(mass, size, size, size));
        QuaternionRecord unturned{1, 0, 0, 0};
        PositionRotateBody(body, &unturned, x, y, z);
        return body;
    }

    EngineHandle NodeOf(EngineHandle body) { return nodes_.at(body); }

    // The acceleration along y of a body starting at rest, in each of `steps` steps of kStep:
    // a step's displacement is its velocity times the step, and the velocity grows by a x step.
    std::vector<float> AccelerationsY(EngineHandle body, int steps, const std::function<void(int)>& beforeStep = {}) {
        std::vector<float> accelerations;
        float y = NodeY(NodeOf(body));
        float velocity = 0.0f;
        for (int step = 0; step < steps; ++step) {
            if (beforeStep) beforeStep(step);
            UpdatePhysics(kStep);
            float next = NodeY(NodeOf(body));
            float newVelocity = (next - y) / kStep;
            accelerations.push_back((newVelocity - velocity) / kStep);
            velocity = newVelocity;
            y = next;
        }
        return accelerations;
    }

    static constexpr float kStep = 0.1f;
    EngineHandle camera_ = 0;

private:
    int boxes_ = 0;
    std::map<EngineHandle, EngineHandle> nodes_;
};
