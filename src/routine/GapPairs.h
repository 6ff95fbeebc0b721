#pragma once

#include "CycleCensus.h"

#include <cstdint>
#include <functional>
#include <vector>

// Three and four digits in any base, walked on the gaps of the sorted
// digits instead of on numbers. Plain C++, no Qt.
//
// Four digits w >= x >= y >= z give wxyz - zyxw = a(B^3 - 1) + bB(B - 1)
// with the outer gap a = w - z and the inner gap b = x - y, so a step
// depends on (a, b), 0 <= b <= a < B, alone: B(B + 1)/2 states. Its
// difference has the digits
//     a, b - 1, B - 1 - b, B - a        when b > 0,
//     a - 1, B - 1, B - 1, B - a        when b = 0 < a,
// and 0 when a = 0, so the next state follows in O(1) without big
// integers. Three digits x >= y >= z give (x - z)(B^2 - 1), the digits
// g - 1, B - 1, B - g of their one gap g > 0: B states, kept as (g, 0).
//
// Distinct states have distinct differences, so the differences of the
// states on a cycle are the routine's cycle, member for member, and the
// cycles come out in the order of their smallest members, as every walk's.

struct GapPair {
    std::uint32_t Outer = 0; // a, or the one gap of three digits
    std::uint32_t Inner = 0; // b; 0 for three digits

    friend bool operator==(const GapPair&, const GapPair&) = default;
};

// The digit counts the pair walk takes.
inline bool WalksGapPairs(int digits) {
    return digits == 3 || digits == 4;
}

std::uint64_t GapPairCount(int base, int digits);
// The state after one step.
GapPair NextGapPair(int base, int digits, GapPair state);
// The difference of a number in that state, most significant digit first.
std::vector<int> GapPairDifference(int base, int digits, GapPair state);

struct GapPairWalk {
    CycleCensus Census;
    // The most steps any starting value needs to reach a member of its
    // cycle: 0 for a value on it. Every state holds a value that is on no
    // cycle (at most one of its values is, and it holds two or more), so
    // this is one more than the longest tail of states.
    int Preperiod = 0;
    std::uint64_t States = 0;   // the states walked
    std::uint64_t Periodic = 0; // those on a cycle
};

// Every cycle of the routine, each handed to `onCycle` (if set) from its
// smallest state in the order visited, 0's first. Four digits mark the
// images of the states, then theirs, until a pass takes none away (two bits
// a state; `threads` share each pass); three digits, whose tails run long,
// keep each state's steps instead. `onWork` (if set) is told of the work
// done, up to GapPairWork.
using GapCycleSink = std::function<void(const std::vector<GapPair>& cycle)>;
GapPairWalk WalkGapPairs(int base, int digits, unsigned threads = 1,
                         const GapCycleSink& onCycle = {},
                         const std::function<void(std::uint64_t)>& onWork = {});
// The walk's work for a progress bar: about two passes over the states.
std::uint64_t GapPairWork(int base, int digits);
