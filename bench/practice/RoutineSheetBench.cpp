#include "practice/RoutineSheet.h"

#include <benchmark/benchmark.h>

namespace {

// A sheet of forty made to measure in any routine Practice takes: the
// largest (base 16, six digits: 16.7 million numbers) and a small one,
// each with a step range and a variant, a new seed each time.
void BM_RoutineSheetOfForty(benchmark::State& state) {
    const Routine routine{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeRoutineWorksheet(routine, 40, ++seed, true, {2, 4, 12}));
    }
}
BENCHMARK(BM_RoutineSheetOfForty)
    ->Args({16, 6})
    ->Args({12, 5})
    ->Args({7, 4})
    ->Args({10, 6})
    ->Unit(benchmark::kMillisecond);

} // namespace
