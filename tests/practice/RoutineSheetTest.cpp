#include "practice/RoutineSheet.h"

#include "practice/Exercise.h"
#include "routine/Path.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Every start of a small routine, visited one by one: its steps needed.
std::map<std::string, int> EveryStart(const Routine& routine) {
    std::map<std::string, int> starts;
    int numbers = 1;
    for (int d = 0; d < routine.Digits; ++d) {
        numbers *= routine.Base;
    }
    for (int value = 0; value < numbers; ++value) {
        std::string text(static_cast<std::size_t>(routine.Digits), '0');
        for (int v = value, i = routine.Digits; i-- > 0; v /= routine.Base) {
            text[static_cast<std::size_t>(i)] = DigitChar(v % routine.Base);
        }
        if (text.find_first_not_of(text[0]) != std::string::npos) {
            starts[text] = static_cast<int>(FollowPath(routine, text).Steps.size());
        }
    }
    return starts;
}

std::vector<std::string> Starts(const Worksheet& sheet) {
    std::vector<std::string> starts;
    for (const Exercise& exercise : sheet.Exercises) {
        starts.push_back(exercise.Start);
    }
    return starts;
}

std::multiset<int> StepCounts(const Worksheet& sheet) {
    std::multiset<int> steps;
    for (const Exercise& exercise : sheet.Exercises) {
        steps.insert(exercise.StepsNeeded);
    }
    return steps;
}

struct Case {
    Routine Of;
    int From, To, Count;
};

// Against every start visited: each start is one, needs the steps asked,
// comes once; a range is refused exactly when fewer starts need it.
TEST(RoutineSheetTest, AStepRangeTakesOnlyStartsThatNeedThoseSteps) {
    const Case cases[] = {{{5, 3}, 1, 2, 20}, {{2, 5}, 1, 9, 12}, {{12, 3}, 3, 5, 40},
                          {{6, 4}, 2, 2, 60}, {{10, 2}, 3, 4, 8}, {{16, 2}, 1, 1, 60},
                          {{3, 6}, 4, 6, 30}, {{10, 5}, 2, 3, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.Of.Base << ", " << c.Of.Digits
                                        << " digits, steps " << c.From << "-" << c.To);
        const std::map<std::string, int> every = EveryStart(c.Of);
        int inRange = 0;
        int most = 0;
        for (const auto& [start, steps] : every) {
            inRange += steps >= c.From && steps <= c.To ? 1 : 0;
            most = std::max(most, steps >= c.From && steps <= c.To ? steps : 0);
        }
        if (inRange < c.Count) {
            EXPECT_THROW(MakeRoutineWorksheet(c.Of, c.Count, 5, true, {c.From, c.To, 0}),
                         std::invalid_argument);
            continue;
        }
        const Worksheet sheet = MakeRoutineWorksheet(c.Of, c.Count, 5, true, {c.From, c.To, 0});
        ASSERT_EQ(sheet.Exercises.size(), static_cast<std::size_t>(c.Count));
        const std::vector<std::string> starts = Starts(sheet);
        EXPECT_EQ(std::set(starts.begin(), starts.end()).size(), starts.size());
        for (const Exercise& exercise : sheet.Exercises) {
            ASSERT_EQ(every.count(exercise.Start), 1u) << exercise.Start;
            EXPECT_EQ(exercise.StepsNeeded, every.at(exercise.Start)) << exercise.Start;
            EXPECT_GE(exercise.StepsNeeded, c.From);
            EXPECT_LE(exercise.StepsNeeded, c.To);
        }
        EXPECT_EQ(*StepCounts(sheet).rbegin(), most); // the hardest among them
    }
}

// The plain sheet is Practice's set of the same seed, so that "Practise
// these" and a link open it; made to measure, Practice works the sheet's.
TEST(RoutineSheetTest, PracticeWorksTheSheetsExercises) {
    for (const SheetMeasure& measure :
         {SheetMeasure{}, SheetMeasure{2, 4, 0}, SheetMeasure{0, 0, 3}, SheetMeasure{3, 3, 7}}) {
        SCOPED_TRACE(testing::Message()
                     << measure.StepsFrom << "-" << measure.StepsTo << " v" << measure.Variant);
        const Routine routine{12, 3};
        const Worksheet sheet = MakeRoutineWorksheet(routine, 10, 42, true, measure);
        std::vector<std::string> practised;
        for (const PracticeExercise& exercise : MakeExercises(routine, 10, 42, measure)) {
            practised.push_back(exercise.Start());
        }
        EXPECT_EQ(practised, Starts(sheet));
        if (!measure.Given()) {
            EXPECT_EQ(practised, DrawStarts(routine, 10, 42));
        }
    }
}

