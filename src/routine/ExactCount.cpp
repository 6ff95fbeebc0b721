/*
 * Does unsigned arithmetic of unbounded size on a vector of 64-bit limbs, least significant first.
 * Zero is the empty vector and the top limb is never zero; BitLength, the comparison and the zero
 * test rely on that, so whatever can leave zeros on top ends in Trim. Sums and products go through
 * 128-bit intermediates whose high half is the carry, and divisions run from the top limb down,
 * handing the remainder on.
 */
#include "ExactCount.h"

#include <algorithm>
#include <cmath>

ExactCount::ExactCount(std::uint64_t value) {
    if (value != 0) {
        m_limbs.push_back(value);
    }
}

ExactCount ExactCount::From(UInt128 value) {
    ExactCount count;
    while (value != 0) {
        count.m_limbs.push_back(static_cast<std::uint64_t>(value));
        value >>= 64;
    }
    return count;
}

ExactCount ExactCount::Power(std::uint64_t base, std::uint64_t exponent) {
    // Starts at 1, so an exponent of 0 gives 1 for any base, 0 included.
    ExactCount count(1);
    for (std::uint64_t i = 0; i < exponent; ++i) {
        count.MultiplyBy(base);
    }
    return count;
}

ExactCount ExactCount::FromLimbs(std::vector<std::uint64_t> limbs) {
    ExactCount count;
    count.m_limbs = std::move(limbs);
    count.Trim();
    return count;
}

std::size_t ExactCount::BitLength() const {
    if (m_limbs.empty()) {
        return 0;
    }
    // The top limb must not be 0, for which the builtin is undefined. 2^64 has limbs 0 and 1: 128
    // - 63 = 65 bits.
    return 64 * m_limbs.size() - static_cast<std::size_t>(__builtin_clzll(m_limbs.back()));
}

UInt128 ExactCount::To128() const {
    UInt128 value = 0;
    // Takes only the two lowest limbs, so a larger count comes back modulo 2^128.
    for (std::size_t i = std::min<std::size_t>(m_limbs.size(), 2); i-- > 0;) {
        value = value << 64 | m_limbs[i];
    }
    return value;
}

double ExactCount::ToDouble() const {
    double value = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        value = value * 18446744073709551616.0 + static_cast<double>(m_limbs[i]);
        // Once infinite the value stays so, and the lower limbs cannot change it.
        if (std::isinf(value)) {
            break;
        }
    }
    return value;
}

std::string ExactCount::ToString() const {
    if (m_limbs.empty()) {
        return "0";
    }
    // Peel off 19 decimal digits at a time.
    constexpr std::uint64_t Chunk = 10'000'000'000'000'000'000ULL;
    ExactCount rest = *this;
    std::vector<std::uint64_t> chunks;
    while (!rest.IsZero()) {
        UInt128 remainder = 0;
        for (std::size_t i = rest.m_limbs.size(); i-- > 0;) {
            // The remainder is below Chunk, itself below 2^64, so the shift loses nothing and the
            // quotient fits one limb.
            const UInt128 current = remainder << 64 | rest.m_limbs[i];
            rest.m_limbs[i] = static_cast<std::uint64_t>(current / Chunk);
            remainder = current % Chunk;
        }
        rest.Trim();
        chunks.push_back(static_cast<std::uint64_t>(remainder));
    }
    std::string text = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string digits = std::to_string(chunks[i]);
        // Chunks below the top one need their leading zeros back: 10^19 + 5 splits into 1 and 5,
        // and the 5 is written with 18 zeros before it.
        text.append(19 - digits.size(), '0');
        text += digits;
    }
    return text;
}

ExactCount& ExactCount::operator+=(const ExactCount& other) {
    if (m_limbs.size() < other.m_limbs.size()) {
        m_limbs.resize(other.m_limbs.size(), 0);
    }
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const UInt128 sum =
            UInt128{m_limbs[i]} + (i < other.m_limbs.size() ? other.m_limbs[i] : 0) + carry;
        m_limbs[i] = static_cast<std::uint64_t>(sum);
        carry = static_cast<std::uint64_t>(sum >> 64);
        // Past the other's limbs and without a carry, the rest stays as it is.
        if (carry == 0 && i >= other.m_limbs.size()) {
            break;
        }
    }
    if (carry != 0) {
        m_limbs.push_back(carry);
    }
    return *this;
}

ExactCount& ExactCount::MultiplyBy(std::uint64_t factor) {
    // Multiplying through would leave zero limbs where zero has to be empty.
    if (factor == 0) {
        m_limbs.clear();
        return *this;
    }
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : m_limbs) {
        // Cannot overflow: (2^64 - 1)^2 + 2^64 - 1 is still below 2^128.
        const UInt128 product = UInt128{limb} * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) {
        m_limbs.push_back(carry);
    }
    return *this;
}

ExactCount& ExactCount::DivideExactlyBy(std::uint64_t divisor) {
    UInt128 remainder = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        const UInt128 current = remainder << 64 | m_limbs[i];
        m_limbs[i] = static_cast<std::uint64_t>(current / divisor);
        remainder = current % divisor;
    }
    // The quotient may need one limb fewer. A remainder left at the end is dropped, hence the need
    // for an exact divisor.
    Trim();
    return *this;
}

std::strong_ordering operator<=>(const ExactCount& a, const ExactCount& b) {
    // With no zero limbs on top, the longer number is the larger.
    if (a.m_limbs.size() != b.m_limbs.size()) {
        return a.m_limbs.size() <=> b.m_limbs.size();
    }
    for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i]) {
            return a.m_limbs[i] <=> b.m_limbs[i];
        }
    }
    return std::strong_ordering::equal;
}

void ExactCount::Trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) {
        m_limbs.pop_back();
    }
}
