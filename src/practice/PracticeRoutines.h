#pragma once

#include "routine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

// Which routines Practice and its worksheets take, and the starts Practice
// draws for them. Plain C++, no Qt.

// Routines other than the table's that Practice takes: bases 2 to 16, 2 to
// 6 digits (a pupil writes each step out).
inline constexpr int MostPracticeBase = 16;
inline constexpr int MostPracticeDigits = 6;
bool CanPractise(const Routine& routine);

// `count` different starting values of such a routine, no repdigits, drawn
// from `seed`: the same on any machine. Fewer when the routine has fewer.
std::vector<std::string> DrawStarts(const Routine& routine, int count, std::uint64_t seed);
