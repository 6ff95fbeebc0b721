#include "practice/StepCheck.h"

#include <benchmark/benchmark.h>

namespace {

// A pupil's step checked: a right one (every field read through) and one
// with a borrow missed in the difference, in four digits and in base 16
// with six.
void BM_CheckStep(benchmark::State& state) {
    const bool hexadecimal = state.range(0) == 1;
    const Routine routine = hexadecimal ? Routine{16, 6} : Routine{10, 4};
    const std::string number = hexadecimal ? "3B5A0F" : "3524";
    const RightStep right = StepFrom(routine, number);
    std::string difference = right.Difference;
    if (state.range(1) == 1) {
        difference[difference.size() - 2] = difference[difference.size() - 2] == '9' ? '8' : '9';
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CheckStep(routine, number, right.LargestFirst, right.SmallestFirst, difference));
    }
    state.SetLabel(RoutineName(routine) + (state.range(1) == 1 ? ", a mistake" : ", right"));
}
BENCHMARK(BM_CheckStep)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});

} // namespace
