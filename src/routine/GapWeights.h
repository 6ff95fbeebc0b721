#pragma once

#include "Binomials.h"
#include "ExactCount.h"
#include "GapMap.h"

#include <cstdint>
#include <vector>

// How many of a routine's numbers have a given gap vector, worked out from
// the gaps alone, without visiting the digit multisets that have them.
//
// Sorted, a number's digits pair up as highs h1 >= ... >= hm and lows
// l1 <= ... <= lm (plus a middle digit when the digits are odd), with
// di = hi - li. Given the gaps, the lows start anywhere from 0 to base - 1 -
// d1 and may rise by 0 to d(i) - d(i+1) between pairs i and i + 1, the highs
// following; where the gap stays the same both stay. So where the gap
// falls, the highs' run of equal digits ends, or the lows', or both (in
// d(i) - d(i+1) - 1 ways), and never neither. A number of runs has n! /
// (product of their lengths!) arrangements; the sum over which runs end
// where is a small walk along the gap vector's blocks of equal gaps, with
// one run open at a time beside a fresh one. At the end the middle digit
// joins the lows' last run, the highs', or stands alone; a last gap of 0
// makes the two last runs one digit.

inline void MultiplyBy(UInt128& number, std::uint64_t factor) {
    number *= factor;
}

template <typename Number> void MultiplyBy(Number& number, std::uint64_t factor) {
    number.MultiplyBy(factor);
}

// The count for one gap vector after another, in `Number` (128 bits, or a
// fixed number of limbs, wide enough for base^digits); one per thread.
template <typename Number> class GapWeights {
public:
    GapWeights(const Gaps& gaps, const BinomialFactors& binomials)
        : m_gaps(gaps), m_binomials(binomials) {}

    Number Of(const Counts& gaps) {
        const auto base = static_cast<std::int32_t>(m_gaps.Base());
        const std::int32_t pairs = m_gaps.Pairs();
        const std::int32_t digits = m_gaps.Digits();
        Number weight{};
        if (gaps[0] == pairs) { // every gap 0: the repdigits
            weight += Number{1};
            MultiplyBy(weight, static_cast<std::uint64_t>(base));
            return weight;
        }
        // The blocks of equal gaps, largest first.
        std::int32_t gap = base - 1;
        while (gaps[static_cast<std::size_t>(gap)] == 0) {
            --gap;
        }
        const std::int32_t largest = gap;
        std::int32_t done = gaps[static_cast<std::size_t>(gap)];
        m_states.assign(1, {done, done, Number{1}});
        while (done < pairs) {
            std::int32_t next = gap - 1;
            while (gaps[static_cast<std::size_t>(next)] == 0) {
                --next;
            }
            Fall(gap - next, gaps[static_cast<std::size_t>(next)], digits - 2 * done);
            done += gaps[static_cast<std::size_t>(next)];
            gap = next;
        }
        for (const State& state : m_states) {
            Number ending{};
            AddEnding(state, gap, digits % 2 == 1, ending);
            weight += ending;
        }
        MultiplyBy(weight, static_cast<std::uint64_t>(base - largest));
        return weight;
    }

private:
    struct State {
        std::int32_t lows; // the open runs' lengths
        std::int32_t highs;
        Number value;
    };

    void Times(Number& number, std::int32_t r, std::int32_t k) const {
        for (auto factor = m_binomials.begin(r, k); factor != m_binomials.end(r, k); ++factor) {
            MultiplyBy(number, *factor);
        }
    }

    void Add(std::int32_t lows, std::int32_t highs, const Number& value) {
        for (State& state : m_next) {
            if (state.lows == lows && state.highs == highs) {
                state.value += value;
                return;
            }
        }
        m_next.push_back({lows, highs, value});
    }

    // The gap falls by `fall` into a block of `size`; `unplaced` digits
    // were in no closed run before it (the open runs' among them).
    void Fall(std::int32_t fall, std::int32_t size, std::int32_t unplaced) {
        m_next.clear();
        for (const State& state : m_states) {
            const std::int32_t left = unplaced + state.lows + state.highs;
            Number lowsEnd = state.value; // the lows' run ends, the highs' goes on
            Times(lowsEnd, left, state.lows);
            if (fall > 1) {
                Number both = lowsEnd;
                Times(both, left - state.lows, state.highs);
                MultiplyBy(both, static_cast<std::uint64_t>(fall - 1));
                Add(size, size, both);
            }
            Add(size, state.highs + size, lowsEnd);
            Number highsEnd = state.value;
            Times(highsEnd, left, state.highs);
            Add(state.lows + size, size, highsEnd);
        }
        m_states.swap(m_next);
    }

    // The last runs with the middle digit, if any: every digit left is in
    // them, the middle's way of joining counted.
    void AddEnding(const State& state, std::int32_t lastGap, bool middle, Number& ending) const {
        const std::int32_t left = state.lows + state.highs + (middle ? 1 : 0);
        if (lastGap == 0) { // one digit throughout: one arrangement
            ending += state.value;
            return;
        }
        Number highsFirst = state.value;
        Times(highsFirst, left, state.lows);
        if (!middle) {
            ending += highsFirst;
            return;
        }
        Number withLows = state.value; // the middle digit one of the lows
        Times(withLows, left, state.highs);
        ending += withLows;
        ending += highsFirst; // one of the highs
        Number alone = highsFirst;
        MultiplyBy(alone, static_cast<std::uint64_t>(left - state.lows));
        MultiplyBy(alone, static_cast<std::uint64_t>(lastGap - 1));
        ending += alone;
    }

    const Gaps& m_gaps;
    const BinomialFactors& m_binomials;
    std::vector<State> m_states;
    std::vector<State> m_next;
};
