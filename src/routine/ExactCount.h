#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// 128-bit arithmetic where the compiler offers it: counts of up to 38 decimal
// digits without the cost of a general big number.
__extension__ using UInt128 = unsigned __int128;

// A count of starting values, exact at any size: base 10 with 20 digits has
// 10^20 of them, beyond 64 bits, and small bases with many digits far more.
// Unsigned, little-endian 64-bit limbs, no leading zero limbs.
class ExactCount {
public:
    ExactCount() = default;
    ExactCount(std::uint64_t value); // NOLINT: a count is naturally made from a number
    static ExactCount From(UInt128 value);
    static ExactCount Power(std::uint64_t base, std::uint64_t exponent);
    // From little-endian 64-bit limbs, leading zero limbs allowed.
    static ExactCount FromLimbs(std::vector<std::uint64_t> limbs);

    bool IsZero() const { return m_limbs.empty(); }
    const std::vector<std::uint64_t>& Limbs() const { return m_limbs; }
    std::size_t BitLength() const;
    UInt128 To128() const;        // its value where it fits 128 bits
    double ToDouble() const;      // nearest, for shares; exact below 2^53
    std::string ToString() const; // decimal, no separators

    ExactCount& operator+=(const ExactCount& other);
    ExactCount& MultiplyBy(std::uint64_t factor);
    // Divides by a divisor the count is known to be a multiple of.
    ExactCount& DivideExactlyBy(std::uint64_t divisor);

    friend bool operator==(const ExactCount&, const ExactCount&) = default;
    friend std::strong_ordering operator<=>(const ExactCount& a, const ExactCount& b);

private:
    void Trim();

    std::vector<std::uint64_t> m_limbs;
};
