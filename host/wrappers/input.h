// Keyboard and mouse state of the render window.
#pragma once

#include <cstdint>

namespace host {

class Input {
public:
    static std::int32_t KeyDown(std::int32_t key);
    static std::int32_t MouseButton(std::int32_t button);
    static std::int32_t MouseRelX();
    static std::int32_t MouseRelY();
};

}  // namespace host
