#pragma once

#include <QImage>
#include <string>

// `text` as a standard QR code, black on white with the quiet zone of four
// modules the standard asks for, each module `modulePixels` square: a code
// of about a hundred characters (37 modules a side) at 8 pixels a module is
// 360 pixels wide, which a laptop's camera reads across a desk.
QImage QrCodeImage(const std::string& text, int modulePixels);
