#pragma once

#include <QColor>

class QPalette;

// Contrast as the accessibility guidelines measure it: 1 (none) to 21
// (black on white); body text wants at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// Red, as close to pure red as reads at `minimum` contrast on `background`:
// darker on a light background, lighter on a dark one.
QColor ReadableRed(const QColor& background, double minimum = 4.5);

// A placeholder's grey: half way from the field's text to its background,
// or nearer the text where that is needed for `minimum` contrast.
QColor ReadablePlaceholder(const QPalette& palette, double minimum = 4.5);

// Whether a palette is a dark one: light text on a dark window.
bool IsDark(const QPalette& palette);
