#pragma once

#include "ExactCount.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A count of a fixed number of 64-bit limbs, little-endian: the survey's
// pass where counts outgrow 128 bits. Fixed width keeps it on the stack and
// in registers, so every core can add and scale without allocating.
template <std::size_t Limbs> struct WideCount {
    std::array<std::uint64_t, Limbs> limb{};

    static WideCount From(const ExactCount& count) {
        WideCount wide;
        const std::vector<std::uint64_t>& limbs = count.Limbs();
        for (std::size_t i = 0; i < limbs.size() && i < Limbs; ++i) {
            wide.limb[i] = limbs[i];
        }
        return wide;
    }

    ExactCount ToExact() const { return ExactCount::FromLimbs({limb.begin(), limb.end()}); }

    WideCount& operator+=(const WideCount& other) {
        UInt128 carry = 0;
        for (std::size_t i = 0; i < Limbs; ++i) {
            carry += static_cast<UInt128>(limb[i]) + other.limb[i];
            limb[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return *this;
    }

    void MultiplyBy(std::uint64_t factor) {
        UInt128 carry = 0;
        for (std::size_t i = 0; i < Limbs; ++i) {
            carry += static_cast<UInt128>(limb[i]) * factor;
            limb[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
    }

    // Divides a multiple of the odd `divisor` by it, from the low limb up,
    // with `inverse` its inverse modulo 2^64: no division instruction.
    void DivideExactlyByOdd(std::uint64_t divisor, std::uint64_t inverse) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < Limbs; ++i) {
            const std::uint64_t value = limb[i];
            const std::uint64_t rest = value - borrow;
            const std::uint64_t quotient = rest * inverse;
            limb[i] = quotient;
            borrow = static_cast<std::uint64_t>(static_cast<UInt128>(quotient) * divisor >> 64) +
                     (value < borrow ? 1 : 0);
        }
    }

    // Shifts right by 1 to 63 bits.
    void ShiftRight(int bits) {
        for (std::size_t i = 0; i + 1 < Limbs; ++i) {
            limb[i] = limb[i] >> bits | limb[i + 1] << (64 - bits);
        }
        limb[Limbs - 1] >>= bits;
    }
};