// A class's variants: the same routine, count and steps, other starts; the
// same seed and variant, the same sheet, on any machine.
TEST(RoutineSheetTest, VariantsHaveTheSameStepsWithOtherStarts) {
    for (const SheetMeasure& plainMeasure : {SheetMeasure{}, SheetMeasure{4, 6, 0}}) {
        const Routine routine{16, 4};
        const Worksheet plain = MakeRoutineWorksheet(routine, 12, 9, true, plainMeasure);
        std::set<std::string> seen;
        for (const std::string& start : Starts(plain)) {
            seen.insert(start);
        }
        for (int variant = 1; variant <= MostVariants; ++variant) {
            SCOPED_TRACE(variant);
            SheetMeasure measure = plainMeasure;
            measure.Variant = variant;
            const Worksheet sheet = MakeRoutineWorksheet(routine, 12, 9, true, measure);
            EXPECT_EQ(StepCounts(sheet), StepCounts(plain));
            EXPECT_EQ(Starts(sheet), Starts(MakeRoutineWorksheet(routine, 12, 9, true, measure)));
            // Thousands of starts of each step count: no two variants share one.
            for (const std::string& start : Starts(sheet)) {
                EXPECT_TRUE(seen.insert(start).second) << start;
            }
        }
    }
    // Fixed for good: a sheet printed today is printed again next year.
    EXPECT_EQ(Starts(MakeRoutineWorksheet({16, 4}, 3, 9, true, {4, 6, 2})),
              (std::vector<std::string>{"4FE4", "18D1", "AE21"}));
}

// The key works the routine as the pupil does, up to the number that comes
// again, and counts the steps to the first on the cycle.
TEST(RoutineSheetTest, TheKeyGoesOnUntilANumberComesAgain) {
    // Two digits: 13 → 18 → 63, then round the cycle 63 → 27 → 45 → 09 → 81 → 63.
    const Worksheet sheet = MakeRoutineWorksheet({10, 2}, 1, 1, true, {2, 2, 0});
    ASSERT_EQ(sheet.Exercises.size(), 1u);
    const Exercise& exercise = sheet.Exercises[0];
    EXPECT_EQ(exercise.StepsNeeded, 2);
    ASSERT_EQ(exercise.Subtractions.size(), 7u) << exercise.Start;
    const std::string& last = exercise.Subtractions.back();
    EXPECT_EQ(last.substr(last.rfind(' ') + 1),
              exercise.Subtractions[1].substr(exercise.Subtractions[1].rfind(' ') + 1));
    EXPECT_EQ(sheet.Base, 10);
    EXPECT_EQ(sheet.Digits, 2);
}

TEST(RoutineSheetTest, RefusesWhatItCannotMakeSayingWhy) {
    struct Refusal {
        Routine Of;
        SheetMeasure Measure;
        int Count;
        const char* Why;
    };
    const Refusal refusals[] = {
        {{17, 3},
         {},
         5,
         "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 17 with 3 digits."},
        {{10, 7},
         {},
         5,
         "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 10 with 7 digits."},
        {{2, 2}, {}, 5, "Only 2 starting values need 1 step: fewer than the 5 exercises asked."},
        {{12, 3}, {0, 0, 41}, 5, "A variant is 1 to 40, not 41."},
        {{12, 3}, {0, 0, 0}, 61, "A worksheet has 1 to 60 exercises, not 61."},
    };
    for (const Refusal& r : refusals) {
        try {
            MakeRoutineWorksheet(r.Of, r.Count, 1, true, r.Measure);
            ADD_FAILURE() << r.Why;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), r.Why);
        }
    }
    // A range past the routine's most steps names them.
    try {
        MakeRoutineWorksheet({12, 3}, 5, 1, true, {40, 50, 0});
        ADD_FAILURE() << "steps 40-50";
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("In base 12 with 3 digits, starting "
                                     "values need 1 to "))
            << error.what();
    }
}

} // namespace
