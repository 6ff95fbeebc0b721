#pragma once

#include <array>
#include <cstdint>

// A mode of the table: three or four digits. The three numbers travel
// together; everything else a reader needs to know about a mode follows
// from them and is asked of the mode, never worked out again elsewhere.

// How many numbers are written with `width` digits, leading zeros counted.
constexpr std::int32_t NumbersOfWidth(std::int32_t width) {
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < width; ++i) {
        count *= 10;
    }
    return count;
}

// Whether the last `width` digits of `value`, leading zeros counted, are all
// the same (0000, 7777): such a number steps straight to 0 and is no
// starting value. Digits beyond the width are not looked at.
constexpr bool IsRepdigit(std::int32_t value, std::int32_t width) {
    if (value < 0) {
        return false;
    }
    const std::int32_t digits = value % NumbersOfWidth(width);
    const std::int32_t ones = (NumbersOfWidth(width) - 1) / 9; // 1111
    return digits == digits % 10 * ones;
}

struct TMode {
    std::int32_t DigitCount;
    std::int32_t StartCount;
    std::int32_t Constant;
    std::int32_t MostSteps; // the most steps any starting value needs

    constexpr std::int32_t Width() const { return DigitCount; }
    // Every number of the width, starting value or not: 0 ... 9999.
    constexpr std::int32_t NumberCount() const { return NumbersOfWidth(DigitCount); }
    // The starting values run from Highest() down to Lowest(); 0 and the
    // largest number are repdigits.
    constexpr std::int32_t Highest() const { return NumberCount() - 2; }
    constexpr std::int32_t Lowest() const { return 1; }
    constexpr bool IsRepdigit(std::int32_t value) const { return ::IsRepdigit(value, DigitCount); }
    constexpr bool IsStartValue(std::int32_t value) const {
        return value >= Lowest() && value <= Highest() && !IsRepdigit(value);
    }

    friend constexpr bool operator==(const TMode&, const TMode&) = default;
};

inline constexpr TMode ThreeDigits{3, 990, 495, 6};
inline constexpr TMode FourDigits{4, 9990, 6174, 7};
inline constexpr std::array<TMode, 2> Modes{ThreeDigits, FourDigits};
// What the window opens in and the command line saves unless told otherwise.
inline constexpr TMode DefaultMode = FourDigits;

// The mode of `digitCount` digits; nullptr for a count no mode has.
constexpr const TMode* ModeOfDigits(std::int32_t digitCount) {
    for (const TMode& mode : Modes) {
        if (mode.DigitCount == digitCount) {
            return &mode;
        }
    }
    return nullptr;
}

// The table's base: its modes are base 10's.
inline constexpr std::int32_t TableBase = 10;

// The table's mode for a routine: base 10 with one of the modes' digit
// counts; nullptr for any other routine, which the routine's engine serves.
constexpr const TMode* TableMode(std::int32_t base, std::int32_t digitCount) {
    return base == TableBase ? ModeOfDigits(digitCount) : nullptr;
}

static_assert(TableMode(10, 4) == &Modes[1] && TableMode(16, 4) == nullptr);
static_assert(ThreeDigits.StartCount == ThreeDigits.NumberCount() - 10);
static_assert(FourDigits.StartCount == FourDigits.NumberCount() - 10);
