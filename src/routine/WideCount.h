#pragma once

#include "ExactCount.h"
#include "Routine.h"

#include <algorithm>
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

// The same few operations on every width the counting passes use.
inline ExactCount ToExact(UInt128 count) {
    return ExactCount::From(count);
}

template <std::size_t Limbs> ExactCount ToExact(const WideCount<Limbs>& count) {
    return count.ToExact();
}

inline const ExactCount& ToExact(const ExactCount& count) {
    return count;
}

inline bool IsZero(UInt128 count) {
    return count == 0;
}

template <std::size_t Limbs> bool IsZero(const WideCount<Limbs>& count) {
    return std::all_of(count.limb.begin(), count.limb.end(),
                       [](std::uint64_t l) { return l == 0; });
}

inline bool IsZero(const ExactCount& count) {
    return count.IsZero();
}

// The bits a survey's counts need: every count fits base^digits * (digits + 1).
inline std::size_t SurveyCountBits(const Routine& routine) {
    return ExactCount::Power(static_cast<std::uint64_t>(routine.Base),
                             static_cast<std::uint64_t>(routine.Digits))
        .MultiplyBy(static_cast<std::uint64_t>(routine.Digits) + 1)
        .BitLength();
}

namespace wide_count_detail {
template <std::size_t Limbs, std::size_t... Wider, typename Work>
auto WithWide(std::size_t bits, Work& work) {
    if constexpr (sizeof...(Wider) > 0) {
        if (bits > 64 * Limbs) {
            return WithWide<Wider...>(bits, work);
        }
    }
    return work(WideCount<Limbs>{});
}
} // namespace wide_count_detail

// Calls `work` with a zero of the narrowest type that holds `bits`: 128
// bits for most routines, a few limbs for long ones (32 hold base 4 with
// 1000 digits, 2010 bits), big numbers beyond.
template <typename Work> auto WithCountOfWidth(std::size_t bits, Work work) {
    if (bits <= 128) {
        return work(UInt128{0});
    }
    if (bits > 64 * 32) {
        return work(ExactCount());
    }
    return wide_count_detail::WithWide<3, 4, 6, 8, 12, 16, 24, 32>(bits, work);
}
