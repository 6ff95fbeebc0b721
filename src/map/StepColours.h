#pragma once

#include <QColor>

// The colour of a step count on the map, in its legend and on the chart:
// viridis, which stays apart for colour-blind eyes and light enough against
// a dark desktop at its dark end. Numbers that are no starting value are a
// neutral grey.
QColor StepColour(int steps);
QColor NotAStartValueColour();
