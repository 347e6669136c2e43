// Engine start-up: the root, the configuration dialog, resources, the render window and input.
#pragma once

namespace core {

// 1 when the engine runs; -1 when the user cancelled the configuration dialog. Throws with a message
// a person can act on when the engine cannot start (no display, a missing file, no render system).
int StartEngine();

}  // namespace core
