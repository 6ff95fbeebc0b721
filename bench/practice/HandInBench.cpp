#include "practice/ClassRecord.h"
#include "practice/GroupsThatCheck.h"
#include "practice/HandIn.h"

#include <benchmark/benchmark.h>

namespace {

// Ten exercises of the four-digit table worked to the end, each with its
// steps needed first counted one too many: the code a pupil hands in.
HandIn TenExercisesWithTenMistakes(int pupil = 17, int variant = 0) {
    PracticeSet set({10, 4}, 10, 7, {0, 0, variant});
    for (int e = 0; e < 10; ++e) {
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded() + 1));
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return HandInOf(set, pupil);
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

// A class of thirty handing in at once: every code read and checked, then
// the report made (the set worked again from its seed, every example said).
void BM_ClassReportOfThirty(benchmark::State& state) {
    std::string codes;
    for (int pupil = 1; pupil <= 30; ++pupil) {
        codes += HandInCode(TenExercisesWithTenMistakes(pupil)) + "\n";
    }
    for (auto _ : state) {
        ClassRecord record;
        record.Add(codes);
        const ClassReport report = ReportOf(record);
        benchmark::DoNotOptimize(PupilTable(report));
        benchmark::DoNotOptimize(KindTable(report));
    }
}
BENCHMARK(BM_ClassReportOfThirty)->Unit(benchmark::kMicrosecond);

// The same on thirty variants of the sheet, one a pupil: thirty sets worked
// again from the seed, each pupil's mistakes said from its own.
void BM_ClassReportOfThirtyVariants(benchmark::State& state) {
    std::string codes;
    for (int pupil = 1; pupil <= 30; ++pupil) {
        codes += HandInCode(TenExercisesWithTenMistakes(pupil, pupil)) + "\n";
    }
    for (auto _ : state) {
        ClassRecord record;
        record.Add(codes);
        const ClassReport report = ReportOf(record);
        benchmark::DoNotOptimize(PupilTable(report));
        benchmark::DoNotOptimize(KindTable(report));
        benchmark::DoNotOptimize(VariantTable(report));
    }
}
BENCHMARK(BM_ClassReportOfThirtyVariants)->Unit(benchmark::kMicrosecond);

// A megabyte on one line: refused within a second (it took the square of
// its length, 16 s, when the base conversion was schoolbook).
void BM_ReadAMegabyteLine(benchmark::State& state) {
    const std::string line = GroupsThatCheck(MostPasteBytes / (HandInGroup + 1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadHandInCode(line));
    }
}
BENCHMARK(BM_ReadAMegabyteLine)->Unit(benchmark::kMillisecond);

// The most codes a class view takes at once, each read, checked against
// its sheet and added, then the report, its tables and the CSV: within a
// second. Each round of pupils hands in a step further than the last.
void BM_AddTheMostCodesAtOnce(benchmark::State& state) {
    std::string codes;
    PracticeSet set({10, 4}, 10, 7);
    for (int c = 0; c < MostPasteCodes; ++c) {
        if (c % MostPupil == 0) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
            if (set.Current().Ended()) {
                set.Done();
                set.Steps(std::to_string(set.Current().StepsNeeded()));
            }
        }
        codes += HandInCode(HandInOf(set, 1 + c % MostPupil)) + "\n";
    }
    for (auto _ : state) {
        ClassRecord record;
        record.Add(codes);
        const ClassReport report = ReportOf(record);
        benchmark::DoNotOptimize(PupilTable(report));
        benchmark::DoNotOptimize(KindTable(report));
        benchmark::DoNotOptimize(ClassCsv(report, {}));
    }
}
BENCHMARK(BM_AddTheMostCodesAtOnce)->Unit(benchmark::kMillisecond);

} // namespace
