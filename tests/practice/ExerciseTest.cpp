#include "practice/Exercise.h"

#include "model/Worksheet.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Steps right through an exercise as the answer key has them.
void WorkRight(PracticeExercise& exercise) {
    while (!exercise.Ended()) {
        const RightStep step = StepFrom(exercise.Of(), exercise.Number());
        ASSERT_TRUE(exercise.Step(step.LargestFirst, step.SmallestFirst, step.Difference).Right());
    }
}

// Every exercise of a worksheet, worked right, ends where its key ends,
// with the key's steps.
TEST(ExerciseTest, AWorksheetWorkedRightIsItsKey) {
    int zeroKept = 0;
    for (const TMode& mode : Modes) {
        const Worksheet sheet = MakeWorksheet(mode, 20, 7);
        const std::string constant = mode.DigitCount == 4 ? "6174" : "495";
        for (const Exercise& exercise : sheet.Exercises) {
            PracticeExercise practice({10, mode.DigitCount}, std::to_string(exercise.StartValue),
                                      constant);
            WorkRight(practice);
            EXPECT_EQ(practice.Lines(), exercise.Subtractions);
            EXPECT_EQ(practice.StepsNeeded(), exercise.StepsNeeded);
            // Every number at the routine's width, leading zeros kept:
            // "544 − 445 = 099", never "= 99".
            const std::string digits(static_cast<std::size_t>(mode.DigitCount), '#');
            const std::string form = digits + " \u2212 " + digits + " = " + digits;
            for (std::string line : practice.Lines()) {
                zeroKept += line.find(" = 0") != std::string::npos ? 1 : 0;
                std::replace_if(line.begin(), line.end(), ::isdigit, '#');
                EXPECT_EQ(line, form);
            }
        }
    }
    EXPECT_GT(zeroKept, 0); // the sets hold such a difference
}

TEST(ExerciseTest, StoppingEarlyGoingOnAndCountingWrongAreMistakes) {
    PracticeExercise exercise({10, 4}, "3524", std::string("6174"));
    EXPECT_EQ(exercise.Done().Mistake, ExerciseMistake::StoppedEarly);
    EXPECT_EQ(exercise.Done().Sentence, "Not yet: go on until the difference is 6174.");
    // A mistake first, then the step right: not right at the first try.
    EXPECT_FALSE(exercise.Step("5432", "2345", "3097").Right());
    EXPECT_TRUE(exercise.Step("5432", "2345", "3087").Right());
    const std::optional<FieldHint> hint = exercise.Hint("", "", "");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Text, "8730");
    EXPECT_TRUE(exercise.Step("8730", "0378", "8352").Right());
    EXPECT_TRUE(exercise.Step("8532", "2358", "6174").Right());
    EXPECT_TRUE(exercise.Ended());
    EXPECT_EQ(exercise.Number(), "6174");

    const ExerciseVerdict wentOn = exercise.Step("7641", "1467", "6174");
    EXPECT_EQ(wentOn.Mistake, ExerciseMistake::WentOn);
    EXPECT_EQ(wentOn.Sentence, "The routine ended at 6174: press Done and count the steps.");
    EXPECT_EQ(exercise.Lines().size(), 3u);

    EXPECT_TRUE(exercise.Done().Right());
    EXPECT_EQ(exercise.Steps("three").Mistake, ExerciseMistake::StepsNotANumber);
    EXPECT_EQ(exercise.Steps("4").Sentence, "Not 4: count the subtractions up to the first 6174.");
    EXPECT_FALSE(exercise.IsFinished());
    EXPECT_TRUE(exercise.Steps("\uFF13 ").Right()); // a full-width 3, a space after it
    EXPECT_TRUE(exercise.IsFinished());

    PracticeExercise untouched({10, 4}, "2111", std::string("6174"));
    const PracticeSummary summary = SummaryOf({exercise, untouched}, 7);
    EXPECT_EQ(SummaryText(summary),
              "Exercises finished: 1 of 2. Steps right at the first try: 1 of 3. Hints: 1. Seed: "
              "7.\nExercise 1: Done too soon (2), a borrow not taken off, a step after the end, "
              "the steps needed not written as a number, the steps needed counted wrong.");
}

// Another routine ends when a number comes again; 6174 itself needs 1,
// as the table counts it, and so does a cycle's member.
TEST(ExerciseTest, ARoutineEndsWhereANumberComesAgain) {
    PracticeExercise fixedPoint({10, 4}, "6174", std::string("6174"));
    WorkRight(fixedPoint);
    EXPECT_EQ(fixedPoint.Lines().size(), 1u);
    EXPECT_EQ(fixedPoint.StepsNeeded(), 1);

    PracticeExercise cycle({10, 5}, "53955");
    WorkRight(cycle);
    EXPECT_EQ(cycle.Lines(), (std::vector<std::string>{"95553 \u2212 35559 = 59994",
                                                       "99954 \u2212 45999 = 53955"}));
    EXPECT_EQ(cycle.StepsNeeded(), 1);
    EXPECT_EQ(cycle.Step("95553", "35559", "59994").Mistake, ExerciseMistake::WentOn);
    EXPECT_TRUE(cycle.Done().Right());
    EXPECT_TRUE(cycle.Steps("1").Right());

    PracticeExercise hexadecimal({16, 3}, "a1b");
    EXPECT_EQ(hexadecimal.Start(), "A1B");
    WorkRight(hexadecimal);
    EXPECT_TRUE(hexadecimal.Done().Right());
}

// Another routine's exercises: different, no repdigits, the same for a
// seed; as many as a small routine has.
TEST(ExerciseTest, OtherRoutinesDrawTheirStartsFromTheSeed) {
    const std::vector<std::string> starts = DrawStarts({12, 5}, 10, 42);
    ASSERT_EQ(starts.size(), 10u);
    EXPECT_EQ(DrawStarts({12, 5}, 10, 42), starts);
    EXPECT_NE(DrawStarts({12, 5}, 10, 43), starts);
    for (const std::string& start : starts) {
        EXPECT_EQ(start.size(), 5u);
        EXPECT_NE(start.find_first_not_of(start[0]), std::string::npos) << start;
        EXPECT_EQ(std::count(starts.begin(), starts.end(), start), 1);
    }
    std::vector<std::string> both = DrawStarts({2, 2}, 10, 1);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"01", "10"}));
    EXPECT_TRUE(CanPractise({16, 6}));
    EXPECT_FALSE(CanPractise({17, 4}));
    EXPECT_FALSE(CanPractise({10, 7}));
    EXPECT_FALSE(CanPractise({10, 1}));
}

} // namespace
