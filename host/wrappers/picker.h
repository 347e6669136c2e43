// Ray picks along a line, and what they hit.
#pragma once

#include <cstdint>

namespace host {

class Body;

class Picker {
public:
    // Casts a ray from (x, y, z) exactly to the end of the vector (dx, dy, dz): 1 when a body was hit.
    static std::int32_t LinePick(float x, float y, float z, float dx, float dy, float dz);
    static float PickedX();
    static float PickedY();
    static float PickedZ();
    // The host body hit by the last pick, or nullptr.
    static Body* PickedBody();
};

}  // namespace host
