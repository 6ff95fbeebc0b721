#include "QrPicture.h"

// Result::text() in UTF-8, as the newer zxing-cpp has it.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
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

std::vector<std::string> QrCodesIn(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    // A photo across a desk is small and tilted: look harder than for a
    // screenshot, only for QR codes.
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    std::vector<std::string> texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid()) {
            texts.push_back(result.text());
        }
    }
    return texts;
}
