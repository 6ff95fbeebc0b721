#pragma once

#include "Computeunit.h"

class SeededDraw;

#include <cstdint>
#include <functional>
#include <map>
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
    std::int32_t StartValue = 0; // the table's routines' only
    std::string Start;           // as written, with the routine's digits: "0123", "3A7"
    std::int32_t StepsNeeded = 0;
    std::vector<std::string> Subtractions; // "9998 − 8999 = 0999", one per step (UTF-8)
};

// A sheet made to measure: only starting values that need StepsFrom to
// StepsTo steps (both 0: any), and a variant for a class (1 to MostVariants;
// 0: none): the same routine, count and step counts, other starting values.
inline constexpr int MostVariants = 40;
// A step range's ends, as the hand-in code keeps them.
inline constexpr int MostMeasuredSteps = 63;
struct SheetMeasure {
    int StepsFrom = 0;
    int StepsTo = 0;
    int Variant = 0;

    // Whether the sheet is made to measure at all: a range or a variant.
    bool Given() const { return StepsFrom != 0 || StepsTo != 0 || Variant != 0; }
    friend bool operator==(const SheetMeasure&, const SheetMeasure&) = default;
};

struct Worksheet {
    TMode Mode = DefaultMode; // the table's routines'
    int Base = 10;            // and any routine's
    int Digits = 4;
    std::uint64_t Seed = 0;
    bool AnswerKey = true;
    std::vector<Exercise> Exercises;
    SheetMeasure Measure;
};

// `count` exercises (FewestExercises ... MostExercises) of different
// starting values, no repdigits, with as many different step counts as
// `count` allows and always one that needs the mode's most steps. The same
// mode, count and seed give the same sheet on any machine. Throws
// std::invalid_argument for a count outside the range.
//
// Made to measure, the step counts are those of the range, the most of them
// first; a variant takes, for each exercise, another starting value of the
// same step count (the same seed and variant give the same sheet). Throws
// std::invalid_argument, saying why, for a range the mode has no steps for
// or with fewer starting values than exercises asked, or a variant out of
// range.
Worksheet MakeWorksheet(const TMode& mode, int count, std::uint64_t seed, bool answerKey = true,
                        const SheetMeasure& measure = {});

// A sheet's exercises taken from its classes of step count in turn (the
// most steps first, then the others in random order), round and round, so
// that every step count comes once before any comes twice; a class whose
// starting values have run out is passed over. `sizes`: each class's
// starting values, in that order. Returns each exercise's class.
std::vector<std::size_t> ClassRotation(const std::vector<std::size_t>& sizes, int count);

// Drawing a sheet made to measure, the same for the table's sheets and any
// routine's. `sizes`: how many starting values need each step count, only
// the step counts some value needs, ascending.
using StepClassSizes = std::map<int, std::uint64_t>;
struct StepRange {
    int Fewest = 0;
    int Most = 0;
};
// The steps `measure` asks for, or every step count when it asks for no
// range; none when its range is backwards or holds no step count there is.
std::optional<StepRange> MeasuredRange(const SheetMeasure& measure, const StepClassSizes& sizes);
// Throws std::invalid_argument (TooFewStartsText) when the range holds fewer
// starting values than `count` exercises.
void CheckStartsInRange(const StepClassSizes& sizes, StepRange range, int count);
// Each exercise's step count: the range's hardest first, the others in a
// random order, taken in turn (ClassRotation).
std::vector<int> RotatedSteps(const StepClassSizes& sizes, StepRange range, int count,
                              SeededDraw& draw);
// Which of its class's starting values each exercise takes, counted in the
// class's own order: the next one, moved on by `variant` times as many as
// the sheet takes of that class, round the class where it runs out.
// `classSize(steps)`: how many the class has to count round.
std::vector<std::uint64_t> VariantPlaces(const std::vector<int>& steps, std::uint64_t variant,
                                         const std::function<std::uint64_t(int)>& classSize);

// What every sheet refuses, as MakeWorksheet says it: a count outside
// FewestExercises ... MostExercises, a variant outside 0 ... MostVariants
// (std::invalid_argument); and why a range has too few starts.
void CheckSheetRequest(int count, const SheetMeasure& measure);
std::string TooFewStartsText(std::uint64_t available, int fewest, int most, int count);

// The rule at the top of every sheet: "Sort the digits from largest to
// smallest and from smallest to largest, subtract, and repeat with the
// difference. Keep leading zeros."
std::string WorksheetRule();
