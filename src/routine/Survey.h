#pragma once

#include "DigitCounts.h"
#include "ExactCount.h"
#include "Routine.h"
#include "SurveyResult.h"

// Surveys a routine: where its starting values go, exactly. Plain C++, no Qt.

#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// How the starting values are counted: each gap vector's from its gaps
// alone, in 128 bits or as many 64-bit limbs as the counts need, on every
// core (the default); or every digit multiset visited, in big numbers, in
// one thread, far more slowly. Tests hold the two against each other.
enum class Counting { ByGapVector, EveryMultiset };

// What a watch's `done` counts up to.
std::uint64_t SurveyWatchTotal(const Routine& routine, Counting counting = Counting::ByGapVector);

class SliceKeeper;

// Throws std::invalid_argument with LimitProblem's sentence for a routine
// outside the survey's limits, SurveyCancelled once `watch` is cancelled.
// With `keeper` (counting by gap vector), each finished slice of the count
// is kept, and the slices kept before are taken instead of counted again;
// what the keeper throws ends the survey.
Survey SurveyRoutine(const Routine& routine, Counting counting = Counting::ByGapVector,
                     SurveyWatch* watch = nullptr, SliceKeeper* keeper = nullptr);

// Every number of a routine with its steps and attractor, for pictures.
inline constexpr std::uint64_t MostMappedNumbers = 1'000'000;
struct NumberMap {
    std::vector<std::uint16_t> Steps;     // per number, 0 ... base^digits - 1
    std::vector<std::uint16_t> Attractor; // per number: its index in the survey's list
};
// Throws std::invalid_argument for a routine of more than MostMappedNumbers.
NumberMap MapNumbers(const Survey& survey);
