// An engine root without plug-ins, render system or window: enough for resource groups, scene managers
// and the objects in them.
#pragma once

namespace Ogre {
class Root;
}

namespace fuzz_support {

// Made on first call and kept for the process, as the engine's own start-up keeps it; its log stays
// in memory and quiet, so that a long run neither fills the disk nor the terminal.
Ogre::Root& HeadlessRoot();

}  // namespace fuzz_support
