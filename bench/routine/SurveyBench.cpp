#include "routine/Cycles.h"
#include "routine/EveryNumber.h"
#include "routine/Path.h"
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

// Counts past 128 bits: base 6 with 60 digits in the narrowest wide pass
// (3 limbs), base 4 with 400 digits in 16 limbs. The largest surveys are
// timed as whole processes by bench/routine/measure-large.sh.
BENCHMARK(BM_Survey)->Args({6, 60})->Args({4, 400})->Unit(benchmark::kMillisecond);

// Every cycle without the counts: beside BM_Survey/10/20 above, and as far
// as a benchmark's repetitions allow (the longest are timed as whole
// processes by measure-large.sh).
void BM_Cycles(benchmark::State& state) {
    const Routine routine{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindCycles(routine));
    }
    state.SetLabel(RoutineName(routine));
}
BENCHMARK(BM_Cycles)
    ->Args({10, 20})
    ->Args({10, 40})
    ->Args({10, 60})
    ->Args({12, 40})
    ->Args({36, 12})
    ->Unit(benchmark::kMillisecond);

// One number's path, beyond any survey: a thousand decimal digits.
void BM_FollowPath(benchmark::State& state) {
    std::string value;
    for (int i = 0; i < 1000; ++i) {
        value += static_cast<char>('0' + (i * 7 + i / 13) % 10);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FollowPath({10, 1000}, value));
    }
}
BENCHMARK(BM_FollowPath)->Unit(benchmark::kMillisecond);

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
