// Operations on the whole scene.
#pragma once

#include <cstdint>

namespace host {

class Scene {
public:
    static void Clear();
    // Renders one frame: 1, or -1 when the engine asks to stop. The host's fixed frame clock moves on by
    // a frame with every call.
    static std::int32_t Render();
    // The six values go to the engine as given, in this order.
    static void SetFog(float a, float b, float c, float d, float e, float f);
};

}  // namespace host
