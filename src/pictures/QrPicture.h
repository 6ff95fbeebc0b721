#pragma once

#include <QImage>
#include <string>
#include <vector>

// `text` as a standard QR code, black on white with the quiet zone of four
// modules the standard asks for, each module `modulePixels` square: a code
// of about a hundred characters (37 modules a side) at 8 pixels a module is
// 360 pixels wide, which a laptop's camera reads across a desk.
QImage QrCodeImage(const std::string& text, int modulePixels);

// The text of every QR code in a picture (a photo, a screenshot), in the
// order found; none when it holds none that can be read.
std::vector<std::string> QrCodesIn(const QImage& image);
