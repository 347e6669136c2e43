// Light operations; the host speaks 0-255 colours, the engine 0-1.
#include "host/scene/light.h"

#include "host/binding/engine_binding.h"
#include "host/scene/unique_name.h"

namespace host {

namespace {
binding::EngineFunctions& engine() { return binding::Engine(); }
// The division is done in double and then narrowed. 255 gives 1.0, 128 gives about 0.502, and
// values outside 0-255 are passed on unclamped, so 510 gives 2.0.
float Fraction(float channel) { return static_cast<float>(channel / 255.0); }
}  // namespace

std::shared_ptr<Light> Light::Create() {
    std::shared_ptr<Light> light(new Light());
    // UniqueName gives each light its own engine name.
    light->handle_ = engine().CreateOmniLight(UniqueName("Light").c_str());
    return light;
}

void Light::Ambient(float red, float green, float blue) {
    // Ambient works on the whole scene, so it needs no handle and is not blocked by any freed
    // light.
    engine().AmbientLight(Fraction(red), Fraction(green), Fraction(blue));
}

void Light::Free() {
    // freed_ is set after DestroyLight, so the light is destroyed once and later calls are
    // skipped.
    if (freed_) return;
    engine().DestroyLight(handle_);
    freed_ = true;
}

void Light::Position(float x, float y, float z) {
    if (!freed_) engine().PositionLight(handle_, x, y, z);
}

void Light::Diffuse(float red, float green, float blue) {
    // Each channel is converted to 0-1 before it reaches the engine.
    if (!freed_) engine().LightDiffuse(handle_, Fraction(red), Fraction(green), Fraction(blue));
}

void Light::Specular(float red, float green, float blue) {
    if (!freed_) engine().LightSpecular(handle_, Fraction(red), Fraction(green), Fraction(blue));
}

}  // namespace host
