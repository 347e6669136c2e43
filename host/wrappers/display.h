// Engine start-up, display settings and compositors.
#pragma once

#include <cstdint>
#include <string>

namespace host {

class Display {
public:
    // Starts the engine in its two steps; their results are not looked at.
    static void Init();
    static void SetShadowType(std::int32_t type);
};

class Compositor {
public:
    static void Apply(const std::string& name);
    static void Enable(const std::string& name);
};

}  // namespace host
