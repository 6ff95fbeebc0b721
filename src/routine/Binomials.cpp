/*
 * Computes binomial coefficients in three ways: a single value, a table filled by addition, and
 * lists of 64-bit factors for products too wide for one word. The single value and the table stop
 * at the largest 64-bit number instead of wrapping round, while the factor lists stay exact. The
 * factor lists come from prime exponents carried along each row, so no large number is ever formed
 * or divided.
 */
#include "Binomials.h"

#include "ExactCount.h"

#include <algorithm>
#include <limits>

BinomialFactors::BinomialFactors(std::int32_t digits) {
    const auto n = static_cast<std::size_t>(digits);
    // Each number up to n by its smallest prime factor, and the primes in order.
    std::vector<std::size_t> smallest(n + 1, 0);
    std::vector<std::size_t> primeIndex(n + 1, 0);
    std::vector<std::uint64_t> primes;
    for (std::size_t i = 2; i <= n; ++i) {
        if (smallest[i] == 0) {
            primeIndex[i] = primes.size();
            primes.push_back(i);
            for (std::size_t j = i; j <= n; j += i) {
                // Primes come in ascending order, so the first to reach a number is its smallest
                // factor; later ones must not overwrite it.
                if (smallest[j] == 0) {
                    smallest[j] = i;
                }
            }
        }
    }
    const auto addFactors = [&](std::vector<std::int32_t>& exponents, std::size_t number,
                                std::int32_t sign) {
        while (number > 1) {
            const std::size_t prime = smallest[number];
            exponents[primeIndex[prime]] += sign;
            number /= prime;
        }
    };
    // Row by row, C(r, k) = C(r, k - 1) * (r - k + 1) / k as prime exponents,
    // packed into as few factors below 2^64 as greedily fit.
    std::vector<std::int32_t> exponents(primes.size(), 0);
    // One entry for each coefficient up to C(digits, digits), and one more for the closing end.
    m_first.reserve(Place(digits, digits) + 2);
    for (std::size_t r = 0; r <= n; ++r) {
        // C(r, 0) is 1, so each row starts with no primes. From C(4, 1) = 2 * 2, the next step
        // adds 3 and removes a 2, leaving C(4, 2) = 2 * 3.
        std::fill(exponents.begin(), exponents.end(), 0);
        for (std::size_t k = 0; k <= r; ++k) {
            if (k > 0) {
                addFactors(exponents, r - k + 1, 1);
                addFactors(exponents, k, -1);
            }
            m_first.push_back(static_cast<std::uint32_t>(m_factors.size()));
            std::uint64_t factor = 1;
            for (std::size_t p = 0; p < primes.size() && primes[p] <= r; ++p) {
                for (std::int32_t e = 0; e < exponents[p]; ++e) {
                    // Compared by division, as the product itself could already have wrapped.
                    if (factor > std::numeric_limits<std::uint64_t>::max() / primes[p]) {
                        m_factors.push_back(factor);
                        factor = 1;
                    }
                    factor *= primes[p];
                }
            }
            if (factor > 1) {
                m_factors.push_back(factor);
            }
        }
    }
    // The end of one list is the start of the next, so the last coefficient needs this extra
    // start.
    m_first.push_back(static_cast<std::uint32_t>(m_factors.size()));
}

// Needs k <= n, since n - k is unsigned. For C(6, 2) the value goes 5, then 5 * 6 / 2 = 15.
std::uint64_t SaturatingBinomial(std::uint64_t n, std::uint64_t k) {
    // Built up factor by factor; every partial result is itself a binomial,
    // so each division is exact.
    UInt128 value = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        value = value * (n - k + i) / i;
        // The partial results never shrink, so once one is too large the final one is too.
        if (value > std::numeric_limits<std::uint64_t>::max()) {
            return std::numeric_limits<std::uint64_t>::max();
        }
    }
    return static_cast<std::uint64_t>(value);
}

Binomials::Binomials(std::size_t rows, std::size_t columns)
    : m_columns(columns), m_values(rows * columns, 0) {
    for (std::size_t p = 0; p < rows; ++p) {
        At(p, 0) = 1;
        for (std::size_t k = 1; k < columns && k <= p; ++k) {
            const std::uint64_t sum = At(p - 1, k - 1) + At(p - 1, k);
            // A sum below one of its addends has wrapped. This also keeps a saturated entry
            // saturated in the rows below.
            At(p, k) = sum < At(p - 1, k) ? UINT64_MAX : sum;
        }
    }
}

// Base 10 with 4 digits gives C(2 + 9, 9) = 55; 5 digits give the same, as the middle digit forms
// no pair.
std::uint64_t GapVectorCount(int base, std::int32_t digits) {
    const auto k = static_cast<std::uint64_t>(base - 1);
    return SaturatingBinomial(static_cast<std::uint64_t>(digits / 2) + k, k);
}
