// The command line that every sample program shares: --frames N, --screenshot FILE and --no-dialog,
// plus the options a program adds of its own.
#pragma once

#include <functional>
#include <string>

namespace samples {

struct RunOptions {
    long frames = 0;         // 0: until the window is closed
    std::string screenshot;  // absolute path, or empty for none
};

// Reads an option of the program's own at argv[i], advancing i past any value it takes; false
// when argv[i] is not one of its options or its value is missing.
using ExtraOption = std::function<bool(int argc, char** argv, int& i)>;

// Parses argv; false on anything it does not know, a missing value or a frame count below 1.
// --no-dialog sets QUILLON_NO_CONFIG_DIALOG=1 for the engine: it starts on ogre.cfg as it stands.
bool ParseRunOptions(int argc, char** argv, RunOptions& options, const ExtraOption& extra = {});

// Moves to the program's own folder, where its configuration files and media/ are.
void MoveToProgramFolder();

}  // namespace samples
