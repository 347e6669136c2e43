// The PVF converter's three promises, each as a ratio in one run: a whole conversion next to ffmpeg's
// decoding and scaling alone (and next to our grabber alone), two cores next to one on a fully
// changing video, and the peak memory of a long conversion next to a short one. A conversion next to
// ffmpeg writing ZMBV, a lossless block codec of the same idea, comes with them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pvf/noise_conversion.h"
#include "bench/pvf/pvf_reporter.h"
#include "engine/content/video/video_grabber.h"
#include "tools/pvfmake/pvf_encoder.h"

namespace {

namespace fs = std::filesystem;

// A folder of this run's own for the sample video and every output, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "pvf-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("pvf-bench: cannot make a scratch folder");
            std::exit(1);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

ScratchFolder* scratch = nullptr;

// Processor time of every thread of this process (RUSAGE_SELF) or of its finished children
// (RUSAGE_CHILDREN). Next to the wall time it shows how much ran in parallel, and it stays meaningful
// on a machine busy with other work, where wall times are not.
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// 300 frames of a moving test pattern at 640 x 480 in MJPEG, made before any benchmark is timed.
fs::path mjpegVideo;

fs::path MakeMjpegVideo() {
    const fs::path file = scratch->Path() / "sample.avi";
    const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc=size=640x480:rate=25 -frames:v 300 -c:v mjpeg '" +
                                file.string() + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "pvf-bench: ffmpeg cannot make the sample video\n");
        std::exit(1);
    }
    return file;
}

// Everything pvfmake does between opening the video and the countdown, with the cells compressed on
// the grabbing thread itself and on two workers.
void ConvertMjpeg(benchmark::State& state) {
    const fs::path output = scratch->Path() / "sample.pvf";
    video::VideoGrabber grabber;
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        grabber.Init();
        grabber.Open(mjpegVideo.string());
        pvf::PvfEncoder encoder(output.string(), static_cast<unsigned>(state.range(0)));
        for (std::int32_t i = 1; i < grabber.Length(); ++i) encoder.AddFrame(grabber.Grab(i).data());
        encoder.Save();
        grabber.Close();
    }
    state.counters["output_bytes"] = static_cast<double>(fs::file_size(output));
    state.counters["cpu_s_all_threads"] = (CpuSeconds(RUSAGE_SELF) - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(ConvertMjpeg)->ArgName("workers")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The conversion's own floor: the grabber alone, decoding and scaling into VideoFrames, encoding nothing.
// A conversion as fast as this has its encoder wholly hidden behind decoding.
void GrabMjpeg(benchmark::State& state) {
    video::VideoGrabber grabber;
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        grabber.Init();
        grabber.Open(mjpegVideo.string());
        for (std::int32_t i = 1; i < grabber.Length(); ++i) benchmark::DoNotOptimize(grabber.Grab(i).data());
        grabber.Close();
    }
    state.counters["cpu_s_all_threads"] = (CpuSeconds(RUSAGE_SELF) - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(GrabMjpeg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void RunFfmpeg(benchmark::State& state, const std::string& arguments) {
    const std::string command = "ffmpeg -v error -y -i '" + mjpegVideo.string() + "' " + arguments;
    const double cpuBefore = CpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
    }
    state.counters["cpu_s_all_threads"] = (CpuSeconds(RUSAGE_CHILDREN) - cpuBefore) / static_cast<double>(state.iterations());
}

// The floor for any converter: decoding and scaling on one thread, as the grabber does, writing nothing.
void FfmpegDecodeAndScale(benchmark::State& state) { RunFfmpeg(state, "-threads 1 -vf scale=256:256 -f null -"); }
BENCHMARK(FfmpegDecodeAndScale)->Unit(benchmark::kMillisecond)->Iterations(3);

void FfmpegZmbv(benchmark::State& state) {
    RunFfmpeg(state, "-vf scale=256:256 -c:v zmbv '" + (scratch->Path() / "sample-zmbv.avi").string() + "'");
}
BENCHMARK(FfmpegZmbv)->Unit(benchmark::kMillisecond)->Iterations(3);

// Encoding alone, every cell of every frame changed: all the work is compression.
void EncodeNoise(benchmark::State& state) {
    const auto workers = static_cast<unsigned>(state.range(0));
    const auto& pictures = bench_pvf::NoisePictures();
    constexpr int kFrames = 64;
    const fs::path output = scratch->Path() / "noise.pvf";
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        pvf::PvfEncoder encoder(output.string(), workers);
        for (int i = 0; i < kFrames; ++i) encoder.AddFrame(pictures[i % pictures.size()].data());
        encoder.Save();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["cpu_s_all_threads"] = (CpuSeconds(RUSAGE_SELF) - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(EncodeNoise)->ArgName("workers")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each length in a fresh process, so that one peak cannot hide the other.
void PeakMemory(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    double peakBytes = 0;
    for (auto _ : state) {
        const long peakKilobytes = bench_pvf::PeakMemoryOfConversion(frames, scratch->Path());
        if (peakKilobytes <= 0) state.SkipWithError("the measuring process failed");
        peakBytes = static_cast<double>(peakKilobytes) * 1024;
    }
    state.counters["peak_resident_bytes"] = peakBytes;
}
BENCHMARK(PeakMemory)->ArgName("noise_frames")->Arg(1000)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (bench_pvf::IsPeakMemoryRun(argc, argv)) return bench_pvf::RunPeakMemoryConversion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ScratchFolder folder;
    scratch = &folder;
    mjpegVideo = MakeMjpegVideo();
    bench_pvf::PvfReporter reporter(
        {{"ConvertMjpeg/workers:2/iterations:3/real_time", "FfmpegDecodeAndScale/iterations:3"},
         {"ConvertMjpeg/workers:2/iterations:3/real_time", "GrabMjpeg/iterations:3/real_time"},
         {"ConvertMjpeg/workers:2/iterations:3/real_time", "FfmpegZmbv/iterations:3"},
         // One core's time over two cores': the speed-up.
         {"EncodeNoise/workers:0/real_time", "EncodeNoise/workers:2/real_time"}},
        {"PeakMemory/noise_frames:20000/iterations:1", "PeakMemory/noise_frames:1000/iterations:1", "peak_resident_bytes"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
