// The ffmpeg program as the maker of test videos and the judge of their frames.
#include "tests/engine/content/video/test_videos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace testing_video {

// mkdtemp replaces the XXXXXX in the buffer in place, so `pattern` then holds the path of the
// folder it created.
ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-video-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports failure instead of throwing, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A failed popen gives an empty string; the command's exit status is not checked.
std::string Capture(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 65536> chunk;
    std::size_t read;
    while ((read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), read);
    pclose(pipe);
    return output;
}

std::filesystem::path MakeVideo(const std::filesystem::path& output, const std::string& arguments) {
    // -y overwrites an existing output; the output path is single-quoted for the shell.
    std::string command = "ffmpeg -v error -y " + arguments + " '" + output.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return output;
}

std::filesystem::path MakePatternVideo(const std::filesystem::path& output, int width, int height, int frames,
                                       const std::string& codecArguments) {
    // The testsrc pattern at 25 frames per second, cut off after `frames` frames.
    return MakeVideo(output, "-f lavfi -i testsrc=size=" + std::to_string(width) + "x" + std::to_string(height) +
                                 ":rate=25 -frames:v " + std::to_string(frames) + " " + codecArguments);
}

std::vector<std::vector<std::uint8_t>> ReferenceFrames(const std::filesystem::path& video) {
    // passthrough keeps ffmpeg from duplicating or dropping frames, so element i is frame i of the
    // file.
    std::string bytes = Capture("ffmpeg -v error -i '" + video.string() +
                                "' -vf scale=256:256,vflip -pix_fmt bgr24 -fps_mode passthrough -f rawvideo -");
    // 256 × 256 pixels × 3 bytes of bgr24 = 196608 bytes per frame; a trailing partial frame is
    // dropped.
    constexpr std::size_t kFrameBytes = 256 * 256 * 3;
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t at = 0; at + kFrameBytes <= bytes.size(); at += kFrameBytes) {
        frames.emplace_back(bytes.begin() + at, bytes.begin() + at + kFrameBytes);
    }
    return frames;
}

}  // namespace testing_video
