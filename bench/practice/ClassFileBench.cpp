#include "practice/ClassFile.h"
#include "practice/LargestClass.h"

#include <benchmark/benchmark.h>

namespace {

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
