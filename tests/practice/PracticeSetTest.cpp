#include "practice/PracticeSet.h"

#include "model/Worksheet.h"

#include <gtest/gtest.h>

namespace {

void FinishCurrent(PracticeSet& set) {
    while (!set.Current().Ended()) {
        const RightStep step = StepFrom(set.Of(), set.Current().Number());
        ASSERT_TRUE(set.Step(step.LargestFirst, step.SmallestFirst, step.Difference).Right());
    }
    ASSERT_TRUE(set.Done().Right());
    ASSERT_TRUE(set.Steps(std::to_string(set.Current().StepsNeeded())).Right());
}

// The set moves on only when the steps needed are right, stays on its last
// exercise once finished, and counts as unfinished work only once begun.
TEST(PracticeSetTest, MovesOnWhenAnExerciseIsFinished) {
    PracticeSet set({10, 4}, 3, 7);
    ASSERT_EQ(set.Exercises().size(), 3u);
    EXPECT_TRUE(set.IsTableRoutine());
    EXPECT_FALSE(set.HasUnfinishedWork());

    const RightStep first = StepFrom(set.Of(), set.Current().Number());
    ASSERT_TRUE(set.Step(first.LargestFirst, first.SmallestFirst, first.Difference).Right());
    EXPECT_TRUE(set.HasUnfinishedWork());
    FinishCurrent(set);
    EXPECT_EQ(set.CurrentIndex(), 1u);

    // A wrong count keeps the exercise.
    while (!set.Current().Ended()) {
        const RightStep step = StepFrom(set.Of(), set.Current().Number());
        set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
    }
    set.Done();
    EXPECT_FALSE(set.Steps(std::to_string(set.Current().StepsNeeded() + 1)).Right());
    EXPECT_EQ(set.CurrentIndex(), 1u);
    ASSERT_TRUE(set.Steps(std::to_string(set.Current().StepsNeeded())).Right());

    FinishCurrent(set);
    EXPECT_EQ(set.CurrentIndex(), 2u);
    EXPECT_TRUE(set.IsFinished());
    EXPECT_FALSE(set.HasUnfinishedWork());
    EXPECT_EQ(set.Summary().Finished, 3);
    EXPECT_FALSE(PracticeSet({12, 5}, 3, 7).IsTableRoutine());
}

// A hint fills the first field not yet right (letters in either case count
// as written), else the difference; none once the routine has ended.
TEST(PracticeSetTest, AHintFillsTheFirstFieldNotYetRight) {
    PracticeSet set({16, 3}, 1, 5);
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    std::string lower = step.LargestFirst;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Case {
        std::string largest, smallest;
        StepField field;
        std::string text;
    };
    const Case cases[] = {
        {"", "", StepField::LargestFirst, step.LargestFirst},
        {"1", step.SmallestFirst, StepField::LargestFirst, step.LargestFirst},
        {lower, "", StepField::SmallestFirst, step.SmallestFirst},
        {step.LargestFirst, step.SmallestFirst, StepField::Difference, step.Difference},
    };
    for (const Case& c : cases) {
        const std::optional<FieldHint> hint = set.Hint(c.largest, c.smallest, "");
        ASSERT_TRUE(hint) << c.largest << " " << c.smallest;
        EXPECT_EQ(hint->Field, c.field) << c.largest << " " << c.smallest;
        EXPECT_EQ(hint->Text, c.text);
    }
    EXPECT_EQ(set.Current().Hints(), 4);

    PracticeSet ended({10, 4}, 1, 5);
    while (!ended.Current().Ended()) {
        const RightStep next = StepFrom(ended.Of(), ended.Current().Number());
        ended.Step(next.LargestFirst, next.SmallestFirst, next.Difference);
    }
    EXPECT_FALSE(ended.Hint("", "", ""));
    EXPECT_EQ(ended.Current().Hints(), 0);
}

// The record counts what a teacher would: Enter on a right field with the
// next empty and a hint that shows nothing are no slips; a field's first
// check that finds a mistake, a hint that shows something, Done too soon,
// a step past the end and a wrong count are, each kept with where it was.
TEST(PracticeSetTest, TheRecordCountsEachSlipAndNothingElse) {
    PracticeSet set({10, 4}, 1, 7); // one exercise: the one with the mode's most steps
    const RightStep first = StepFrom(set.Of(), set.Current().Number());
    EXPECT_EQ(set.Step(first.LargestFirst, "", "").Step.Mistake, StepMistake::Empty);
    EXPECT_FALSE(set.Hint(first.LargestFirst, first.SmallestFirst, first.Difference)->Text.empty());
    ASSERT_TRUE(set.Step(first.LargestFirst, first.SmallestFirst, first.Difference).Right());
    EXPECT_EQ(set.Current().StepsRightFirstTime(), 1);
    EXPECT_EQ(set.Current().Hints(), 0);
    EXPECT_TRUE(set.Current().Mistakes().empty());

    set.Done(); // too soon
    while (!set.Current().Ended()) {
        const RightStep step = StepFrom(set.Of(), set.Current().Number());
        std::string off = step.Difference;
        off.back() = static_cast<char>('0' + (off.back() - '0' + 5) % 10); // the units, off by 5
        set.Step(step.LargestFirst, step.SmallestFirst, off); // the first check: a slip
        set.Step(step.LargestFirst, step.SmallestFirst, off); // the same again: recorded too
        ASSERT_TRUE(set.Step(step.LargestFirst, step.SmallestFirst, step.Difference).Right());
    }
    set.Step("7641", "1467", "6174"); // past the end
    set.Done();
    set.Steps("99");
    ASSERT_TRUE(set.Steps(std::to_string(set.Current().StepsNeeded())).Right());

    const PracticeExercise& worked = set.Exercises()[0];
    const int steps = worked.StepsTaken();
    ASSERT_EQ(steps, 7);
    EXPECT_EQ(worked.StepsRightFirstTime(), 1);
    std::vector<std::pair<StepMistake, ExerciseMistake>> kinds;
    for (const RecordedMistake& m : worked.Mistakes()) {
        kinds.emplace_back(m.StepKind, m.ExerciseKind);
    }
    std::vector<std::pair<StepMistake, ExerciseMistake>> expected{
        {StepMistake::None, ExerciseMistake::StoppedEarly}};
    expected.insert(expected.end(), static_cast<std::size_t>(2 * (steps - 1)),
                    {StepMistake::ColumnWrong, ExerciseMistake::None});
    expected.emplace_back(StepMistake::None, ExerciseMistake::WentOn);
    expected.emplace_back(StepMistake::None, ExerciseMistake::StepsWrong);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(worked.Mistakes().back().Step, steps);
    EXPECT_EQ(worked.StepsAnswers(), (std::vector<std::string>{"99", std::to_string(steps)}));
    ASSERT_EQ(worked.FirstAnswers().size(), static_cast<std::size_t>(steps));
    EXPECT_EQ(worked.FirstAnswers()[0].SmallestFirst, "");
    const std::string summary = SummaryText(set.Summary());
    EXPECT_EQ(summary.substr(summary.find('\n') + 1),
              "Exercise 1: Done too soon, a column of the difference wrong (12), a step after the "
              "end, the steps needed counted wrong.");
}

TEST(PracticeSetTest, ASeedIsOneToEighteenDecimalDigits) {
    EXPECT_EQ(SeedOfText("0"), 0u);
    EXPECT_EQ(SeedOfText("007"), 7u);
    EXPECT_EQ(SeedOfText("999999999999999999"), 999999999999999999u);
    for (const char* wrong : {"", "1234567890123456789", "-1", "+1", " 1", "1 ", "1e3", "0x10"}) {
        EXPECT_FALSE(SeedOfText(wrong)) << wrong;
    }
}

} // namespace
