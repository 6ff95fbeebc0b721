#pragma once

#include "routine/Cycles.h"

#include <cstddef>
#include <string>
#include <vector>

// A routine's cycles as the command line prints them. UTF-8.

// One line per cycle ("53955 → 59994: length 2"), those with a member
// written with a leading zero said so, then the number of cycles, of
// members and of cycles with a leading zero.
std::string CyclesText(const Routine& routine, const std::vector<Cycle>& cycles);

// Exactly one JSON object: base, digits and cycles, each with its members
// (upper case) and length.
std::string CyclesJson(const Routine& routine, const std::vector<Cycle>& cycles);

// What a range of digit counts prints of each.
struct CycleSummary {
    int Digits = 0;
    std::size_t Cycles = 0;
    std::size_t Members = 0;
    std::size_t Longest = 0;
    std::size_t WithoutLeadingZero = 0;
};
CycleSummary SummaryOf(int digits, const std::vector<Cycle>& cycles);

// The routine's name with the range, then a table of one row per digit
// count, numbers right-aligned under their headings.
std::string CycleTableText(int base, const std::string& range,
                           const std::vector<CycleSummary>& rows);

// One JSON object on one line.
std::string CycleSummaryJson(int base, const CycleSummary& row);
