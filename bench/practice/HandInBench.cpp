#include "practice/HandIn.h"

#include <benchmark/benchmark.h>

namespace {

// Ten exercises of the four-digit table worked to the end, each with its
// steps needed first counted one too many: the code a pupil hands in.
HandIn TenExercisesWithTenMistakes() {
    PracticeSet set({10, 4}, 10, 7);
    for (int e = 0; e < 10; ++e) {
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded() + 1));
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return HandInOf(set, 17);
}

void BM_MakeHandInCode(benchmark::State& state) {
    const HandIn handIn = TenExercisesWithTenMistakes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HandInCode(handIn));
    }
}
BENCHMARK(BM_MakeHandInCode);

void BM_ReadHandInCode(benchmark::State& state) {
    const std::string code = HandInCode(TenExercisesWithTenMistakes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadHandInCode(code));
    }
}
BENCHMARK(BM_ReadHandInCode);

} // namespace
