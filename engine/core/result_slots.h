// The answers that one export writes and its companion exports read back, one call at a time.
#pragma once

namespace core {

// A point in a node's parent frame.
struct TransformResult {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Degrees.
struct RotationResult {
    float pitch = 0.0f;
    float yaw = 0.0f;
    float roll = 0.0f;
};

// Each slot keeps its value until its writer runs again; both are zero until then.
TransformResult& LastTransform();
RotationResult& LastRotation();

}  // namespace core
