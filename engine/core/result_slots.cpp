// The process-wide result slots of transforms and rotations.
#include "engine/core/result_slots.h"

namespace core {

TransformResult& LastTransform() {
    static TransformResult result;
    return result;
}

RotationResult& LastRotation() {
    static RotationResult result;
    return result;
}

}  // namespace core
