#pragma once

#include "Binomials.h"
#include "DigitCounts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The routine as a map on gap vectors. A step depends only on the gaps
// between the i-th largest and the i-th smallest digit, for i below half the
// digits: d1 >= d2 >= ... >= dm. Kept as counts (how many gaps of each size,
// 0 to base - 1), there are C(m + base - 1, base - 1) of them, and the
// step's difference follows from them directly, without a subtraction on
// the digits. Different gap vectors always give different differences, so
// the routine's cycles are the cycles of this map. Plain C++, no Qt.

// Every way to share `total` among the first `parts` counts, each visited
// once, every move changing at most three counts (Nijenhuis and Wilf's
// NEXCOM). The counts beyond `parts` are left alone.
class Compositions {
public:
    Compositions(Counts& counts, std::int32_t total, std::size_t parts);

    // Moves to the next; false after the last. A move takes one from a count
    // that held `from` and gives it to one that held `to`, with the rest of
    // that first count moved to count 0: the multinomial of the counts is
    // multiplied by from / (to + 1).
    bool Next(std::int32_t& from, std::int32_t& to);

private:
    Counts& m_counts;
    std::size_t m_parts;
    std::int32_t m_total;
    std::int32_t m_carry;
    std::size_t m_position = 0;
};

// The gap vectors of a routine, numbered 0 ... Count() - 1 through the
// positions of their bars among stars and bars (the combinatorial number
// system, so the numbering runs in colex order of the bar positions).
class Gaps {
public:
    Gaps(int base, std::int32_t digits);

    std::size_t Base() const { return m_base; }
    std::int32_t Digits() const { return m_digits; }
    std::int32_t Pairs() const { return m_pairs; }
    std::uint64_t Count() const;

    // The gaps of a number with digit counts `counts`, as counts of gaps.
    void Of(const Counts& counts, Counts& gaps) const;
    std::uint64_t Index(const Counts& gaps) const;
    Counts Vector(std::uint64_t index) const;
    // Turns `gaps` into the gap vector numbered one higher; false after the last.
    bool Advance(Counts& gaps) const;

    // A number with these gaps: zeros below, the gaps themselves above.
    Counts Representative(const Counts& gaps) const;

    // The digit counts of the step's difference for a number with `gaps`,
    // and the gaps of that difference: the map itself.
    void DifferenceCounts(const Counts& gaps, Counts& difference) const;
    void Next(const Counts& gaps, Counts& difference, Counts& next) const {
        DifferenceCounts(gaps, difference);
        Of(difference, next);
    }
    // The difference itself, written in the routine's digits.
    std::string DifferenceText(const Counts& gaps) const;

private:
    std::size_t m_base;
    std::int32_t m_digits;
    std::int32_t m_pairs;
    Binomials m_binomials;
};

// The two the survey calls for every digit multiset: inline.
inline void Gaps::Of(const Counts& counts, Counts& gaps) const {
    gaps.assign(m_base, 0);
    std::size_t low = 0;
    std::size_t high = m_base - 1;
    std::int32_t lowLeft = counts[0];
    std::int32_t highLeft = counts[high];
    for (std::int32_t done = 0; done < m_pairs;) {
        while (lowLeft == 0) {
            lowLeft = counts[++low];
        }
        while (highLeft == 0) {
            highLeft = counts[--high];
        }
        const std::int32_t length = std::min({lowLeft, highLeft, m_pairs - done});
        gaps[high - low] += length;
        lowLeft -= length;
        highLeft -= length;
        done += length;
    }
}

inline std::uint64_t Gaps::Index(const Counts& gaps) const {
    std::uint64_t number = 0;
    std::size_t position = 0;
    for (std::size_t j = 0; j + 1 < m_base; ++j) {
        position += static_cast<std::size_t>(gaps[j]);
        number += m_binomials(position + j, j + 1);
    }
    return number;
}
