// Scene-wide operations through the binding slots.
#include "host/scene/scene.h"

#include "host/binding/engine_binding.h"
#include "host/scene/host_clock.h"

namespace host {

void Scene::Clear() { binding::Engine().ClearScene(); }

std::int32_t Scene::Render() {
    const std::int32_t rendered = binding::Engine().Render3D();
    // The frame clock moves on after the engine has rendered, whatever Render3D returned,
    // including -1.
    FrameRendered();
    return rendered;
}

void Scene::SetFog(float a, float b, float c, float d, float e, float f) { binding::Engine().SetFog(a, b, c, d, e, f); }

}  // namespace host
