#include "export/WorkbookWriter.h"
#include "model/Computeunit.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Columns = 11;

// The four-digit table's texts, as the grid holds them.
std::vector<std::string> FourDigitTexts() {
    TPopulation population;
    population.SetMode(FourDigits);
    population.SetStartCount(population.StartCount);
    population.GenerateStartValues(population.DigitCount);
    population.ComputeAll();
    std::vector<std::string> texts = {"Order", "Start Value"};
    for (int k = 1; k <= MaxCycles; ++k)
        texts.push_back("Cycle " + std::to_string(k));
    texts.push_back("Cycles Needed");
    for (std::size_t i = 0; i < population.Origins.size(); ++i) {
        const TOrigin& origin = population.Origins[i];
        texts.push_back(std::to_string(i + 1));
        texts.push_back(std::to_string(origin.StartValue));
        for (std::int32_t cycle : origin.Cycles)
            texts.push_back(std::to_string(cycle));
        texts.push_back(std::to_string(origin.CyclesNeeded));
    }
    return texts;
}

void BM_SaveFourDigitWorkbook(benchmark::State& state) {
    const std::vector<std::string> texts = FourDigitTexts();
    const int rows = static_cast<int>(texts.size()) / Columns;
    const std::string path = "/tmp/numora-bench-" + std::to_string(getpid()) + ".xlsx";
    for (auto _ : state) {
        SaveWorkbook(path, Columns, rows, [&](int column, int row, std::string& text) {
            text = texts[static_cast<std::size_t>(row * Columns + column)];
        });
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveFourDigitWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
