#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <array>
#include <string>
#include <vector>

// `text` as a standard QR code, black on white with the quiet zone of four
// modules the standard asks for, each module `modulePixels` square: a code
// of about a hundred characters (37 modules a side) at 8 pixels a module is
// 360 pixels wide, which a laptop's camera reads across a desk.
QImage QrCodeImage(const std::string& text, int modulePixels);

// A QR code found in a picture: its text when it was read, and where it is.
struct QrSymbol {
    std::string Text;
    bool Read = false;
    std::array<QPointF, 4> Corners; // round the code, in the area's pixels
};

// Every QR code found in `area` of a picture (a photo, a screenshot), read
// or only seen, in the order found. `grey` is Format_Grayscale8.
std::vector<QrSymbol> QrSymbolsIn(const QImage& grey, const QRect& area);
