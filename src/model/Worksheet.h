#pragma once

#include "Computeunit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A worksheet for a class: exercises in one mode, each a starting value to
// step by hand, drawn at random from a seed printed on the sheet, so the
// same sheet can be made again. Plain C++.

inline constexpr int FewestExercises = 1;
inline constexpr int MostExercises = 60;
inline constexpr int DefaultExercises = 10;

// A seed typed by hand: up to 18 decimal digits, which every seed field
// takes; fresh seeds are shorter still, since people copy them.
inline constexpr int MostSeedDigits = 18;
inline constexpr std::uint64_t FreshSeeds = 1'000'000;

// A seed as a seed field takes it: decimal digits only, one to
// MostSeedDigits of them; none otherwise.
std::optional<std::uint64_t> SeedOfText(const std::string& text);

struct Exercise {
    std::int32_t StartValue = 0;
    std::int32_t StepsNeeded = 0;
    std::vector<std::string> Subtractions; // "9998 − 8999 = 0999", one per step (UTF-8)
};

struct Worksheet {
    TMode Mode = DefaultMode;
    std::uint64_t Seed = 0;
    bool AnswerKey = true;
    std::vector<Exercise> Exercises;
};

// `count` exercises (FewestExercises ... MostExercises) of different
// starting values, no repdigits, with as many different step counts as
// `count` allows and always one that needs the mode's most steps. The same
// mode, count and seed give the same sheet on any machine. Throws
// std::invalid_argument for a count outside the range.
Worksheet MakeWorksheet(const TMode& mode, int count, std::uint64_t seed, bool answerKey = true);

// The rule at the top of every sheet: "Sort the digits from largest to
// smallest and from smallest to largest, subtract, and repeat with the
// difference. Keep leading zeros."
std::string WorksheetRule();
