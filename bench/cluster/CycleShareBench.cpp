#include "routine/Cycles.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

// One core's rate on the shares numora-mpi hands out for --cycles: sums
// of gaps walked a second (CycleWork's unit), for base 10 far past one
// machine, from which docs/performance's estimates follow. Each share is
// walked with no marks, so a sample of shares spread evenly over the
// whole gives the rate of the whole; the peak memory is a rank's.
void BM_CycleShareRate(benchmark::State& state) {
    const Routine routine{10, static_cast<int>(state.range(0))};
    const std::uint64_t shares = CycleShareCount(routine);
    const std::uint64_t stride = std::max<std::uint64_t>(1, shares / 400) | 1;
    std::uint64_t walked = 0;
    std::size_t cycles = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (std::uint64_t share = 0; share < shares; share += stride) {
            const ShareCycles found = CyclesOfShare(routine, share, false);
            walked += found.Work;
            cycles += found.Census.Cycles;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(walked));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["sample_cycles"] = static_cast<double>(cycles);
    // The whole walk's core-hours at the sample's rate.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    state.counters["core_hours"] = took.count() * static_cast<double>(CycleWork(routine)) /
                                   static_cast<double>(walked) / 3600.0;
    state.SetLabel(RoutineName(routine) + ", " + std::to_string(CycleWork(routine)) + " sums");
}
BENCHMARK(BM_CycleShareRate)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Arg(500)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
