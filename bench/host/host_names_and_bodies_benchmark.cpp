// Growth of the host's two process-wide look-ups: unique names and the body map, at 10k and 100k items.
//
// Both must grow linearly: no structure here may make the time per item grow with the count the way a
// list or a degenerate tree would (tenfold from 10,000 to 100,000). Bodies arrive with increasing handles, as the
// engine's allocator hands them out, which is the order that made a plain search tree degenerate into a list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <unordered_set>

#include "bench/support/run_with_ratios.h"
#include "host/binding/host_globals.h"
#include "host/scene/unique_name.h"
#include "host/wrappers/body_map.h"

namespace {

void UniqueNames(benchmark::State& state) {
    const auto count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        binding::Globals().usedNames.clear();
        state.ResumeTiming();
        for (std::int64_t i = 0; i < count; ++i) benchmark::DoNotOptimize(host::UniqueName("Node"));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The floor for any hash set of this size on this machine: random integer keys, nothing else. Once
// the set outgrows the caches every insert costs a few memory misses, so the time per item rises from
// 10k to 100k here too; unique names should stay a constant factor above this, not drift away.
void RandomIntegerSet(benchmark::State& state) {
    const auto count = state.range(0);
    std::mt19937 generator{1};
    std::uniform_int_distribution<int> number(1, 50'000'000);
    std::unordered_set<int> set;
    for (auto _ : state) {
        state.PauseTiming();
        set.clear();
        state.ResumeTiming();
        for (std::int64_t i = 0; i < count; ++i) set.insert(number(generator));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BodyMapIncreasingHandles(benchmark::State& state) {
    const auto count = state.range(0);
    // Bodies made one after another get the next slots: the handles of generation 1, kind "body" (8).
    constexpr EngineHandle kFirstBody = (EngineHandle{1} << 29) | (EngineHandle{8} << 24);
    constexpr EngineHandle kBodySize = 1;
    for (auto _ : state) {
        state.PauseTiming();
        binding::Globals().bodies.clear();
        state.ResumeTiming();
        for (std::int64_t i = 0; i < count; ++i) {
            EngineHandle handle = kFirstBody + static_cast<EngineHandle>(i) * kBodySize;
            // The map never reads through its values, so any address stands for a body here.
            host::InsertBody(handle, reinterpret_cast<host::Body*>(handle));
        }
        benchmark::DoNotOptimize(host::FindBody(kFirstBody + static_cast<EngineHandle>(count - 1) * kBodySize));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(UniqueNames)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomIntegerSet)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BodyMapIncreasingHandles)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Each look-up against the hash-set floor at the same count.
int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"UniqueNames/10000", "RandomIntegerSet/10000"},
                                         {"UniqueNames/100000", "RandomIntegerSet/100000"},
                                         {"BodyMapIncreasingHandles/10000", "RandomIntegerSet/10000"},
                                         {"BodyMapIncreasingHandles/100000", "RandomIntegerSet/100000"}});
}
