#pragma once

#include "CycleCensus.h"
#include "GapPairs.h"
#include "Routine.h"
#include "SurveyResult.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What theory says of the pair walk's cycles, held against the walk: never
// in its place. Plain C++, no Qt.
//
// Odd bases, four digits. Halving mod B (B odd, so 2 has an inverse), a
// state (a, b) gives the residues r = (a + b)/2 and s = (a - b)/2, each
// taken up to sign: an unordered pair {±r, ±s}. On a cycle other than 0's
// the pair's classes are distinct and nonzero, and a step doubles both.
// So each such cycle is labelled by the pair of its smallest state, its
// length should be the pair's orbit under doubling, and the routine's
// cycles other than 0's should be, length for length, the orbits of
// doubling on all C((B - 1)/2, 2) unordered pairs of distinct nonzero
// classes mod ±1.
//
// Even bases, four digits: a cycle is symmetric when every state's gaps
// are even and halved they make base B/2's routine step for step (base
// B/2's cycle with its gaps doubled), almost symmetric when it is not but
// a member has its two middle digits equal (inner gap 0). The rest, 0's
// cycle aside, is what these two leave unexplained.

struct ResiduePair {
    std::uint32_t Low = 0; // the smaller class, 1 to (B - 1)/2
    std::uint32_t High = 0;
    friend bool operator==(const ResiduePair&, const ResiduePair&) = default;
};
ResiduePair PairOf(int base, GapPair state);
ResiduePair Doubled(int base, ResiduePair pair);
// The least m >= 1 with 2^m = ±1 mod an odd base: doubling's orbit of 1
// up to sign.
std::uint32_t LeastSignedOrder(int base);

// The doubling's orbits on every pair, by length: the census the odd
// bases' cycles other than 0's should have.
std::map<std::size_t, std::size_t> DoublingCensus(int base);

struct CycleLabels {
    // Odd bases: cycles labelled, those whose steps or length do not
    // follow their pair's doubling, and whether the census is doubling's.
    std::size_t Labelled = 0;
    std::size_t Mismatched = 0;
    bool CensusIsDoubling = false;
    // Even bases: each family's cycles.
    std::size_t Symmetric = 0;
    std::size_t AlmostSymmetric = 0;
    std::size_t Unexplained = 0;
};

// Labels the four-digit cycles of `base` one by one as the walk hands
// them over, then (Finish) holds the census against doubling's.
class CycleLabeller {
public:
    explicit CycleLabeller(int base) : base_(base) {}
    void Add(const std::vector<GapPair>& cycle);
    CycleLabels Finish(const CycleCensus& census);

private:
    int base_;
    CycleLabels labels_;
};

// One routine of three or four digits as the claims read it.
struct TheoryRow {
    int Base = 10;
    int Digits = 4;
    CycleCensus Census;
    int Preperiod = 0;
    CycleLabels Labels;
};
// The walk and the labels of one routine; `threads` for the walk, each
// state walked told to `onWork`; without `labels`, the walk alone (the
// labels of an odd base cost more than its walk).
TheoryRow WalkTheoryRow(int base, int digits, unsigned threads = 1,
                        const std::function<void(std::uint64_t)>& onWork = {}, bool labels = true);
// Routines of three and four digits, in their order, each on a thread of
// its own (the largest first), or one at a time with every thread when
// they are fewer than the threads; `watch` counts up to their
// GapPairWork.
std::vector<TheoryRow> WalkTheoryRows(const std::vector<Routine>& routines,
                                      SurveyWatch* watch = nullptr, bool labels = true);

// A row as numora-mpi's ranks send it, after its job's number, and read
// back: one home for both ends.
std::vector<std::uint64_t> PackTheoryRow(std::uint64_t job, const TheoryRow& row);
TheoryRow UnpackTheoryRow(const std::vector<std::uint64_t>& words, std::uint64_t& job);

// A claim checked base by base: which bases it speaks of, which fail it,
// each with the number that fails.
struct ClaimCheck {
    std::string Id; // "a1" ... "d"
    std::vector<int> Checked;
    std::vector<std::pair<int, std::int64_t>> Exceptions; // base, the failing number
};
// Every claim over the rows given (three and four digits of a range of
// bases).
std::vector<ClaimCheck> CheckClaims(const std::vector<TheoryRow>& rows);
