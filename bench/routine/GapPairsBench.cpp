#include "routine/GapPairs.h"
#include "routine/GapTheory.h"

#include <benchmark/benchmark.h>

namespace {

// One core's rate on the pair walk, in states a second: the figure the
// atlas of bases 2 to 10,000 is estimated from (docs/performance.md).
void BM_GapPairWalk(benchmark::State& state) {
    const int base = static_cast<int>(state.range(0));
    const int digits = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkGapPairs(base, digits));
    }
    state.counters["states/s"] = benchmark::Counter(static_cast<double>(GapPairCount(base, digits)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GapPairWalk)
    ->Args({1001, 4})
    ->Args({1000, 4})
    ->Args({5001, 4})
    ->Args({5000, 4})
    ->Args({10'000, 4})
    ->Args({9999, 4})
    ->Args({100'000, 3})
    ->Unit(benchmark::kMillisecond);

// The same with the labels the atlas's --theory and --claims add.
void BM_TheoryRow(benchmark::State& state) {
    const int base = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkTheoryRow(base, 4));
    }
    state.counters["states/s"] = benchmark::Counter(static_cast<double>(GapPairCount(base, 4)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TheoryRow)
    ->Arg(5001)
    ->Arg(5000)
    ->Arg(9999)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
