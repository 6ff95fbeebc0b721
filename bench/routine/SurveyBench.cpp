#include "routine/EveryNumber.h"
#include "routine/Survey.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Survey(benchmark::State& state) {
    const Routine routine{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SurveyRoutine(routine));
    }
    state.SetLabel(RoutineName(routine));
}
BENCHMARK(BM_Survey)
    ->Args({10, 8})
    ->Args({10, 12})
    ->Args({36, 4})
    ->Args({10, 20})
    ->Args({16, 12})
    ->Args({36, 6})
    ->Unit(benchmark::kMillisecond);

// The same answer the way published explorations get it: every one of the
// 10^8 numbers visited. Beside BM_Survey/10/8 it gives the factor.
void BM_VisitEveryNumber(benchmark::State& state) {
    const Routine routine{10, 8};
    for (auto _ : state) {
        benchmark::DoNotOptimize(VisitEveryNumber(routine));
    }
    state.SetLabel(RoutineName(routine));
}
BENCHMARK(BM_VisitEveryNumber)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace
