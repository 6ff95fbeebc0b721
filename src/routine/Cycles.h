#pragma once

#include "CycleCensus.h"
#include "CycleLimits.h"
#include "Routine.h"
#include "SurveyResult.h"

#include <cstdint>
#include <string>
#include <vector>

// Every cycle of a routine, without counting the starting values: a walk
// over the map on gap vectors, far past where the survey's counting stops.
// Plain C++, no Qt. How far they go, and the sentences of those limits,
// are in CycleLimits.h.

// What the walks go over: the fewest marks (tuples, or the image's gap
// vectors where those are fewer; the default), or one of them by name, or
// every gap vector, far slower; or the tuples share by share with no marks,
// as numora-mpi walks them. Tests hold them against each other.
enum class CycleStarts { Fewest, Tuples, Image, EveryGapVector, Shares };

// How much walking the routine's cycles take: what a watch's `done` counts
// up to.
std::uint64_t CycleWork(const Routine& routine, CycleStarts starts = CycleStarts::Fewest);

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
CycleCensus CountCycles(const Routine& routine, SurveyWatch* watch = nullptr);

// The cycles walked share by share, as numora-mpi hands them out: each
// share walked on its own, with no marks, and each cycle found in one share
// only, that of its smallest tuple. Shares 0 to CycleShareCount() - 1 make
// every cycle, 0's among them; their censuses add up to CountCycles'.
std::uint64_t CycleShareCount(const Routine& routine);
// Those that hold any tuple: the others (more gaps 0 and base - 1 than
// pairs of digits) walk nothing.
std::vector<std::uint64_t> CycleSharesWithTuples(const Routine& routine);
// Written (`write`) in run-length form (`runLength`), each from its smallest
// member, as ListCycles writes them.
ShareCycles CyclesOfShare(const Routine& routine, std::uint64_t share, bool write,
                          bool runLength = false);

// Every cycle of a routine as far as a census goes, each member in
// run-length form (RunLength.h), which stays short where the digits run to
// hundreds: from its smallest member, by their smallest, 0's among them.
// Throws std::invalid_argument with CensusLimitProblem's sentence.
CycleSearch ListCycles(const Routine& routine, SurveyWatch* watch = nullptr);
// Cycles in run-length form by their smallest members, as numbers.
void SortRunLengthCycles(std::vector<Cycle>& cycles, int base);
