#pragma once

#include "GapMap.h"
#include "Routine.h"

#include <cstdint>
#include <vector>

// The tuple space the cycles' walks go over. Plain C++, no Qt; the
// routine's own, not part of its public face.
//
// The map on what a step depends on: a gap vector's difference has digit
// counts that depend only on its gaps 0 and base - 1, the sums g(x) +
// g(base - 1 - x) of the other pairs (a middle gap of an odd base on its
// own), and its largest and smallest gap above 0 - a tuple. The map on
// tuples (a tuple's difference, that difference's gaps, their tuple) has
// the routine's cycles: the tuples of a cycle of gap vectors make a cycle
// of the same length and back, and each member is the difference written
// from the gaps of the tuple before's difference. There are far fewer
// tuples than gap vectors (base 10 with 200 digits: 4.3 * 10^9 against
// 4.3 * 10^12), so their marks fit where the gap vectors' do not.
//
// A tuple is kept as counts: the sums (the gaps 0, the gaps base - 1, then
// each pair x and base - 1 - x, a middle gap last), then the largest and
// the smallest gap above 0 (both 0 for the repdigits' zero, which has none).
// Every tuple of some gap vector is listed share by share: every cycle lies
// in the map's image, which the tuples' differences make, so both the walk
// on tuples and the walk on the image's gap vectors start from this list.
class Tuples {
public:
    explicit Tuples(const Gaps& gaps)
        : m_gaps(gaps), m_base(static_cast<int>(gaps.Base())),
          m_binomials(static_cast<std::size_t>(gaps.Pairs()) + gaps.Base(), gaps.Base()) {
        m_parts.push_back({0, 0});
        m_parts.push_back({m_base - 1, m_base - 1});
        for (int x = 1; x < m_base - 1 - x; ++x) {
            m_parts.push_back({x, m_base - 1 - x});
        }
        if (m_base % 2 == 1 && m_base > 2) {
            m_parts.push_back({(m_base - 1) / 2, (m_base - 1) / 2});
        }
    }

    std::size_t Parts() const { return m_parts.size(); }
    std::size_t Size() const { return Parts() + 2; }
    // How many sums a share with `rest` left for the paired gaps goes through.
    std::uint64_t ShareWork(std::int32_t rest) const {
        const std::uint64_t paired = Parts() - 2;
        if (paired == 0) {
            return rest == 0 ? 1 : 0;
        }
        return SaturatingBinomial(static_cast<std::uint64_t>(rest) + paired - 1, paired - 1);
    }

    // Calls `visit(tuple)` for every tuple of some gap vector with `zeros`
    // gaps 0 and `tops` gaps base - 1.
    template <typename Visit>
    void ForEachInShare(std::int32_t zeros, std::int32_t tops, const Visit& visit) const {
        const std::int32_t rest = m_gaps.Pairs() - zeros - tops;
        Counts tuple(Size(), 0);
        tuple[0] = zeros;
        tuple[1] = tops;
        const auto everyExtreme = [&] {
            for (int largest = 1; largest < m_base; ++largest) {
                for (int smallest = 1; smallest <= largest; ++smallest) {
                    if (Possible(tuple, smallest, largest)) {
                        tuple[Parts()] = largest;
                        tuple[Parts() + 1] = smallest;
                        visit(tuple);
                    }
                }
            }
        };
        if (Parts() == 2) {
            if (rest == 0) {
                everyExtreme();
            }
            return;
        }
        Counts paired(Parts() - 2, 0);
        Compositions all(paired, rest, paired.size());
        std::int32_t from = 0;
        std::int32_t to = 0;
        do {
            std::copy(paired.begin(), paired.end(), tuple.begin() + 2);
            everyExtreme();
        } while (all.Next(from, to));
    }
    std::size_t Extremes() const {
        return static_cast<std::size_t>(m_base) * static_cast<std::size_t>(m_base - 1) / 2;
    }

