// Compositors of the player camera's viewport.
#include "engine/content/animation/compositors.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>

#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"
#include "platform/runtime_error.h"

namespace content {

namespace {

// Both exports share this order of checks: start-up first, then the viewport, which stays null in
// the engine state until InitCamera sets it.
Ogre::Viewport& CameraViewport() {
    core::RequireRoot();
    Ogre::Viewport* viewport = core::State().viewport;
    if (viewport == nullptr) throw platform::RuntimeError("there is no camera viewport yet; call InitCamera first");
    return *viewport;
}

}  // namespace

void ApplyCompositor(const char* name) {
    // The name is checked before any engine state, so a missing name is reported even before
    // start-up.
    const std::string compositor = core::RequireText(name, "compositor name");
    // The viewport first: it refuses a call before start-up, when the engine has no compositor manager.
    Ogre::Viewport& viewport = CameraViewport();
    // A null instance is how the manager answers a name that no loaded compositor script defines.
    if (Ogre::CompositorManager::getSingleton().addCompositor(&viewport, compositor) == nullptr) {
        throw platform::RuntimeError("no compositor script defines '" + compositor + "'");
    }
}

void EnableCompositor(const char* name, bool enabled) {
    const std::string compositor = core::RequireText(name, "compositor name");
    Ogre::Viewport& viewport = CameraViewport();
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // The chain is looked up only when the viewport already has one. A viewport that never had a
    // compositor applied therefore ends in the error below.
    Ogre::CompositorInstance* instance =
        compositors.hasCompositorChain(&viewport) ? compositors.getCompositorChain(&viewport)->getCompositor(compositor)
                                                  : nullptr;
    if (instance == nullptr) {
        throw platform::RuntimeError("compositor '" + compositor + "' is not on the camera's viewport; apply it first");
    }
    // Only the enabled flag changes and the instance stays on the chain, so after one
    // ApplyCompositor this can switch it on and off any number of times.
    instance->setEnabled(enabled);
}

}  // namespace content
