#include "routine/SliceSurvey.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sys/resource.h>

namespace {

// One core's rate on the slices a cluster's ranks count: gap vectors per
// second, for base 10 past one machine's survey, from which README's
// estimates of time and core-hours follow. Each counter starts with its
// cycles only and learns the image as it goes, as a rank does; the first
// slices it counts are the slowest, so the rate is taken over the first
// three slices of the middle of the survey, a fresh counter each time.
void BM_SliceRate(benchmark::State& state) {
    const Routine routine{10, static_cast<int>(state.range(0))};
    static std::map<int, std::vector<Cycle>> cycles; // minutes at 100 digits: once
    if (!cycles.contains(routine.Digits)) {
        cycles[routine.Digits] = FindCycles(routine);
    }
    std::uint64_t counted = 0;
    for (auto _ : state) {
        SliceSurvey survey(routine, cycles[routine.Digits]);
        const std::uint64_t middle = survey.Layout().slices / 2;
        for (std::uint64_t slice = middle; slice < middle + 3; ++slice) {
            benchmark::DoNotOptimize(survey.Count(slice));
        }
        counted += survey.Layout().First(middle + 3) - survey.Layout().First(middle);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(counted));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel(RoutineName(routine) + ", " +
                   std::to_string(GapVectorCount(10, routine.Digits)) + " gap vectors");
}
BENCHMARK(BM_SliceRate)
    ->Arg(40)
    ->Arg(50)
    ->Arg(60)
    ->Arg(70)
    ->Arg(80)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
