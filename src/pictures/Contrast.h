#pragma once

#include <QColor>

class QPalette;

// Contrast as the accessibility guidelines measure it: 1 (none) to 21
// (black on white); body text wants at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// Red, as close to pure red as reads at `minimum` contrast on `background`:
// darker on a light background, lighter on a dark one.
QColor ReadableRed(const QColor& background, double minimum = 4.5);

// Whether a palette is a dark one: light text on a dark window.
bool IsDark(const QPalette& palette);
