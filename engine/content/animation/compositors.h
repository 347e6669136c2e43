// Compositors (post-processing chains from compositor scripts) on the camera's viewport.
#pragma once

namespace content {

// Adds the named compositor to the viewport that InitCamera made, switched off; a run-time error before
// InitCamera or for a compositor that no script defines.
void ApplyCompositor(const char* name);

// Switches the named compositor of that viewport on or off; a run-time error when it was not applied.
void EnableCompositor(const char* name, bool enabled);

}  // namespace content
