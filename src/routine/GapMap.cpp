#include "GapMap.h"

#include "Routine.h"

#include <algorithm>

Compositions::Compositions(Counts& counts, std::int32_t total, std::size_t parts)
    : m_counts(counts), m_parts(parts), m_total(total), m_carry(total) {
    std::fill_n(counts.begin(), parts, 0);
    counts[0] = total;
}

bool Compositions::Next(std::int32_t& from, std::int32_t& to) {
    if (m_counts[m_parts - 1] == m_total) {
        return false;
    }
    if (m_carry > 1) {
        m_position = 0;
    }
    ++m_position;
    m_carry = m_counts[m_position - 1];
    m_counts[m_position - 1] = 0;
    m_counts[0] = m_carry - 1;
    from = m_carry;
    to = m_counts[m_position]++;
    return true;
}

Gaps::Gaps(int base, std::int32_t digits)
    : m_base(static_cast<std::size_t>(base)), m_digits(digits), m_pairs(digits / 2),
      m_binomials(static_cast<std::size_t>(m_pairs) + m_base, m_base) {}

std::uint64_t Gaps::Count() const {
    return m_binomials(static_cast<std::size_t>(m_pairs) + m_base - 1, m_base - 1);
}

Counts Gaps::Vector(std::uint64_t index) const {
    Counts gaps(m_base, 0);
    std::uint64_t rest = index;
    std::size_t position = static_cast<std::size_t>(m_pairs) + m_base - 1;
    std::int32_t above = m_pairs;
    for (std::size_t j = m_base - 1; j-- > 0;) {
        do {
            --position;
        } while (m_binomials(position, j + 1) > rest);
        rest -= m_binomials(position, j + 1);
        const auto below = static_cast<std::int32_t>(position - j);
        gaps[j + 1] = above - below;
        above = below;
    }
    gaps[0] = above;
    return gaps;
}

bool Gaps::Advance(Counts& gaps) const {
    // The next in colex order moves the lowest bar that can move up by one,
    // and every bar below it back to the bottom: in counts, the gaps up to
    // that bar gather in its count, with one more taken from the count above.
    std::int32_t below = 0;
    for (std::size_t j = 0; j + 1 < m_base; ++j) {
        below += gaps[j];
        if (gaps[j + 1] > 0) {
            std::fill_n(gaps.begin(), j, 0);
            gaps[j] = below + 1;
            --gaps[j + 1];
            return true;
        }
    }
    return false;
}

Counts Gaps::Representative(const Counts& gaps) const {
    Counts counts = gaps;
    counts[0] += m_digits - m_pairs;
    return counts;
}

// Written out column by column, desc - asc has gap -d(j+1) in the j-th
// column from the right for j below m, 0 in the middle, and d(i) in column
// n - i. So, with d1 > 0 and dk the smallest gap above 0, the difference
// reads from the left: d1 ... d(k-1), dk - 1, base - 1 for each zero gap
// and for the middle column, then base - 1 - dm ... base - 1 - d2, base - d1.
void Gaps::DifferenceCounts(const Counts& gaps, Counts& difference) const {
    difference.assign(m_base, 0);
    if (gaps[0] == m_pairs) { // a repdigit, or as good as one: 0
        difference[0] = m_digits;
        return;
    }
    const std::size_t top = m_base - 1;
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t gap = 1; gap < m_base; ++gap) {
        if (gaps[gap] > 0) {
            largest = gap;
            smallest = smallest == 0 ? gap : smallest;
        }
        difference[gap] += gaps[gap];
        difference[top - gap] += gaps[gap];
    }
    difference[top] += 2 * gaps[0] + m_digits % 2;
    --difference[top - largest];
    ++difference[top - largest + 1];
    --difference[smallest];
    ++difference[smallest - 1];
}

std::string Gaps::DifferenceText(const Counts& gaps) const {
    if (gaps[0] == m_pairs) {
        return std::string(static_cast<std::size_t>(m_digits), '0');
    }
    const auto top = static_cast<int>(m_base) - 1;
    std::vector<int> d; // d1 >= d2 >= ... >= dm
    for (std::size_t gap = m_base; gap-- > 0;) {
        d.insert(d.end(), static_cast<std::size_t>(gaps[gap]), static_cast<int>(gap));
    }
    const auto positive = static_cast<std::size_t>(m_pairs - gaps[0]); // k
    std::string text;
    text.reserve(static_cast<std::size_t>(m_digits));
    for (std::size_t i = 0; i < positive; ++i) {
        text += DigitChar(i + 1 == positive ? d[i] - 1 : d[i]);
    }
    text.append(static_cast<std::size_t>(gaps[0] + m_digits % 2), DigitChar(top));
    for (std::size_t i = d.size(); i-- > 1;) {
        text += DigitChar(top - d[i]);
    }
    text += DigitChar(top + 1 - d[0]);
    return text;
}
