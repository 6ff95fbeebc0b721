#include "PictureCodes.h"

#include "pictures/QrFinders.h"
#include "pictures/QrPicture.h"
#include "practice/ClassPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

PictureSymbol Symbol(const QrSymbol& found) {
    PictureSymbol symbol{found.Text, found.Read, {}};
    for (std::size_t i = 0; i < found.Corners.size(); ++i) {
        symbol.Corners[i] = {found.Corners[i].x(), found.Corners[i].y()};
    }
    return symbol;
}

// Debian's zxing-cpp says nothing of a code it found and could not read,
// as the page's does: the codes seen by their finder patterns stand in for
// those, counted where no code is read.
std::vector<std::string> Read(const QImage& image, PictureReading& reading) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    bool whole = true;
    while (const std::optional<PictureArea> area = reading.Next()) {
        for (const QrSymbol& found :
             QrSymbolsIn(grey, QRect(area->X, area->Y, area->Width, area->Height))) {
            reading.Take(Symbol(found));
        }
        if (whole) {
            for (const std::array<QPointF, 4>& corners : QrCodesSeenIn(grey)) {
                reading.Take(Symbol({std::string(), false, corners}));
            }
            whole = false;
        }
    }
    return reading.Codes();
}

} // namespace

PictureCodes ReadPictureCodes(const QString& path) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QCoreApplication::translate("ClassWindow", "Cannot open %1: %2")
                    .arg(QString::fromStdString(name), file.errorString())
                    .toStdString()};
    }
    QByteArray bytes;
    if (file.size() <= MaxPictureBytes) {
        bytes = file.readAll();
    }
    PictureCheck check = CheckPicture(static_cast<std::uint64_t>(file.size()),
                                      {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // a phone's photo, upright
    // The largest picture let through, at 16 bits a channel, in megabytes.
    reader.setAllocationLimit(static_cast<int>(MaxPicturePixels * 8 / (1024 * 1024)) + 1);
    if (check.Problem == PictureProblem::None && check.Kind == PictureKind::Other) {
        // Another kind's size, from its header too, before it is decoded.
        check.Width = reader.size().width();
        check.Height = reader.size().height();
        check.Problem = reader.size().isValid() ? SizeProblem(check.Width, check.Height)
                        : reader.canRead()      ? PictureProblem::None
                                                : PictureProblem::NotAPicture;
    }
    if (check.Problem != PictureProblem::None) {
        return {{}, ProblemSentence(name, check)};
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        check.Problem = UndecodedProblem(check.Kind);
        return {{}, ProblemSentence(name, check)};
    }
    PictureReading reading(image.width(), image.height());
    std::vector<std::string> codes = Read(image, reading);
    return {std::move(codes), ReadingSentence(name, reading)};
}
