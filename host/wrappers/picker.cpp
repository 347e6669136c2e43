// Line picks through the binding slots.
#include "host/wrappers/picker.h"

#include <cmath>

#include "host/binding/engine_binding.h"
#include "host/wrappers/body_map.h"

namespace host {

std::int32_t Picker::LinePick(float x, float y, float z, float dx, float dy, float dz) {
    double vx = dx, vy = dy, vz = dz;
    // The sum of squares is taken in double before narrowing; (3, 4, 0) gives a length of 5, so
    // the ray ends exactly at the vector's end.
    float length = static_cast<float>(std::sqrt(vx * vx + vy * vy + vz * vz));
    return binding::Engine().LinePick(x, y, z, dx, dy, dz, length);
}

float Picker::PickedX() { return binding::Engine().PickedX(); }
float Picker::PickedY() { return binding::Engine().PickedY(); }
float Picker::PickedZ() { return binding::Engine().PickedZ(); }

// FindBody gives nullptr when the picked handle is not in the body map.
Body* Picker::PickedBody() { return FindBody(binding::Engine().PickedBody()); }

}  // namespace host
