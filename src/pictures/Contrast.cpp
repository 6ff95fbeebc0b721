/*
 * Measures the contrast of two colours and searches for text colours that read on a background.
 * Linear and Luminance feed ContrastRatio, which ReadableRed and ReadablePlaceholder ask about one
 * candidate after another until one passes.
 */
#include "Contrast.h"

#include <QPalette>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

} // namespace

// Larger over smaller makes the order of the arguments irrelevant, and 0.05 keeps the divisor
// above zero: white on black is 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableRed(const QColor& background, double minimum) {
    QColor red(Qt::red);
    // On white, pure red reaches only 1.05 / 0.2626, about 4.0, so the default minimum needs a
    // darker one.
    if (ContrastRatio(red, background) >= minimum) {
        return red;
    }
    // Near 0.18 black and white contrast equally with the background, so each side walks towards
    // the end with more room.
    const bool darkBackground = Luminance(background) < 0.18;
    // Walk the lightness of pure red (hue 0, full saturation) away from the
    // background until the text reads.
    for (int lightness = 128; lightness >= 0 && lightness <= 255;
         lightness += darkBackground ? 2 : -2) {
        red = QColor::fromHsl(0, 255, lightness);
        if (ContrastRatio(red, background) >= minimum) {
            break;
        }
    }
    return red;
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor ReadablePlaceholder(const QPalette& palette, double minimum) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // From half way towards the text, a tenth at a time.
    QColor grey = text;
    // At share 0 the grey is the text colour itself, returned even if that misses the minimum.
    for (int share = 5; share >= 0; --share) {
        const double t = share / 10.0;
        grey = QColor::fromRgbF(
            static_cast<float>(text.redF() + (base.redF() - text.redF()) * t),
            static_cast<float>(text.greenF() + (base.greenF() - text.greenF()) * t),
            static_cast<float>(text.blueF() + (base.blueF() - text.blueF()) * t));
        if (ContrastRatio(grey, base) >= minimum) {
            break;
        }
    }
    return grey;
}
