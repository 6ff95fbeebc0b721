#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the cycles' walks find: a cycle written out, a census of cycles only
// counted, and a share's part of either. Plain C++, no Qt.

struct Cycle {
    std::vector<std::string> Members; // in the order visited, from the smallest
};

// How many cycles a routine has and of what lengths, counted as they are
// found (CountCycles), none written out.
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
// Whether one attractor other than 0 takes every starting value that is not
// a repdigit (a "constant", as 495 and 6174 are): one cycle besides 0's,
// and no difference of a number that is not a repdigit is one.
inline bool HasSingleAttractor(const CycleCensus& census) {
    return census.Cycles == 2 && !census.OthersReachZero;
}
// The census of cycles found and written (no OthersReachZero).
CycleCensus CensusOf(const std::vector<Cycle>& cycles);

// The cycles of one share of the tuples (CyclesOfShare).
struct ShareCycles {
    std::vector<Cycle> Cycles; // only when written, each from its smallest member
    CycleCensus Census;        // with whether a walk came to 0
    std::uint64_t Work = 0;    // the share's part of CycleWork()
};

// Whether a member is written with a leading zero (a number of fewer digits).
bool HasLeadingZero(const Cycle& cycle);
