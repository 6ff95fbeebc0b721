#include "model/Computeunit.h"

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

} // namespace
