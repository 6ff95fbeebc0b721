/*
 * Checks that a worksheet is fixed by its mode, count and seed, that its exercises are distinct
 * and spread over the step counts, and that its answer key agrees with the table from ComputeMode.
 * The key is compared through the start value, which finds the table row an exercise belongs to.
 */
#include "model/Worksheet.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Keeps the sheet's order, so comparing two results also compares the order of the exercises.
std::vector<std::int32_t> Values(const Worksheet& sheet) {
    std::vector<std::int32_t> values;
    for (const Exercise& exercise : sheet.Exercises) {
        values.push_back(exercise.StartValue);
    }
    return values;
}

TEST(WorksheetTest, TheSameSeedGivesTheSameSheetAndAnotherSeedAnother) {
    EXPECT_EQ(Values(MakeWorksheet(FourDigits, 12, 7)), Values(MakeWorksheet(FourDigits, 12, 7)));
    EXPECT_NE(Values(MakeWorksheet(FourDigits, 12, 7)), Values(MakeWorksheet(FourDigits, 12, 8)));
    // Fixed for good: a sheet printed today can be printed again next year,
    // by any build on any machine.
    EXPECT_EQ(Values(MakeWorksheet(FourDigits, 3, 7)),
              (std::vector<std::int32_t>{7412, 3307, 2274}));
}

TEST(WorksheetTest, DrawsDifferentStartValuesWithEveryStepCountAndTheMost) {
    for (const TMode& mode : Modes) {
        // 1 and 2 are too few to show every step count, 7 is exactly enough for four digits, and
        // 60 is the largest count allowed.
        for (int count : {1, 2, 7, 10, 60}) {
            for (std::uint64_t seed : {0ULL, 7ULL, 123456789ULL}) {
                SCOPED_TRACE(std::to_string(mode.DigitCount) + " digits, " + std::to_string(count) +
                             " exercises, seed " + std::to_string(seed));
                const Worksheet sheet = MakeWorksheet(mode, count, seed);
                ASSERT_EQ(sheet.Exercises.size(), static_cast<std::size_t>(count));
                // Sets drop duplicates, so their sizes give the number of different start values
                // and step counts.
                std::set<std::int32_t> values;
                std::set<int> steps;
                for (const Exercise& exercise : sheet.Exercises) {
                    EXPECT_TRUE(mode.IsStartValue(exercise.StartValue)) << exercise.StartValue;
                    values.insert(exercise.StartValue);
                    steps.insert(exercise.StepsNeeded);
                }
                EXPECT_EQ(values.size(), static_cast<std::size_t>(count)); // no duplicates
                // Says that at least one exercise needs the most steps, not exactly one: a set
                // counts a value once.
                EXPECT_EQ(steps.count(mode.MostSteps), 1u);
                // Two exercises must differ in steps; sixty in four digits must show all of 1 to
                // 7.
                EXPECT_EQ(steps.size(), static_cast<std::size_t>(std::min(count, mode.MostSteps)));
            }
        }
    }
}

TEST(WorksheetTest, TheKeyIsTheTablesSubtractions) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    for (const Exercise& exercise : MakeWorksheet(FourDigits, 20, 42).Exercises) {
        SCOPED_TRACE(exercise.StartValue);
        const auto row =
            std::find_if(population.Origins.begin(), population.Origins.end(),
                         [&](const TOrigin& o) { return o.StartValue == exercise.StartValue; });
        // Stops before row is dereferenced below, should the start value not be in the table.
        ASSERT_NE(row, population.Origins.end());
        EXPECT_EQ(exercise.StepsNeeded, row->CyclesNeeded);
        // Also guards back() below: a start value has at least one step.
        ASSERT_EQ(exercise.Subtractions.size(), static_cast<std::size_t>(row->CyclesNeeded));
        // "8532 − 2358 = 6174": the last step reaches the constant.
        EXPECT_TRUE(exercise.Subtractions.back().ends_with("= 6174"))
            << exercise.Subtractions.back();
    }
    // A sheet of one holds an exercise with the most steps, 7 for four digits.
    EXPECT_EQ(MakeWorksheet(FourDigits, 1, 0).Exercises[0].StepsNeeded, 7);
}

TEST(WorksheetTest, RefusesACountOutsideOneToSixty) {
    // 0 and 61 lie just outside the range, so a limit moved by one fails here.
    for (int count : {0, -1, 61}) {
        EXPECT_THROW(MakeWorksheet(FourDigits, count, 1), std::invalid_argument) << count;
    }
}

} // namespace
