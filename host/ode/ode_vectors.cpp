// Vectors and quaternions of the object layer.
#include "host/ode/ode_vectors.h"

#include <cmath>

namespace host {

namespace {

float LengthOf(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

OdeVector OdeVector::Create(float x, float y, float z) { return {x, y, z, LengthOf(x, y, z)}; }

OdeVector OdeVector::Up() { return Create(0, 1, 0); }

void OdeVector::Normalize() {
    length = LengthOf(x, y, z);
    // Dividing by zero would turn every component into NaN.
    if (length == 0) return;
    x /= length;
    y /= length;
    z /= length;
}

OdeQuaternion OdeQuaternion::Create(float w, float x, float y, float z) { return {w, x, y, z}; }

}  // namespace host
