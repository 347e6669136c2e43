// A camera that follows a node from an offset, trailing behind by a smoothing factor.
#pragma once

#include <memory>

#include "host/scene/camera.h"
#include "host/scene/node.h"

namespace host {

class ChaseCamera {
public:
    // Follows `target` from (offsetX, offsetY, offsetZ) in the target's frame, looking at it.
    // `smoothing` is the share of the remaining distance covered per Update: 1 sits on the offset
    // point, smaller values trail behind.
    static std::shared_ptr<ChaseCamera> Create(const std::shared_ptr<Camera>& camera,
                                               const std::shared_ptr<Node>& target, float offsetX, float offsetY,
                                               float offsetZ, float smoothing);

    // Moves the camera once; meant to be called once per frame.
    void Update();

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    float CurrentZ() const { return currentZ_; }

private:
    ChaseCamera() = default;

    float currentX_ = 0, currentY_ = 0, currentZ_ = 0;
    float smoothing_ = 0;
    std::shared_ptr<Node> target_;
    std::shared_ptr<Camera> camera_;
    float offsetX_ = 0, offsetY_ = 0, offsetZ_ = 0;
    std::shared_ptr<Node> pivot_;  // a child of the target at the offset, turned to face the target
};

}  // namespace host
