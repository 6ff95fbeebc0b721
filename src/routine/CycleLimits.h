#pragma once

#include "Routine.h"

#include <cstdint>
#include <string>

// How far the cycles' walks go, and the one sentence each for a routine
// past them. Plain C++, no Qt.

// The walks keep one mark bit per tuple of what a step depends on (the
// counts of gaps 0 and base - 1, the sums of the other pairs of gaps, the
// largest and smallest gap above 0), or per gap vector where those are
// fewer. Cycles written out, member by member, keep to where the gap
// vectors are at most MostGapVectors (base 10: 101 digits, some 130 000
// cycles); past that their members run to gigabytes, and a census counts
// them instead, up to MostCycleMarks marks (5 GB; base 10: 315 digits)
// and at most MostDigitsInAnyBase digits. A page's worker has 2 GB in all,
// so there each takes at most 250 MB. MostCycleDigits and MostCensusDigits
// say how many digits that is in each base.
#if defined(__EMSCRIPTEN__)
inline constexpr std::uint64_t MostGapVectors = 2'000'000'000;
inline constexpr std::uint64_t MostCycleMarks = 2'000'000'000;
#else
inline constexpr std::uint64_t MostGapVectors = 13'000'000'000;
inline constexpr std::uint64_t MostCycleMarks = 40'000'000'000;
#endif

// The marks a routine's cycles take.
std::uint64_t CycleMarks(const Routine& routine);

// The most digits the cycles take in `base`, written out and counted.
int MostCycleDigits(int base);
int MostCensusDigits(int base);

// Past base 36 (to HighestNumeralBase) the cycles take three and four
// digits, walked on their gaps (GapPairs), four while two marks a state
// keep within MostCycleMarks.

// The last base whose four digits' marks, two bits a state, keep within
// MostCycleMarks: 199,999.
int MostFourDigitPairBase();

// Why the cycles cannot be found for the routine, in one sentence ("Base 10
// goes up to 101 digits for its cycles, not 102."); empty when they can.
std::string CycleLimitProblem(const Routine& routine);
// Its sentence for too many digits, as they were written.
std::string TooManyCycleDigitsText(int base, const std::string& digits);
// And for a census ("Base 10 goes up to 315 digits for a census of its
// cycles, not 316.").
std::string CensusLimitProblem(const Routine& routine);
std::string TooManyCensusDigitsText(int base, const std::string& digits);
