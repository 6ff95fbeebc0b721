#include "practice/ClassFile.h"

#include <benchmark/benchmark.h>

namespace {

// The largest class a file may hold: every pupil number, each handing in
// after 0 to 10 exercises worked, all of one set.
std::string LargestClassFile() {
    ClassFile file{"Every pupil, every lesson", {}};
    PracticeSet set({10, 4}, 10, 7);
    while (file.Codes.size() < MostClassCodes) {
        for (int pupil = FewestPupil; pupil <= MostPupil && file.Codes.size() < MostClassCodes;
             ++pupil) {
            file.Codes.push_back(HandInCode(HandInOf(set, pupil)));
        }
        while (!set.Current().Ended()) {
            const RightStep step = StepFrom(set.Of(), set.Current().Number());
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
        set.Done();
        set.Steps(std::to_string(set.Current().StepsNeeded()));
    }
    return ClassFileText(file);
}

// A class file opened as both faces open it: read, every code added, the
// report made. Within a second, as a teacher waits for a file to open.
void BM_OpenLargestClassFile(benchmark::State& state) {
    const std::string text = LargestClassFile();
    for (auto _ : state) {
        const KeptClass kept = ClassOfFile(ReadClassFile(text, "class.json").Class);
        const ClassReport report = ReportOf(kept.Record);
        benchmark::DoNotOptimize(PupilTable(report));
    }
    state.counters["codes"] = static_cast<double>(MostClassCodes);
}
BENCHMARK(BM_OpenLargestClassFile)->Unit(benchmark::kMillisecond);

// Saved after every Add once the class has a file.
void BM_WriteLargestClassFile(benchmark::State& state) {
    const KeptClass kept = ClassOfFile(ReadClassFile(LargestClassFile(), "class.json").Class);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClassFileText(FileOfClass(kept.Name, kept.Record, kept.Unread)));
    }
}
BENCHMARK(BM_WriteLargestClassFile)->Unit(benchmark::kMillisecond);

} // namespace
