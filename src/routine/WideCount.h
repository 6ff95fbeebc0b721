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
        // Counts grow as they are made: only the limbs in use are multiplied.
        std::size_t used = Limbs;
        while (used > 0 && limb[used - 1] == 0) {
            --used;
        }
        UInt128 carry = 0;
        for (std::size_t i = 0; i < used; ++i) {
            carry += static_cast<UInt128>(limb[i]) * factor;
            limb[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        if (used < Limbs) {
            limb[used] = static_cast<std::uint64_t>(carry);
        }
    }
};
