// What recording costs a whole run: quillon_demo for 300 frames, unattended, without and with
// QUILLON_RECORD, taking turns so that a machine busy with something else slows both alike. Prints
// every run, the median of each and their ratio (the aim is at most 1.05), in wall-clock time and in
// the processor time the demo used, and what the recording held.
//
//   build/bin/bench_recording_demo [--runs N] [--frames N] [--ode]
//
// --runs: pairs of runs (5), after one run that is not counted; --frames: frames a run (300);
// --ode: the demo simulates with the ODE wrapper. It starts an X server of its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "recording/format.h"
#include "recording/recording_error.h"
#include "recording/recording_reader.h"
#include "tests/support/private_display.h"

namespace {

struct Options {
    int runs = 5;
    int frames = 300;
    bool ode = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--ode") {
            options.ode = true;
        } else if ((option == "--runs" || option == "--frames") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            if (value <= 0) return false;
            (option == "--runs" ? options.runs : options.frames) = value;
        } else {
            return false;
        }
    }
    return true;
}

struct Timing {
    double wall = 0;  // seconds
    double cpu = 0;   // user and system seconds of the demo and its threads
};

// One run of the demo from its own folder; `recording` empty for a run that records nothing. A run
// that fails ends the benchmark with the demo's output, since its time would mean nothing.
Timing RunDemo(const std::filesystem::path& folder, const Options& options, const std::string& recording,
               const std::filesystem::path& log) {
    const std::string program = (folder / "quillon_demo").string();
    const std::string frames = std::to_string(options.frames);
    std::vector<const char*> arguments = {program.c_str(), "--frames", frames.c_str(), "--no-dialog"};
    if (options.ode) arguments.push_back("--ode");
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0) _exit(126);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (recording.empty()) {
            unsetenv("QUILLON_RECORD");
        } else {
            setenv("QUILLON_RECORD", recording.c_str(), 1);
        }
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        std::exit(1);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream output(log);
        std::fprintf(stderr, "%s failed (status %d); it wrote:\n%s\n", program.c_str(), status,
                     std::string(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>()).c_str());
        std::exit(1);
    }
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; };
    return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* KindName(recording::RecordKind kind) {
    switch (kind) {
        case recording::RecordKind::Call: return "calls";
        case recording::RecordKind::FrameStep: return "frame steps";
        case recording::RecordKind::Input: return "input captures";
        case recording::RecordKind::Pointer: return "pointer positions";
        case recording::RecordKind::File: return "files";
        case recording::RecordKind::FrameState: return "frame states";
    }
    return "unknown records";
}

// What one recorded run wrote: its size and its records by kind.
void DescribeRecording(const std::string& path, int frames) {
    try {
        recording::RecordingReader reader = recording::RecordingReader::FromFile(path);
        std::map<recording::RecordKind, std::uint64_t> counts;
        recording::Record record;
        while (reader.Next(record)) ++counts[record.kind];
        std::printf("a recording of %d frames: %ju bytes;", frames, static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
        for (const auto& [kind, count] : counts) std::printf(" %ju %s", static_cast<std::uintmax_t>(count), KindName(kind));
        std::printf(" (%.1f calls a frame)\n", static_cast<double>(counts[recording::RecordKind::Call]) / frames);
    } catch (const recording::RecordingError& error) {
        std::printf("the recording cannot be read back: %s\n", error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--runs N] [--frames N] [--ode]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::string stem = "bench_recording_demo_" + std::to_string(getpid());
    const std::string recording = (temp / (stem + ".rec")).string();
    const std::filesystem::path log = temp / (stem + ".log");

    testing_support::PrivateDisplay display;
    setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
    // The first run reads the media from disk and fills the caches; the ones compared find them warm.
    RunDemo(folder, options, "", log);

    std::vector<double> offWall, onWall, offCpu, onCpu;
    std::printf("quillon_demo --frames %d%s, %d runs each way (wall-clock seconds, processor seconds)\n", options.frames,
                options.ode ? " --ode" : "", options.runs);
    for (int run = 0; run < options.runs; ++run) {
        Timing off, on;
        if (run % 2 == 0) {
            off = RunDemo(folder, options, "", log);
            on = RunDemo(folder, options, recording, log);
        } else {
            on = RunDemo(folder, options, recording, log);
            off = RunDemo(folder, options, "", log);
        }
        std::printf("run %d: off %.3f s (%.3f), on %.3f s (%.3f)\n", run + 1, off.wall, off.cpu, on.wall, on.cpu);
        std::fflush(stdout);
        offWall.push_back(off.wall);
        onWall.push_back(on.wall);
        offCpu.push_back(off.cpu);
        onCpu.push_back(on.cpu);
    }
    std::printf("median wall-clock: off %.3f s, on %.3f s, ratio on / off %.3f (aim: at most 1.05)\n", Median(offWall),
                Median(onWall), Median(onWall) / Median(offWall));
    std::printf("median processor:  off %.3f s, on %.3f s, ratio on / off %.3f\n", Median(offCpu), Median(onCpu),
                Median(onCpu) / Median(offCpu));
    DescribeRecording(recording, options.frames);
    std::filesystem::remove(recording);
    std::filesystem::remove(log);
    return 0;
}
