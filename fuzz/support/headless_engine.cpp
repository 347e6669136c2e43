// The fuzz targets' engine root.
#include "fuzz/support/headless_engine.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include "engine/core/engine_state.h"

namespace fuzz_support {

Ogre::Root& HeadlessRoot() {
    static Ogre::Root* root = [] {
        // A log manager made first is the one the root uses; this log writes no file and no console.
        auto* logs = new Ogre::LogManager();
        logs->createLog("fuzz.log", true, false, true);
        auto* made = new Ogre::Root("", "", "");
        // Without a render system, cameras and other geometry keep their buffers in plain memory.
        new Ogre::DefaultHardwareBufferManager();
        core::State().root = made;
        return made;
    }();
    return *root;
}

}  // namespace fuzz_support
