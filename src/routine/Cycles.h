#pragma once

#include "Routine.h"
#include "SurveyResult.h"

#include <cstdint>
#include <string>
#include <vector>

// Every cycle of a routine, without counting the starting values: a walk
// over the map on gap vectors, far past where the survey's counting stops.
// Plain C++, no Qt.

// The walk keeps one mark bit per gap vector, so their number is the limit:
// at most 1.3 * 10^10, about 1.6 GB of marks, and at most
// MostDigitsInAnyBase digits. A page's worker has 2 GB in all, so there the
// marks take at most 250 MB. MostCycleDigits says how many digits that is
// in each base.
#if defined(__EMSCRIPTEN__)
inline constexpr std::uint64_t MostGapVectors = 2'000'000'000;
#else
inline constexpr std::uint64_t MostGapVectors = 13'000'000'000;
#endif

// The most digits the cycles take in `base`.
int MostCycleDigits(int base);

// Why the cycles cannot be found for the routine, in one sentence ("Base 10
// goes up to 101 digits for its cycles, not 102."); empty when they can.
std::string CycleLimitProblem(const Routine& routine);
// Its sentence for too many digits, as they were written.
std::string TooManyCycleDigitsText(int base, const std::string& digits);

// Where the walks start: a list that holds the map's image (the default),
// or every gap vector, far slower; tests hold the two against each other.
enum class CycleStarts { Image, EveryGapVector };

// How much walking the routine's cycles take: what a watch's `done` counts
// up to.
std::uint64_t CycleWork(const Routine& routine, CycleStarts starts = CycleStarts::Image);

struct Cycle {
    std::vector<std::string> Members; // in the order visited, from the smallest
};

// The routine's cycles by their smallest member, 0 (where repdigits go)
// among them, as the survey lists its attractors. Throws
// std::invalid_argument with CycleLimitProblem's sentence for a routine
// outside the limits, SurveyCancelled once `watch` is cancelled; `watch`'s
// `done` counts up to CycleWork().
std::vector<Cycle> FindCycles(const Routine& routine, SurveyWatch* watch = nullptr,
                              CycleStarts starts = CycleStarts::Image);

// The cycles as a survey's attractors with nothing counted: what Explore
// lists past the survey's limits.
Survey UncountedSurvey(const Routine& routine, std::vector<Cycle> cycles);

// Whether a member is written with a leading zero (a number of fewer digits).
bool HasLeadingZero(const Cycle& cycle);
