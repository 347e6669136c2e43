// Input queries through the binding slots.
#include "host/wrappers/input.h"

#include "host/binding/engine_binding.h"

namespace host {

// Each query forwards to its engine function and returns the engine's integer unchanged; the key
// and button codes are the engine's.
std::int32_t Input::KeyDown(std::int32_t key) { return binding::Engine().KeyDown(key); }
std::int32_t Input::MouseButton(std::int32_t button) { return binding::Engine().MouseButton(button); }
std::int32_t Input::MouseRelX() { return binding::Engine().MouseRelX(); }
std::int32_t Input::MouseRelY() { return binding::Engine().MouseRelY(); }

}  // namespace host
