#include "map/MapWindow.h"
#include "model/Computeunit.h"

#include <benchmark/benchmark.h>

namespace {

// From the Map button to the first frame: build, show and paint.
void BM_OpenFourDigitMap(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (auto _ : state) {
        auto* window = new MapWindow(&population);
        window->show();
        window->repaint();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFourDigitMap)->Unit(benchmark::kMillisecond);

// After a mode switch in the main window: everything drawn anew.
void BM_RedrawAfterModeSwitch(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    MapWindow window(&population);
    window.show();
    bool four = true;
    for (auto _ : state) {
        state.PauseTiming();
        four = !four;
        ComputeMode(population, four ? FourDigits : ThreeDigits);
        state.ResumeTiming();
        window.refresh();
        window.repaint();
    }
}
BENCHMARK(BM_RedrawAfterModeSwitch)->Unit(benchmark::kMillisecond);

} // namespace
