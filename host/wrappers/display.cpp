// Display and compositor operations through the binding slots.
#include "host/wrappers/display.h"

#include "host/binding/engine_binding.h"

namespace host {

void Display::Init() {
    binding::Engine().InitOgre();
    // The two start steps run in this order.
    binding::Engine().InitOgre2();
}

void Display::SetShadowType(std::int32_t type) { binding::Engine().SetShadowType(type); }

void Compositor::Apply(const std::string& name) { binding::Engine().ApplyCompositor(name.c_str()); }

// The name stays valid for the call; Enable passes 1 as the switch, while Apply sends the name
// alone.
void Compositor::Enable(const std::string& name) { binding::Engine().EnableCompositor(name.c_str(), 1); }

}  // namespace host
