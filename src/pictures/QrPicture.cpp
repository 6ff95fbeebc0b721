#include "QrPicture.h"

#include <qrcodegen.hpp>

QImage QrCodeImage(const std::string& text, int modulePixels) {
    // Medium error correction: a smudge or a glare costs nothing, and the
    // code stays small enough for a phone's or a laptop's camera.
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    constexpr int quiet = 4;
    const int modules = code.getSize() + 2 * quiet;
    QImage image(modules * modulePixels, modules * modulePixels, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (!code.getModule(x, y)) {
                continue;
            }
            for (int dy = 0; dy < modulePixels; ++dy) {
                uchar* line = image.scanLine((y + quiet) * modulePixels + dy);
                std::fill_n(line + (x + quiet) * modulePixels, modulePixels, uchar{0});
            }
        }
    }
    return image;
}
