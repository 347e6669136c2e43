// One rendered frame and the size of the window it is drawn in.
#pragma once

namespace core {

// Dispatches the window's pending messages, then fires frame-started, updates every render target
// and fires frame-ended. 1 when every frame listener agreed to go on, -1 otherwise. Throws, drawing
// nothing, when a node of a drawn scene is out of the engine's reach (scene_reach.h); the frame
// listeners have run by then.
int RenderFrame();

int DisplayWidth();
int DisplayHeight();

// Writes the window's contents to `fileName` as PNG or JPEG, by its extension; 1 on success. Throws for
// another extension, before a camera shows anything, and when the file cannot be written.
int SaveScreenshot(const char* fileName);

}  // namespace core
