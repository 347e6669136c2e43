// LoadScene: a whole scene from one scene file, made the engine's current scene.
#pragma once

namespace content {

// Builds the scene of the scene file (a resource name) into a new scene manager and makes that the
// current one; the previous scene manager lives on unchanged. An empty or unreadable file is a run-time
// error that carries its error code, description and source, and the current scene manager stays.
void LoadScene(const char* fileName);

}  // namespace content
