#pragma once

#include <QColor>

// The Explore window's colours as Qt takes them; the rules behind them are
// the plain library's (routine/MapColours.h), which the page shares.
QColor StepColour(int steps, int mostSteps = 8);
QColor AttractorColour(int index);
QColor RepdigitColour();
