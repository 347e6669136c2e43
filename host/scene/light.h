// Omni lights as host objects; colours are given from 0 to 255.
#pragma once

#include <memory>

#include "quillon.h"

namespace host {

class Light {
public:
    static std::shared_ptr<Light> Create();
    // The scene's ambient light; needs no light object.
    static void Ambient(float red, float green, float blue);

    // Destroys the engine light once; later operations do nothing.
    void Free();
    void Position(float x, float y, float z);
    void Diffuse(float red, float green, float blue);
    void Specular(float red, float green, float blue);

    EngineHandle Handle() const { return handle_; }
    bool Freed() const { return freed_; }

private:
    Light() = default;

    bool freed_ = false;
    EngineHandle handle_ = 0;
};

}  // namespace host
