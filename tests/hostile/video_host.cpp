// The hostile host on libQuillon2.so, the video-only library: no handles, only positions and file
// names, one of them a real video that ffmpeg makes at start so that grabs reach the decoder.
#include <cstdlib>
#include <string>

#include "quillon.h"
#include "tests/hostile/hostile.h"

namespace {

std::vector<hostile::Export> Exports() {
    std::vector<hostile::Export> exports;
#define QUILLON_EXPORT(Result, Name, Parameters)
#define QUILLON_VIDEO_EXPORT(Result, Name, Parameters) \
    exports.push_back(hostile::Describe<Result Parameters>(#Name, #Parameters));
#include "quillon.h"
    return exports;
}

// A second of a small test picture; no text when ffmpeg is missing. It is made in the folder the host
// runs in and named from there, where a replay of a round's recording finds it under the same name.
std::vector<std::string> KnownVideos() {
    const std::string video = "hostile-video.avi";
    const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=10 -t 1 " + video;
    if (std::system(command.c_str()) != 0) return {};
    return {video};
}

}  // namespace

int main(int argc, char** argv) {
    return hostile::Main(argc, argv, hostile::Profile{"Quillon2", {}, Exports(), KnownVideos()});
}
