// Videos made by the ffmpeg program at test time, and ffmpeg's own 256 x 256 frames of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_video {

// A folder of the test's own, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Runs `ffmpeg -y <arguments> <output>` quietly; fails the test when ffmpeg fails.
std::filesystem::path MakeVideo(const std::filesystem::path& output, const std::string& arguments);

// A video of a moving test pattern: `frames` frames of width x height with the given codec arguments.
std::filesystem::path MakePatternVideo(const std::filesystem::path& output, int width, int height, int frames,
                                       const std::string& codecArguments);

// Every frame of the video as ffmpeg's `scale=256:256,vflip` gives it in bgr24: the layout of a grab.
std::vector<std::vector<std::uint8_t>> ReferenceFrames(const std::filesystem::path& video);

// Runs a shell command and returns its standard output.
std::string Capture(const std::string& command);

}  // namespace testing_video
