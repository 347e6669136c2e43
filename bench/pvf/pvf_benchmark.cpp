// Encoding speed and memory of the PVF encoder next to a straightforward one, and a whole
// conversion next to the ffmpeg program writing a lossless block codec (ZMBV) of the same video.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/pvf/straightforward_encoder.h"
#include "engine/content/video/video_grabber.h"
#include "tools/pvfmake/pvf_encoder.h"

namespace {

using Frame = std::vector<std::uint8_t>;

Frame Picture(unsigned variant, bool noisy) {
    Frame frame(pvf::kPictureBytes);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        frame[i] = noisy ? static_cast<std::uint8_t>((i * 2654435761u + variant * 40503u) >> 13)
                         : static_cast<std::uint8_t>(i / 768);
    }
    return frame;
}

// 16 pictures: all the same, or each different in every cell.
std::vector<Frame> Pictures(bool changing) {
    std::vector<Frame> pictures;
    for (unsigned i = 0; i < 16; ++i) pictures.push_back(Picture(changing ? i : 0, changing));
    return pictures;
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

template <class Encoder>
void AddFrames(benchmark::State& state) {
    const auto pictures = Pictures(state.range(0) != 0);
    constexpr int kFramesPerEncoder = 256;
    double bytesPerFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = ResidentBytes();
        {
            Encoder encoder;
            state.ResumeTiming();
            for (int i = 0; i < kFramesPerEncoder; ++i) encoder.AddFrame(pictures[i % pictures.size()].data());
            state.PauseTiming();
            bytesPerFrame = static_cast<double>(ResidentBytes() - before) / kFramesPerEncoder;
            benchmark::DoNotOptimize(encoder);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerEncoder);
    state.counters["resident_bytes_per_frame"] = bytesPerFrame;
}

BENCHMARK_TEMPLATE(AddFrames, pvf::PvfEncoder)->Arg(0)->Arg(1)->ArgName("changing")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(AddFrames, bench_pvf::StraightforwardEncoder)->Arg(0)->Arg(1)->ArgName("changing")->Unit(benchmark::kMillisecond);

// One sample video for the whole conversions, made once.
const std::filesystem::path& SampleVideo() {
    static const std::filesystem::path video = [] {
        auto folder = std::filesystem::temp_directory_path() / ("pvf-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        auto file = folder / "sample.avi";
        std::string command = "ffmpeg -v error -y -f lavfi -i testsrc=size=320x240:rate=25 -frames:v 250 -c:v mjpeg '" +
                              file.string() + "'";
        if (std::system(command.c_str()) != 0) std::abort();
        return file;
    }();
    return video;
}

void ConvertWithPvfEncoder(benchmark::State& state) {
    const auto video = SampleVideo();
    const auto output = video.parent_path() / "sample.pvf";
    video::VideoGrabber grabber;
    for (auto _ : state) {
        grabber.Init();
        grabber.Open(video.string());
        pvf::PvfEncoder encoder;
        for (std::int32_t i = 1; i < grabber.Length(); ++i) encoder.AddFrame(grabber.Grab(i).data());
        encoder.Save(output.string());
        grabber.Close();
    }
    state.counters["output_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(ConvertWithPvfEncoder)->Unit(benchmark::kMillisecond);

void ConvertWithFfmpegZmbv(benchmark::State& state) {
    const auto video = SampleVideo();
    const auto output = video.parent_path() / "sample-zmbv.avi";
    const std::string command =
        "ffmpeg -v error -y -i '" + video.string() + "' -vf scale=256:256 -c:v zmbv '" + output.string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
    }
    state.counters["output_bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(ConvertWithFfmpegZmbv)->Unit(benchmark::kMillisecond);

}  // namespace
