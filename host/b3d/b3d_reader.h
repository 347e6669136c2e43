// Reads a B3D model file into the process-wide model lists, optionally dumping its chunk tree.
#pragma once

#include <istream>
#include <string>

namespace b3d {

// Empties the model lists, then fills them from the file. Raises a run-time error when the file
// cannot be opened or read as B3D; the lists then keep what was read before the error.
void ReadB3DFile(const std::string& fileName, bool dump);

// The same for a file already open as a stream.
void ReadB3DStream(std::istream& stream, bool dump);

}  // namespace b3d
