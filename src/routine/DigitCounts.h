#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The step of a routine worked on digit counts rather than on numbers: a
// number's step depends only on how many of each digit it has, and the
// difference of the two arrangements comes out as a few runs of equal
// digits, so a step costs work in proportion to the base, not to the
// number of digits.

using Counts = std::vector<std::int32_t>; // how many of each digit, 0 to base - 1

// A run of equal digits of a number, written from its least significant end.
struct DigitRun {
    std::int32_t Digit;
    std::int32_t Length;
};

// The step of any number with `counts`: desc - asc, as runs from the least
// significant digit. `runs` may be null when only `next` is wanted; `next`
// gets the counts of the result.
void StepCounts(const Counts& counts, std::int32_t digits, Counts& next,
                std::vector<DigitRun>* runs);

// The counts of a number's text (digits 0-9, A-Z), and the text of runs.
Counts CountsOf(const std::string& text, int base);
std::string TextOf(const std::vector<DigitRun>& runs, std::int32_t digits);
// The digits of `counts` from largest to smallest, and the other way round.
std::string Descending(const Counts& counts);
std::string Ascending(const Counts& counts);

// Keeps in `example` the digit counts of the smaller of two numbers with the
// same digits count: more of the small digits make a smaller number. An
// empty `example` takes `counts`.
inline void KeepSmaller(Counts& example, const Counts& counts) {
    if (example.empty() || std::lexicographical_compare(example.begin(), example.end(),
                                                        counts.begin(), counts.end())) {
        example = counts;
    }
}
