// Frame rendering driven by the host, one frame per call.
#include "engine/core/frame.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include "engine/core/engine_state.h"
#include "engine/core/scene_reach.h"
#include "engine/core/window_messages.h"
#include "platform/runtime_error.h"

namespace core {

int RenderFrame() {
    Ogre::Root& root = RequireRoot();
    // A host process on Linux has no message loop of its own: without this, resizes and the close
    // button are never seen.
    if (Ogre::RenderWindow* window = State().window) DispatchWindowMessages(*window);
    if (!root._fireFrameStarted()) return -1;
    // After frame-started, whose listeners move nodes; frame-ended still pairs with it when refused.
    try {
        if (Ogre::RenderWindow* window = State().window) RequireFrameWithinReach(root, *window);
    } catch (...) {
        root._fireFrameEnded();
        throw;
    }
    root._updateAllRenderTargets();
    if (!root._fireFrameEnded()) return -1;
    return 1;
}

int DisplayWidth() {
    return static_cast<int>(RequireWindow().getWidth());
}

int DisplayHeight() {
    return static_cast<int>(RequireWindow().getHeight());
}

int SaveScreenshot(const char* fileName) {
    if (fileName == nullptr || *fileName == 0) throw platform::RuntimeError("no file name for the screenshot");
    RequireWindow().writeContentsToFile(fileName);
    return 1;
}

}  // namespace core
