// The cost of the ODE wrapper's handle check as a host pays it: a trivial export against the same ODE
// call behind the same door without the check, and against ODE called directly.
#include <benchmark/benchmark.h>
#include <ode/ode.h>

#include <string>

#include "bench/support/ratio_reporter.h"
#include "odewrap/odewrap.h"
#include "platform/export_door.h"

namespace {

OdeHandle body = 0;
dBodyID directBody = nullptr;

platform::ExportDoor uncheckedDoor([](const char*, const std::string&) {});

// The export as it would be without the handle check: the door around the body's own address.
void UncheckedBodySetPosition(dBodyID target, float x, float y, float z) {
    uncheckedDoor.Guarded("odeBodySetPosition", [=] { dBodySetPosition(target, x, y, z); });
}

// Called through pointers the optimiser cannot see through, as a host calls the bound exports.
void (*checked)(OdeHandle, float, float, float) = odeBodySetPosition;
void (*unchecked)(dBodyID, float, float, float) = UncheckedBodySetPosition;

void BodySetPositionExport(benchmark::State& state) {
    benchmark::DoNotOptimize(checked);
    float x = 0;
    for (auto _ : state) checked(body, x += 1.0f, 2.0f, 3.0f);
}
BENCHMARK(BodySetPositionExport);

void BodySetPositionUnchecked(benchmark::State& state) {
    benchmark::DoNotOptimize(unchecked);
    float x = 0;
    for (auto _ : state) unchecked(directBody, x += 1.0f, 2.0f, 3.0f);
}
BENCHMARK(BodySetPositionUnchecked);

void BodySetPositionDirect(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(directBody);
        dBodySetPosition(directBody, x += 1.0f, 2.0f, 3.0f);
    }
}
BENCHMARK(BodySetPositionDirect);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The wrapper starts ODE with its first object; the direct body lives in a world of its own.
    const OdeHandle world = odeWorldCreate();
    body = odeBodyCreate(world);
    dWorldID directWorld = dWorldCreate();
    directBody = dBodyCreate(directWorld);
    bench_support::RatioReporter reporter({{"BodySetPositionExport", "BodySetPositionUnchecked"},
                                           {"BodySetPositionExport", "BodySetPositionDirect"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    dWorldDestroy(directWorld);
    odeWorldDestroy(world);
    return 0;
}
