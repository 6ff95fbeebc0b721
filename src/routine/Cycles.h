#pragma once

#include "Routine.h"
#include "SurveyResult.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Every cycle of a routine, without counting the starting values: a walk
// over the map on gap vectors, far past where the survey's counting stops.
// Plain C++, no Qt.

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

// Why the cycles cannot be found for the routine, in one sentence ("Base 10
// goes up to 101 digits for its cycles, not 102."); empty when they can.
std::string CycleLimitProblem(const Routine& routine);
// Its sentence for too many digits, as they were written.
std::string TooManyCycleDigitsText(int base, const std::string& digits);
// And for a census ("Base 10 goes up to 315 digits for a census of its
// cycles, not 316.").
std::string CensusLimitProblem(const Routine& routine);
std::string TooManyCensusDigitsText(int base, const std::string& digits);

// What the walks go over: the fewest marks (tuples, or the image's gap
// vectors where those are fewer; the default), or one of them by name, or
// every gap vector, far slower; or the tuples share by share with no marks,
// as numora-mpi walks them. Tests hold them against each other.
enum class CycleStarts { Fewest, Tuples, Image, EveryGapVector, Shares };

// How much walking the routine's cycles take: what a watch's `done` counts
// up to.
std::uint64_t CycleWork(const Routine& routine, CycleStarts starts = CycleStarts::Fewest);

struct Cycle {
    std::vector<std::string> Members; // in the order visited, from the smallest
};

// The routine's cycles by their smallest member, 0 (where repdigits go)
// among them, as the survey lists its attractors. Throws
// std::invalid_argument with CycleLimitProblem's sentence for a routine
// outside the limits (a walk asked for by name, the census's: its members
// may take gigabytes), SurveyCancelled once `watch` is cancelled; `watch`'s
// `done` counts up to CycleWork().
std::vector<Cycle> FindCycles(const Routine& routine, SurveyWatch* watch = nullptr,
                              CycleStarts starts = CycleStarts::Fewest);

// The cycles, and whether a number that is not a repdigit comes to the
// repdigits' 0 (a difference that is a repdigit): with one other cycle and
// none, that cycle takes every starting value but the repdigits.
struct CycleSearch {
    std::vector<Cycle> Cycles;
    bool OthersReachZero = false;
};
CycleSearch SearchCycles(const Routine& routine, SurveyWatch* watch = nullptr,
                         CycleStarts starts = CycleStarts::Fewest);

// The cycles as a survey's attractors with nothing counted: what Explore
// lists past the survey's limits.
Survey UncountedSurvey(const Routine& routine, std::vector<Cycle> cycles);

// How many cycles a routine has and of what lengths, counted as they are
// found, none written out: where the members would run to gigabytes.
// Throws std::invalid_argument with CensusLimitProblem's sentence.
struct CycleCensus {
    std::size_t Cycles = 0;
    std::size_t Members = 0;
    std::size_t Longest = 0;
    std::size_t WithoutLeadingZero = 0;
    std::map<std::size_t, std::size_t> Lengths; // cycles of each length
    bool OthersReachZero = false;               // as CycleSearch says

    void Add(std::size_t length, bool leadingZero);
    void Add(const CycleCensus& other); // another's cycles, none the same
};
CycleCensus CountCycles(const Routine& routine, SurveyWatch* watch = nullptr);
// Whether one attractor other than 0 takes every starting value that is not
// a repdigit (a "constant", as 495 and 6174 are): one cycle besides 0's,
// and no difference of a number that is not a repdigit is one.
inline bool HasSingleAttractor(const CycleCensus& census) {
    return census.Cycles == 2 && !census.OthersReachZero;
}
// The census of cycles found and written (no OthersReachZero).
CycleCensus CensusOf(const std::vector<Cycle>& cycles);

// The cycles walked share by share, as numora-mpi hands them out: each
// share walked on its own, with no marks, and each cycle found in one share
// only, that of its smallest tuple. Shares 0 to CycleShareCount() - 1 make
// every cycle, 0's among them; their censuses add up to CountCycles'.
struct ShareCycles {
    std::vector<Cycle> Cycles; // only when written, each from its smallest member
    CycleCensus Census;        // with whether a walk came to 0
    std::uint64_t Work = 0;    // the share's part of CycleWork()
};
std::uint64_t CycleShareCount(const Routine& routine);
// Those that hold any tuple: the others (more gaps 0 and base - 1 than
// pairs of digits) walk nothing.
std::vector<std::uint64_t> CycleSharesWithTuples(const Routine& routine);
ShareCycles CyclesOfShare(const Routine& routine, std::uint64_t share, bool write);

// Whether a member is written with a leading zero (a number of fewer digits).
bool HasLeadingZero(const Cycle& cycle);
