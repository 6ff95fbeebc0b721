/*
 * Builds a font from families tried in order, sized in pixels so DPI does not rescale it.
 */
#include "ClassicFont.h"

QFont ClassicFont(const QString& family, int pixels, bool bold) {
    QFont font;
    font.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
