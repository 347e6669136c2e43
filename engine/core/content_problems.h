// Problems with the content a call used, found while the call still did its work: a texture that cannot
// be read, a script with an error, a resource folder that does not exist, a frame that no camera shows.
//
// The engine carries on past each of them (a placeholder texture, a material left out) and says why only
// in its own log, which a host never reads. The call answers as it always does; its door hands the
// problems to the host as the last error and standard error, each once.
#pragma once

#include <string>
#include <vector>

namespace core {

// Keeps a problem for the door of the call running now. The message leads with plain words and the file
// or folder, then the engine's own detail.
void NoteContentProblem(std::string message);

// The problems noted since the last time, oldest first; the list is empty afterwards.
std::vector<std::string> TakeContentProblems();

// Starts listening to the engine's log and script compiler for problems with what they read. Call once the
// engine's log and root exist; calling it again changes nothing.
void WatchContentProblems();

// Notes "no camera shows the frame" when the window shows no live camera, once per stretch of such frames.
void CheckFrameHasCamera();

}  // namespace core
