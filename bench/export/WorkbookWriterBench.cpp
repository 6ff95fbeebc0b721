#include "export/TableWorkbook.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The four-digit table as Save writes it, from the window or the command line.
void BM_SaveFourDigitWorkbook(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    const std::string path = "/tmp/numora-bench-" + std::to_string(getpid()) + ".xlsx";
    for (auto _ : state) {
        SaveTableWorkbook(population, path);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveFourDigitWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
