// The engine core's process-wide state and the checks that it exists before use.
#include "engine/core/engine_state.h"

#include "platform/runtime_error.h"

namespace core {

// A function-local static is built on its first call, and every pointer in it starts null.
EngineState& State() {
    static EngineState state;
    return state;
}

// Each Require check only tests whether its pointer is set. It throws a RuntimeError that names
// the export to call first, so callers can use the returned reference without a null check.
Ogre::Root& RequireRoot() {
    if (State().root == nullptr) throw platform::RuntimeError("the engine is not started: call InitOgre first");
    return *State().root;
}

Ogre::RenderWindow& RequireWindow() {
    if (State().window == nullptr) throw platform::RuntimeError("there is no render window: call InitOgre first");
    return *State().window;
}

Ogre::SceneManager& RequireSceneManager() {
    if (State().sceneManager == nullptr) {
        throw platform::RuntimeError("there is no current scene manager: call CreateSceneMan or LoadScene first");
    }
    return *State().sceneManager;
}

}  // namespace core
