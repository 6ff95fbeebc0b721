#pragma once

#include <cstdint>

// The colours of the Explore view's map, legend and chart, as 0xRRGGBB, for
// the desktop's window and the page alike.
//
// Steps: viridis, which stays apart for colour-blind eyes and light enough
// against a dark background at its dark end; up to 8 steps each count has
// the stop it always had, beyond that the scale is spread over 1 ...
// mostSteps. Attractors: Okabe and Ito's eight colours, told apart by every
// kind of colour vision, then Paul Tol's muted set; beyond those the hues go
// round the circle. Repdigits, which all go straight to 0, are a neutral grey.
std::uint32_t StepRgb(int steps, int mostSteps = 8);
std::uint32_t AttractorRgb(int index);
inline constexpr std::uint32_t RepdigitRgb = 0x9e9e9e;
