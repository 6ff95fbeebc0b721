#pragma once

#include <QImage>
#include <string>

// `text` as a standard QR code, black on white with the quiet zone of four
// modules the standard asks for, each module `modulePixels` square: a code
// of a hundred characters at 6 pixels a module is about 250 pixels wide,
// which a laptop's camera reads across a desk.
QImage QrCodeImage(const std::string& text, int modulePixels);
