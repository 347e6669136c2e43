// The spread of the demo's drop points.
#include "samples/host_demo/simulation.h"

namespace demo {

DropPose DropPoseOf(int box) {
    // Small co-prime steps walk a 5 x 5 patch without repeating soon.
    float x = static_cast<float>((box * 3) % 5 - 2) * 1.6f;
    float z = static_cast<float>((box * 2) % 5 - 2) * 1.6f;
    return {x, 12.0f, z, 20.0f * static_cast<float>(box % 3), 35.0f * static_cast<float>(box), 15.0f};
}

}  // namespace demo
