// The converter's main run: one video in, one PVF file out, with its progress on standard output.
#pragma once

#include <string>

namespace pvf {

inline constexpr const char* kApplicationTitle = "pvfmake";

// Converts the video named `argument` (as the user gave it; it names the output) read from
// `videoPath` (where it is found) into a PVF file in the working directory. Returns the exit
// status; throws platform::RuntimeError when the run cannot go on.
int RunConverter(const std::string& argument, const std::string& videoPath);

}  // namespace pvf
