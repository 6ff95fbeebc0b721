#include "ui/table/MainUnit.h"
#include "ui/table/StringGrid.h"

#include <QApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Everything start-up does before the window is first shown.
void BM_ConstructMainForm(benchmark::State& state) {
    for (auto _ : state) {
        auto* form = new TMainForm;
        benchmark::DoNotOptimize(form);
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructMainForm)->Unit(benchmark::kMillisecond);

// Choosing "4 Digits" while the three-digit table is shown: model, grid and
// information line rebuilt.
void BM_SwitchToFourDigits(benchmark::State& state) {
    TMainForm form;
    form.show();
    for (auto _ : state) {
        state.PauseTiming();
        form.D3RadioButton->click();
        state.ResumeTiming();
        form.D4RadioButton->click();
    }
}
BENCHMARK(BM_SwitchToFourDigits)->Unit(benchmark::kMillisecond);

// The tooltip of a cycle cell: the subtraction behind it, made when asked.
void BM_CycleCellTooltip(benchmark::State& state) {
    TMainForm form;
    const QModelIndex cell = form.DataSG->model()->index(4999, 4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cell.data(Qt::ToolTipRole));
    }
}
BENCHMARK(BM_CycleCellTooltip)->Unit(benchmark::kMicrosecond);

} // namespace
