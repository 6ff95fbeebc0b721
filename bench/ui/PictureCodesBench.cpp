#include "ui/classview/PictureCodes.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The test's photo of sixty screens (a megapixel, three pixels a module).
const QString Sixty = QStringLiteral(NUMORA_FIXTURES "/class-of-sixty.png");

// A phone's 12-megapixel photo: the sixty screens across it, or nothing.
QString PhoneSized(const QTemporaryDir& folder, bool withCodes) {
    QImage photo(4032, 3024, QImage::Format_RGB32);
    photo.fill(QColor(150, 150, 150));
    if (withCodes) {
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(16, 300, 4000, 2417), QImage(Sixty));
    }
    const QString path = folder.filePath(withCodes ? "sixty.jpg" : "blank.jpg");
    photo.save(path, "JPG", 90);
    return path;
}

void Read(benchmark::State& state, const QString& path) {
    const bool blank = path.contains("blank");
    for (auto _ : state) {
        const PictureCodes read = ReadPictureCodes(path);
        const bool whole = blank ? read.Codes.empty()
                                 : read.Codes.size() == 60 &&
                                       read.Sentence.ends_with("60 QR codes found, 60 read.");
        if (!whole) {
            state.SkipWithError(read.Sentence.c_str());
        }
    }
}

void BM_ReadSixtyCodes(benchmark::State& state) {
    Read(state, Sixty);
}
BENCHMARK(BM_ReadSixtyCodes)->Unit(benchmark::kMillisecond);

void BM_ReadSixtyCodesInAPhonesPhoto(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, true));
}
BENCHMARK(BM_ReadSixtyCodesInAPhonesPhoto)->Unit(benchmark::kMillisecond);

// The longest read: nothing found, so every size of tile is tried.
void BM_ReadAPhonesPhotoOfNoCode(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, false));
}
BENCHMARK(BM_ReadAPhonesPhotoOfNoCode)->Unit(benchmark::kMillisecond);

} // namespace
