// Engine start-up: the root, the configuration dialog, resources, the render window and input.
#pragma once

namespace core {

// 1 when the engine runs; -1 when the user cancelled the configuration dialog. With the environment
// variable QUILLON_NO_CONFIG_DIALOG=1 there is no dialog: ogre.cfg is used as it stands. Throws with a message
// a person can act on when the engine cannot start (no display, a missing file, no render system).
int StartEngine();

}  // namespace core
