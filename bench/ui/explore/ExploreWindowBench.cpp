#include "model/Computeunit.h"
#include "ui/explore/ExploreWindow.h"

#include <benchmark/benchmark.h>

namespace {

// From the Explore button to the first frame: build, survey the four-digit
// routine, show and paint.
void BM_OpenFourDigitExplore(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (auto _ : state) {
        auto* window = new ExploreWindow(&population);
        window->show();
        window->repaint();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFourDigitExplore)->Unit(benchmark::kMillisecond);

// Back to a routine surveyed a moment ago, e.g. after a mode switch in the
// main window: from memory, drawn anew.
void BM_SwitchToASurveyedRoutine(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    ExploreWindow window(&population);
    window.show();
    window.showRoutine({10, 3});
    bool four = true;
    for (auto _ : state) {
        four = !four;
        window.showRoutine({10, four ? 4 : 3});
        window.repaint();
    }
}
BENCHMARK(BM_SwitchToASurveyedRoutine)->Unit(benchmark::kMillisecond);

// Six digits: a survey never made before and its 1000 x 1000 map painted.
void BM_SurveyAndPaintSixDigits(benchmark::State& state) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new ExploreWindow(&population);
        window->show();
        window->repaint();
        state.ResumeTiming();
        window->showRoutine({10, 6});
        window->repaint();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SurveyAndPaintSixDigits)->Unit(benchmark::kMillisecond);

} // namespace
