#pragma once

#include "Computeunit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Every number of a mode laid out as a map, with how many steps it needs:
// four digits are 100 rows (the first two digits) by 100 columns (the last
// two), three digits 10 rows (the first digit) by 100 columns. Made from
// the table on screen.
struct StepMap {
    static constexpr int Columns = 100;
    static constexpr std::int8_t NotAStartValue = -1;

    static StepMap Of(const TPopulation& population);

    int Rows() const { return NumberCount() / Columns; }
    int NumberCount() const { return mode.NumberCount(); }
    std::int8_t StepsOf(int number) const;
    // The number's row in the table (1 for the first starting value); 0 for
    // a number that is no starting value.
    std::int32_t TableRowOf(int number) const;

    // "9998: 5 steps \u2014 999, 8991, 8082, 8532, 6174" (UTF-8).
    std::string Describe(const TPopulation& population, int number) const;

    TMode mode = DefaultMode;
    std::int32_t startCount = 0;
    std::vector<std::int8_t> steps;          // per number
    std::vector<std::int32_t> tableRows;     // per number
    std::array<int, MaxCycles + 1> counts{}; // starting values per step count
};
