#include "ui/classview/PictureCodes.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

// The test's photo of sixty screens (a megapixel, three pixels a module).
const QString Sixty = QStringLiteral(NUMORA_FIXTURES "/class-of-sixty.png");

// A phone's 12-megapixel photo: the sixty screens across it (-60: at an
// angle), one pupil's screen, or nothing.
QString PhoneSized(const QTemporaryDir& folder, int codes) {
    QImage photo(4032, 3024, QImage::Format_RGB32);
    photo.fill(QColor(150, 150, 150));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (codes == 60) {
        painter.drawImage(QRect(16, 300, 4000, 2417), QImage(Sixty));
    } else if (codes == -60) { // at an angle: the far side smaller, the screens taller
        const QImage sixty(Sixty);
        const double w = sixty.width();
        const double h = sixty.height();
        QTransform angle;
        QTransform::quadToQuad(
            QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)}),
            QPolygonF(
                {QPointF(600, 300), QPointF(3400, 360), QPointF(3750, 2600), QPointF(250, 2570)}),
            angle);
        painter.setTransform(angle);
        painter.drawImage(0, 0, sixty);
    } else if (codes == 1) {
        painter.drawImage(QRect(1400, 900, 1200, 1200), QImage(Sixty).copy(14, 14, 120, 120));
    }
    painter.end();
    const QString path = folder.filePath(QStringLiteral("%1.jpg").arg(codes));
    photo.save(path, "JPG", 90);
    return path;
}

void Read(benchmark::State& state, const QString& path, std::size_t codes) {
    for (auto _ : state) {
        const PictureCodes read = ReadPictureCodes(path);
        const bool whole = read.Codes.size() == codes &&
                           (codes < 2 || read.Sentence.ends_with("60 QR codes found, 60 read."));
        if (!whole) {
            state.SkipWithError(read.Sentence.c_str());
        }
    }
}

void BM_ReadSixtyCodes(benchmark::State& state) {
    Read(state, Sixty, 60);
}
BENCHMARK(BM_ReadSixtyCodes)->Unit(benchmark::kMillisecond);

void BM_ReadSixtyCodesInAPhonesPhoto(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, 60), 60);
}
BENCHMARK(BM_ReadSixtyCodesInAPhonesPhoto)->Unit(benchmark::kMillisecond);

void BM_ReadSixtyCodesInAPhotoAtAnAngle(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, -60), 60);
}
BENCHMARK(BM_ReadSixtyCodesInAPhotoAtAnAngle)->Unit(benchmark::kMillisecond);

// The common case: one pupil's screen.
void BM_ReadOneCodeInAPhonesPhoto(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, 1), 1);
}
BENCHMARK(BM_ReadOneCodeInAPhonesPhoto)->Unit(benchmark::kMillisecond);

// The longest read: nothing found, so every size of tile is tried.
void BM_ReadAPhonesPhotoOfNoCode(benchmark::State& state) {
    QTemporaryDir folder;
    Read(state, PhoneSized(folder, 0), 0);
}
BENCHMARK(BM_ReadAPhonesPhotoOfNoCode)->Unit(benchmark::kMillisecond);

} // namespace
