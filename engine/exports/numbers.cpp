// Finite numbers at the door, and the message that names the ones that are not.
#include "engine/exports/numbers.h"

#include <cmath>
#include <string>

#include "platform/number_list.h"
#include "platform/runtime_error.h"

namespace exports {

namespace {

// "the position (nan, 2, inf)"
std::string Named(const char* what, std::initializer_list<float> values) {
    return std::string("the ") + what + " (" + platform::NumberList(values) + ")";
}

}  // namespace

// Stops at the first value that is not finite, yet the message lists the whole group, so for a
// position of (nan, 2, inf) the throw comes on nan and the message names all three.
void RequireFinite(const char* what, std::initializer_list<float> values) {
    for (float value : values) {
        if (!std::isfinite(value)) {
            throw platform::RuntimeError(Named(what, values) + " is not a finite number; the call changes nothing");
        }
    }
}

Ogre::Quaternion Rotation(float w, float x, float y, float z) {
    RequireFinite("orientation", {w, x, y, z});
    // The squared length is tested, not its root: it is 0 only when all four parts are 0, and it
    // overflows to infinity when a part is too large, e.g. w = 1e20 gives 1e40, past the float
    // range.
    float length = w * w + x * x + y * y + z * z;
    if (!(length > 0.0f) || !std::isfinite(length)) {
        throw platform::RuntimeError(Named("orientation", {w, x, y, z}) +
                                     " is no rotation: its length is 0 or too large; the call changes nothing");
    }
    // No normalising here: a finite, nonzero quaternion such as (2, 0, 0, 0) is passed on as
    // given.
    return Ogre::Quaternion(w, x, y, z);
}

Ogre::Quaternion RotationAt(const QuaternionRecord* record) {
    if (record == nullptr) throw platform::RuntimeError("no quaternion record was given (the address is 0)");
    return Rotation(record->w, record->x, record->y, record->z);
}

}  // namespace exports
