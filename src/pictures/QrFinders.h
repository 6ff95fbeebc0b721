#pragma once

#include <QImage>
#include <QPointF>
#include <array>
#include <vector>

// Where a picture holds QR codes, by their three finder patterns (the
// squares in three corners, dark, light and dark again in widths 1:1:3:1:1
// across any line through their centre), read or not: for a reader that
// says nothing of a code it found and could not read. Each is the code's
// four corners, round it, in the picture's pixels. `grey` is
// Format_Grayscale8.
std::vector<std::array<QPointF, 4>> QrCodesSeenIn(const QImage& grey);
