#include "practice/LargestClass.h"
#include "ui/classview/ClassWindow.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The largest class file opened in the Class window: read, every code
// added, the report's tables filled. Within a second, as a teacher waits.
void BM_OpenLargestClassFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("class.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(LargestClassFile()));
    file.close();
    ClassWindow window;
    window.show();
    for (auto _ : state) {
        window.OpenClass(path);
        benchmark::DoNotOptimize(window.Report->rowCount());
    }
}
BENCHMARK(BM_OpenLargestClassFile)->Unit(benchmark::kMillisecond);

} // namespace
