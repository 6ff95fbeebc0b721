#pragma once

#include "CycleCensus.h"
#include "GapMap.h"
#include "SurveyResult.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The walks that find a routine's cycles, for Cycles.cpp: on the image's
// gap vectors or on every one (marked), on tuples (marked), or a share of
// the tuples with no marks. Plain C++, no Qt; the routine's own, not part
// of its public face.

using GapCycle = std::vector<std::uint64_t>; // gap vectors' numbers, in the order visited

struct TupleCycle {
    std::uint64_t Smallest = 0; // its smallest tuple's number, to find it once
    std::vector<std::string> Members;
};

// A cycle only counted: small, as a census keeps millions of them.
struct CountedCycle {
    std::uint64_t Smallest = 0;
    std::uint32_t Length = 0;
    bool LeadingZero = false;
};

// How many sums the walks from the image go through: what a watch counts up
// to for every walk but the one from every gap vector.
std::uint64_t ImageWork(const Gaps& gaps);

// The marked walk on gap vectors, from the image's (`everyGapVector`
// false) or from all of them, the repdigits' zero among the cycles; a cycle
// two threads both reached is there twice. `reachesZero` is set when a walk
// from a number that is not a repdigit comes to the repdigits' zero.
std::vector<GapCycle> WalkGapVectors(const Gaps& gaps, bool everyGapVector, SurveyWatch* watch,
                                     std::atomic<bool>& reachesZero);

// The marked walk on tuples, from every tuple of every sum: the cycles
// written out (`write`) or only counted, as WalkGapVectors finds them.
// Written in run-length form (`runLength`), each starts at its smallest
// member already.
struct TupleWalks {
    std::vector<TupleCycle> Written;
    std::vector<CountedCycle> Counted;
};
TupleWalks WalkTuples(const Gaps& gaps, SurveyWatch* watch, std::atomic<bool>& reachesZero,
                      bool write, bool runLength = false);

// One share of the tuples (CyclesOfShare) walked with no marks.
ShareCycles WalkShare(const Gaps& gaps, std::uint64_t share, bool write, bool runLength = false);

// A cycle's members, written out from its smallest, in run-length form.
void WriteRunLength(std::vector<std::string>& members);
