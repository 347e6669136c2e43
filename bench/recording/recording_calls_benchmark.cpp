// What recording costs one export call: off, the export is the library's own function behind one
// predictable branch; on, each call is written through to the recording before it returns. Two
// exports of the ODE wrapper: the cheapest there is (odeVectorX reads a float) and a getter that
// passes the door (odeWorldGetGravity), each against the library's own function and recorded.
//
//   build/bin/bench_recording_calls [--benchmark_filter=...]
//
// The ratio lines compare each export with the function behind it. The own functions are found in the
// library's symbol table; a stripped build has none, and their benchmarks then say so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/recording/own_function.h"
#include "bench/support/ratio_reporter.h"
#include "odewrap/odewrap.h"
#include "recording/session.h"

namespace {

OdeHandle world = 0;
std::string ownMissing;

// Called through pointers the optimiser cannot see through, as a host calls the bound exports.
float (*vectorXExport)() = odeVectorX;
float (*vectorXOwn)() = nullptr;
void (*gravityExport)(OdeHandle) = odeWorldGetGravity;
void (*gravityOwn)(OdeHandle) = nullptr;

// Recording into a file of the benchmark's own for as long as it lives; the file goes with it.
class Recording {
public:
    explicit Recording(benchmark::State& state)
        : state_(state),
          path_(std::filesystem::temp_directory_path() / ("bench_recording_" + std::to_string(getpid()) + ".rec")) {
        if (!recording::StartRecording(path_.string())) state.SkipWithError("cannot record into the temporary folder");
    }
    ~Recording() {
        recording::Stop();
        std::error_code ignored;
        const auto bytes = std::filesystem::file_size(path_, ignored);
        if (!ignored && state_.iterations() > 0) {
            state_.counters["bytes_per_call"] = static_cast<double>(bytes) / static_cast<double>(state_.iterations());
        }
        std::filesystem::remove(path_, ignored);
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    benchmark::State& state_;
    std::filesystem::path path_;
};

template <typename Call>
void CallRepeatedly(benchmark::State& state, Call call) {
    for (auto _ : state) call();
    state.SetItemsProcessed(state.iterations());
}

void VectorXExport(benchmark::State& state) {
    benchmark::DoNotOptimize(vectorXExport);
    CallRepeatedly(state, [] { benchmark::DoNotOptimize(vectorXExport()); });
}
BENCHMARK(VectorXExport);

void VectorXOwn(benchmark::State& state) {
    if (vectorXOwn == nullptr) return state.SkipWithError(ownMissing.c_str());
    benchmark::DoNotOptimize(vectorXOwn);
    CallRepeatedly(state, [] { benchmark::DoNotOptimize(vectorXOwn()); });
}
BENCHMARK(VectorXOwn);

void VectorXRecorded(benchmark::State& state) {
    Recording recording(state);
    benchmark::DoNotOptimize(vectorXExport);
    CallRepeatedly(state, [] { benchmark::DoNotOptimize(vectorXExport()); });
}
BENCHMARK(VectorXRecorded);

void WorldGetGravityExport(benchmark::State& state) {
    benchmark::DoNotOptimize(gravityExport);
    CallRepeatedly(state, [] { gravityExport(world); });
}
BENCHMARK(WorldGetGravityExport);

void WorldGetGravityOwn(benchmark::State& state) {
    if (gravityOwn == nullptr) return state.SkipWithError(ownMissing.c_str());
    benchmark::DoNotOptimize(gravityOwn);
    CallRepeatedly(state, [] { gravityOwn(world); });
}
BENCHMARK(WorldGetGravityOwn);

void WorldGetGravityRecorded(benchmark::State& state) {
    Recording recording(state);
    benchmark::DoNotOptimize(gravityExport);
    CallRepeatedly(state, [] { gravityExport(world); });
}
BENCHMARK(WorldGetGravityRecorded);

// The own functions by their C++ names in namespace `exported`, as the compiler spells them.
void FindOwnFunctions() {
    vectorXOwn = reinterpret_cast<float (*)()>(
        bench_recording::OwnFunction(reinterpret_cast<void*>(vectorXExport), "_ZN8exported10odeVectorXEv", ownMissing));
    gravityOwn = reinterpret_cast<void (*)(OdeHandle)>(bench_recording::OwnFunction(
        reinterpret_cast<void*>(gravityExport), "_ZN8exported18odeWorldGetGravityEm", ownMissing));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (recording::IsRecording()) {
        std::fprintf(stderr, "QUILLON_RECORD is set: the benchmark measures recording off and on by itself\n");
        return 1;
    }
    FindOwnFunctions();
    world = odeWorldCreate();
    odeWorldSetGravity(world, 0, -9.81f, 0);
    bench_support::RatioReporter reporter({{"VectorXExport", "VectorXOwn"},
                                           {"VectorXRecorded", "VectorXOwn"},
                                           {"WorldGetGravityExport", "WorldGetGravityOwn"},
                                           {"WorldGetGravityRecorded", "WorldGetGravityOwn"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    odeWorldDestroy(world);
    return 0;
}
