// Fully changing pictures, and the peak memory of encoding many of them, measured in a process of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bench_pvf {

// 16 VideoFrames of noise, each different from the others in every cell.
const std::vector<std::vector<std::uint8_t>>& NoisePictures();

// Runs this program again to encode and save `frames` noise frames in `folder`; its peak resident
// memory in kilobytes, or 0 when the run failed (the reason is on standard error).
long PeakMemoryOfConversion(int frames, const std::filesystem::path& folder);

// Whether this process is such a run, and the run itself: its exit status.
bool IsPeakMemoryRun(int argc, char** argv);
int RunPeakMemoryConversion(int argc, char** argv);

}  // namespace bench_pvf
