/*
 * Turns the RGB values of the shared colour rules into QColor; fromRgb ignores alpha, so every
 * colour is opaque.
 */
#include "ExploreColours.h"

#include "reports/MapColours.h"

QColor StepColour(int steps, int mostSteps) {
    return QColor::fromRgb(StepRgb(steps, mostSteps));
}

QColor AttractorColour(int index) {
    return QColor::fromRgb(AttractorRgb(index));
}

QColor RepdigitColour() {
    return QColor::fromRgb(RepdigitRgb);
}
