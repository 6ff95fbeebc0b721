#pragma once

#include <QColor>

// The colours of the Explore window's map, legend and chart.
//
// Steps: viridis, which stays apart for colour-blind eyes and light enough
// against a dark desktop at its dark end; up to 8 steps each count has the
// stop it always had, beyond that the scale is spread over 1 ... mostSteps.
// Attractors: Okabe and Ito's eight colours, told apart by every kind of
// colour vision, then Paul Tol's muted set; beyond those the hues go round
// the circle. Repdigits, which all go straight to 0, are a neutral grey.
QColor StepColour(int steps, int mostSteps = 8);
QColor AttractorColour(int index);
QColor RepdigitColour();
