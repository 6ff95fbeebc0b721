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

std::vector<QrSymbol> QrSymbolsIn(const QImage& grey, const QRect& area) {
    const ZXing::ImageView view(grey.constScanLine(area.y()) + area.x(), area.width(),
                                area.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    // A photo across a desk is small and tilted: look harder than for a
    // screenshot, only for QR codes, and say the codes seen but not read.
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryDownscale(true);
    hints.setReturnErrors(true);
    hints.setMaxNumberOfSymbols(255);
    std::vector<QrSymbol> symbols;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        const ZXing::Position& position = result.position();
        symbols.push_back({result.isValid() ? result.text() : std::string(),
                           result.isValid(),
                           {QPointF(position.topLeft().x, position.topLeft().y),
                            QPointF(position.topRight().x, position.topRight().y),
                            QPointF(position.bottomRight().x, position.bottomRight().y),
                            QPointF(position.bottomLeft().x, position.bottomLeft().y)}});
    }
    return symbols;
}
