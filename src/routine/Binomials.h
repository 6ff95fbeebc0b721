#pragma once

#include <cstdint>
#include <vector>

// Binomial coefficients, as the routine's counts need them: one at a time,
// a table of them, and each as a few factors for counts of any width.
// Plain C++, no Qt.

// C(n, k), saturating at UINT64_MAX.
std::uint64_t SaturatingBinomial(std::uint64_t n, std::uint64_t k);

// How many gap vectors a routine has, C(digits / 2 + base - 1, base - 1),
// saturating at UINT64_MAX.
std::uint64_t GapVectorCount(int base, std::int32_t digits);

// C(p, k) for p < rows, k < columns, saturating rather than overflowing
// (entries the callers read never saturate).
class Binomials {
public:
    Binomials(std::size_t rows, std::size_t columns);
    std::uint64_t operator()(std::size_t p, std::size_t k) const {
        return m_values[p * m_columns + k];
    }

private:
    std::uint64_t& At(std::size_t p, std::size_t k) { return m_values[p * m_columns + k]; }

    std::size_t m_columns;
    std::vector<std::uint64_t> m_values;
};

// C(r, k) for r, k up to the routine's digits, each as a few factors below
// 2^64, so that a count of any width is multiplied by it limb by limb.
class BinomialFactors {
public:
    explicit BinomialFactors(std::int32_t digits);
    // The factors of C(r, k), 0 <= k <= r <= digits; none for 1.
    const std::uint64_t* begin(std::int32_t r, std::int32_t k) const {
        return m_factors.data() + m_first[Place(r, k)];
    }
    const std::uint64_t* end(std::int32_t r, std::int32_t k) const {
        return m_factors.data() + m_first[Place(r, k) + 1];
    }

private:
    static std::size_t Place(std::int32_t r, std::int32_t k) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(r + 1) / 2 +
               static_cast<std::size_t>(k);
    }

    std::vector<std::uint32_t> m_first;
    std::vector<std::uint64_t> m_factors;
};
