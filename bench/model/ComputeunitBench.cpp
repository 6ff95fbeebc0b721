#include "model/Computeunit.h"
#include "model/Worksheet.h"

#include <benchmark/benchmark.h>

namespace {

// One full rebuild as the window does it: set the mode, generate, compute.
void BM_ComputeTable(benchmark::State& state, const TMode& mode) {
    TPopulation population;
    for (auto _ : state) {
        ComputeMode(population, mode);
        benchmark::DoNotOptimize(population.Origins.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_ComputeTable, FourDigits, FourDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputeTable, ThreeDigits, ThreeDigits)->Unit(benchmark::kMicrosecond);

// A sheet of forty made to measure: the four-digit table, starting values
// that need 5 to 7 steps, variant 12.
void BM_MeasuredWorksheetOfForty(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeWorksheet(FourDigits, 40, ++seed, true, {5, 7, 12}));
    }
}
BENCHMARK(BM_MeasuredWorksheetOfForty)->Unit(benchmark::kMillisecond);

} // namespace
