#include "model/Worksheet.h"

#include "model/PrintText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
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

std::multiset<int> StepCounts(const Worksheet& sheet) {
    std::multiset<int> steps;
    for (const Exercise& exercise : sheet.Exercises) {
        steps.insert(exercise.StepsNeeded);
    }
    return steps;
}

std::set<int> Starts(const Worksheet& sheet) {
    std::set<int> starts;
    for (const Exercise& exercise : sheet.Exercises) {
        starts.insert(exercise.StartValue);
    }
    return starts;
}

// Made to measure: every start needs the steps asked, the most of them
// among them; a sheet without a measure is the sheet it always was.
TEST(WorksheetTest, AStepRangeTakesOnlyStartsThatNeedThoseSteps) {
    struct Case {
        TMode mode;
        int from, to, count;
    };
    for (const Case& c : {Case{FourDigits, 5, 7, 30}, Case{FourDigits, 1, 2, 12},
                          Case{ThreeDigits, 3, 3, 20}, Case{FourDigits, 6, 99, 5}}) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        const Worksheet sheet = MakeWorksheet(c.mode, c.count, 9, true, {c.from, c.to, 0});
        ASSERT_EQ(sheet.Exercises.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(Starts(sheet).size(), sheet.Exercises.size()); // no start twice
        for (const Exercise& exercise : sheet.Exercises) {
            EXPECT_GE(exercise.StepsNeeded, c.from);
            EXPECT_LE(exercise.StepsNeeded, c.to);
        }
        EXPECT_EQ(*StepCounts(sheet).rbegin(), std::min(c.to, c.mode.MostSteps));
    }
    EXPECT_EQ(Starts(MakeWorksheet(FourDigits, 12, 7, true, {})),
              Starts(MakeWorksheet(FourDigits, 12, 7)));
}

// A class's variants: the same step counts, other starting values; the same
// seed and variant, the same sheet.
TEST(WorksheetTest, VariantsHaveTheSameStepsWithOtherStarts) {
    const Worksheet plain = MakeWorksheet(FourDigits, 10, 7, true, {5, 7, 0});
    std::set<int> seen = Starts(plain);
    for (int variant = 1; variant <= MostVariants; ++variant) {
        SCOPED_TRACE(variant);
        const Worksheet sheet = MakeWorksheet(FourDigits, 10, 7, true, {5, 7, variant});
        EXPECT_EQ(StepCounts(sheet), StepCounts(plain));
        EXPECT_EQ(Starts(sheet), Starts(MakeWorksheet(FourDigits, 10, 7, true, {5, 7, variant})));
        // Thousands of starts need 5 to 7 steps: forty variants share none.
        for (int start : Starts(sheet)) {
            EXPECT_TRUE(seen.insert(start).second) << start;
        }
    }
}

TEST(WorksheetTest, RefusesAMeasureItCannotMeetSayingWhy) {
    struct Case {
        TMode mode;
        SheetMeasure measure;
        int count;
        const char* why;
    };
    const Case cases[] = {
        {FourDigits,
         {8, 9, 0},
         5,
         "With 4 digits, starting values need 1 to 7 steps: steps from 8 to 9 take none."},
        {FourDigits,
         {3, 2, 0},
         5,
         "With 4 digits, starting values need 1 to 7 steps: steps from 3 to 2 take none."},
        {FourDigits, {0, 0, 41}, 5, "A variant is 1 to 40, not 41."},
    };
    for (const Case& c : cases) {
        try {
            MakeWorksheet(c.mode, c.count, 1, true, c.measure);
            ADD_FAILURE() << c.why;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.why);
        }
    }
    // Fewer starts with those steps than exercises asked: how many there are.
    TPopulation population;
    ComputeMode(population, ThreeDigits);
    std::map<int, int> bySteps;
    for (const TOrigin& origin : population.Origins) {
        ++bySteps[origin.CyclesNeeded];
    }
    const auto rarest = std::min_element(bySteps.begin(), bySteps.end(),
                                         [](auto a, auto b) { return a.second < b.second; });
    ASSERT_LT(rarest->second, MostExercises);
    const int steps = rarest->first;
    try {
        MakeWorksheet(ThreeDigits, rarest->second + 1, 1, true, {steps, steps, 0});
        ADD_FAILURE() << "more exercises than starts";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Only " + std::to_string(rarest->second) + " starting values need " +
                      std::to_string(steps) + (steps == 1 ? " step" : " steps") +
                      ": fewer than the " + std::to_string(rarest->second + 1) +
                      " exercises asked.");
    }
}

// Classes in turn, the first first; one that runs out is passed over, so
// that no start is taken twice to keep the turn.
TEST(WorksheetTest, AClassThatRunsOutIsPassedOver) {
    EXPECT_EQ(ClassRotation({5, 5, 5}, 7), (std::vector<std::size_t>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(ClassRotation({2, 9}, 6), (std::vector<std::size_t>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(ClassRotation({1, 1}, 3), (std::vector<std::size_t>{0, 1})); // all there are
}

// The name a saved sheet is proposed under says its seed and variants, so
// that a class's files are told apart in a folder.
TEST(WorksheetTest, ASavedSheetsNameSaysItsSeedAndVariant) {
    EXPECT_EQ(SheetFileName(2025, 0), "Worksheet seed 2025");
    EXPECT_EQ(SheetFileName(2025, 3), "Worksheet seed 2025 variant 3");
    EXPECT_EQ(SheetFileName(2025, 30, true), "Worksheet seed 2025 variants 1-30");
    EXPECT_EQ(SheetFileName(7, 0, true), "Worksheet seed 7"); // no variants to make
}

} // namespace
