// Renders the window icon into the hicolor theme's sizes at build time, so
// the installed icons and the window's are one drawing; with --web, the
// browser edition's icons and its Save glyph, light and dark.
//
//   render_icons OUTPUT_FOLDER ICON_NAME
//   render_icons --web OUTPUT_FOLDER

#include "pictures/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdio>
#include <functional>

namespace {

bool Render(int size, const std::function<void(QPainter&, const QRectF&)>& paint,
            const QString& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

int RenderWeb(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    bool done = true;
    for (int size : {32, 192, 512}) {
        done = done && Render(size, PaintDishAntenna,
                              QStringLiteral("%1/icon-%2.png").arg(folder).arg(size));
    }
    // The glyph's outline follows the palette: one for a light page, one for a dark.
    done = done && Render(32, PaintFloppyDisk, folder + QStringLiteral("/floppy-32.png"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(35, 38, 41));
    dark.setColor(QPalette::WindowText, QColor(232, 230, 227));
    QGuiApplication::setPalette(dark);
    done = done && Render(32, PaintFloppyDisk, folder + QStringLiteral("/floppy-dark-32.png"));
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--web")) {
        return RenderWeb(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ICON_NAME | --web OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintDishAntenna(painter, QRectF(0, 0, size, size));
        painter.end();
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder) || !image.save(sizeFolder + '/' + name + ".png")) {
            std::fprintf(stderr, "cannot write the %d px icon under %s\n", size, argv[1]);
            return 1;
        }
    }
    return 0;
}