    // The difference's digit counts of every gap vector with `tuple`.
    void Difference(const Counts& tuple, Counts& difference) const {
        const auto base = static_cast<std::size_t>(m_base);
        const std::size_t top = base - 1;
        difference.assign(base, 0);
        if (tuple[0] == m_gaps.Pairs()) {
            difference[0] = m_gaps.Digits();
            return;
        }
        difference[0] = tuple[1];
        difference[top] = 2 * tuple[0] + tuple[1] + m_gaps.Digits() % 2;
        for (std::size_t p = 2; p < Parts(); ++p) {
            const Part& part = m_parts[p];
            // A middle gap x = base - 1 - x is counted twice in the difference.
            const std::int32_t each = part.low == part.high ? 2 * tuple[p] : tuple[p];
            difference[static_cast<std::size_t>(part.low)] = each;
            difference[static_cast<std::size_t>(part.high)] = each;
        }
        const auto largest = static_cast<std::size_t>(tuple[Parts()]);
        const auto smallest = static_cast<std::size_t>(tuple[Parts() + 1]);
        --difference[top - largest];
        ++difference[top - largest + 1];
        --difference[smallest];
        ++difference[smallest - 1];
    }

    void Of(const Counts& gaps, Counts& tuple) const {
        tuple.assign(Size(), 0);
        for (std::size_t p = 0; p < Parts(); ++p) {
            const Part& part = m_parts[p];
            tuple[p] = gaps[static_cast<std::size_t>(part.low)] +
                       (part.high != part.low ? gaps[static_cast<std::size_t>(part.high)] : 0);
        }
        for (int gap = 1; gap < m_base; ++gap) {
            if (gaps[static_cast<std::size_t>(gap)] > 0) {
                tuple[Parts()] = gap;
                tuple[Parts() + 1] = tuple[Parts() + 1] == 0 ? gap : tuple[Parts() + 1];
            }
        }
    }

    // The sums numbered as Gaps numbers its vectors, times the extremes.
    std::uint64_t Index(const Counts& tuple) const {
        std::uint64_t number = 0;
        std::size_t position = 0;
        for (std::size_t j = 0; j + 1 < Parts(); ++j) {
            position += static_cast<std::size_t>(tuple[j]);
            number += m_binomials(position + j, j + 1);
        }
        const auto largest = static_cast<std::uint64_t>(tuple[Parts()]);
        const auto smallest = static_cast<std::uint64_t>(tuple[Parts() + 1]);
        const std::uint64_t extremes =
            largest == 0 ? 0 : largest * (largest - 1) / 2 + smallest - 1;
        return number * Extremes() + extremes;
    }

    // Whether some gap vector has these sums and its gaps above 0 exactly
    // from `smallest` to `largest`: each sum's gaps fit between them, and
    // the two ends are there.
    bool Possible(const Counts& tuple, int smallest, int largest) const {
        if (tuple[0] == m_gaps.Pairs()) {
            return false; // only zeros: the repdigits' walk, made on its own
        }
        for (std::size_t p = 1; p < Parts(); ++p) {
            const std::int32_t sum = tuple[p];
            const Part& part = m_parts[p];
            const bool lowIn = part.low >= smallest && part.low <= largest;
            const bool highIn = part.high >= smallest && part.high <= largest;
            const int ends =
                (part.low == smallest || part.low == largest ? 1 : 0) +
                (part.high != part.low && (part.high == smallest || part.high == largest) ? 1 : 0);
            if ((sum > 0 && !lowIn && !highIn) || sum < ends) {
                return false;
            }
        }
        return true;
    }

    const Gaps& OfGaps() const { return m_gaps; }

private:
    struct Part {
        int low;
        int high;
    };

    const Gaps& m_gaps;
    int m_base;
    std::vector<Part> m_parts;
    Binomials m_binomials;
};

// How many tuples there are (sums times extremes), saturating at UINT64_MAX.
std::uint64_t TupleCount(int base, std::int32_t digits);
// Whether the tuples take fewer marks than the gap vectors.
bool TuplesAreFewer(const Routine& routine);
