#pragma once

#include "routine/Cycles.h"

#include <cstddef>
#include <map>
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
    std::map<std::size_t, std::size_t> Lengths; // cycles of each length
};
CycleSummary SummaryOf(int digits, const std::vector<Cycle>& cycles);
CycleSummary SummaryOf(int digits, const CycleCensus& census);

// A histogram of lengths as the tables write it, "1×3 7×1", and as JSON,
// {"1": 3, "7": 1}.
std::string LengthsJson(const std::map<std::size_t, std::size_t>& lengths);
std::string LengthsText(const std::map<std::size_t, std::size_t>& lengths);

// Rows of cells as a terminal table: the first row the headings, columns
// two spaces apart, each right-aligned by display width but the last.
std::string TableText(const std::vector<std::vector<std::string>>& cells);

// The routine's name with the range, then a table of one row per digit
// count, numbers right-aligned under their headings, then the census: the
// digit count at which each length first appears, the lengths found, and
// whether a cycle of length 6 is among them.
std::string CycleTableText(int base, const std::string& range,
                           const std::vector<CycleSummary>& rows);

// One JSON object on one line.
std::string CycleSummaryJson(int base, const CycleSummary& row);

// What --cycles prints of a range, rows of digit counts going up: the
// table or a JSON object a line; numora and numora-mpi alike.
std::string CycleRangeReport(int base, const std::vector<CycleSummary>& rows, bool json);
