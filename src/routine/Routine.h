#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A Kaprekar routine in any base: numbers of `Digits` digits in base `Base`
// (2 to 36; digits 0-9 then A-Z), leading zeros kept. One step takes a
// number's digits sorted from largest to smallest minus the same digits
// sorted from smallest to largest. Plain C++, no Qt.
struct Routine {
    int Base = 10;
    int Digits = 4;

    friend bool operator==(const Routine&, const Routine&) = default;
};

inline constexpr int LowestBase = 2;
inline constexpr int HighestBase = 36;
// Past 36 a number is written with colons between its digits (Numeral.h),
// up to this base.
inline constexpr int HighestNumeralBase = 1'000'000;
// The survey's limits, about a minute's work on two cores: at most 60
// million gap vectors, and at most 1000 digits, which only bases 2 to 4
// reach first: their results grow with the square of the digits (base 2
// with n digits has about n/2 fixed points of n digits each), and past 1000
// digits they run to gigabytes. A path has only the digit limit.
inline constexpr std::uint64_t MostSurveyedGapVectors = 60'000'000;
inline constexpr int MostDigitsInAnyBase = 1000;

// The character of digit `value` (0 to 35): 0-9, then A-Z.
char DigitChar(int value);
// The value of digit character `c` in `base`, either case; nullopt when the
// base has no such digit.
std::optional<int> DigitValue(char c, int base);

// How many digit multisets the routine has, C(digits + base - 1, digits):
// the survey's work. Saturates at UINT64_MAX.
std::uint64_t MultisetCount(const Routine& routine);

// The most digits the survey takes in `base`.
int MostDigits(int base);

// Why the survey cannot take the routine, in one sentence ("Base 10 goes up
// to 51 digits in the survey, not 52."); empty when it can.
std::string LimitProblem(const Routine& routine);

// Why no path can be followed in the routine: a base outside 2 to 36, or
// digits outside 1 to MostDigitsInAnyBase; empty when it can. The command
// line's paths go on past 36, written with colons, to HighestNumeralBase.
std::string PathLimitProblem(const Routine& routine);
std::string WidePathLimitProblem(const Routine& routine);

// PathLimitProblem's sentence for too many digits, as they were written.
std::string PathDigitsText(const std::string& digits);

// LimitProblem's sentence for digits beyond the base's limit, as they were
// written: a count too large for an int gets the same words.
std::string TooManyDigitsText(int base, const std::string& digits);

// Why `base` is past the colon notation ("The base must be 2 to 1000000,
// not 1000001."), or empty.
std::string NumeralBaseProblem(int base);

// "Base 10, 5 digits"
std::string RoutineName(const Routine& routine);
