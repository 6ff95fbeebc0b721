#include "practice/PlatformRecord.h"

#include <gtest/gtest.h>

namespace {

RightStep NextStep(const PracticeSet& set) {
    return StepFrom(set.Of(), set.Current().Number());
}

// The first exercise worked with a wrong difference on its first step and
// a hint on its second, then every step right; the steps needed once wrong.
PracticeSet WorkedWithMistakes() {
    std::uint64_t seed = 1;
    while (PracticeSet({10, 4}, 3, seed).Current().StepsNeeded() < 3) {
        ++seed; // a first exercise of three steps at least
    }
    PracticeSet set({10, 4}, 3, seed);
    const RightStep first = NextStep(set);
    set.Step(first.LargestFirst, first.SmallestFirst, "1");
    set.Step(first.LargestFirst, first.SmallestFirst, first.Difference);
    if (!set.Current().Ended()) {
        set.Hint("", "", "");
    }
    while (!set.Current().Ended()) {
        const RightStep step = NextStep(set);
        set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
    }
    set.Done();
    set.Steps("9");
    set.Steps(std::to_string(set.Current().StepsNeeded()));
    return set;
}

// The score is the summary's, out of every step the set asks for; each
// step taken and the steps needed are one interaction with the pupil's
// first answer as written and the right one.
TEST(PlatformRecordTest, ScoresAndInteractionsFollowTheRecord) {
    const PracticeSet set = WorkedWithMistakes();
    const PlatformRecord record = PlatformRecordOf(set);
    const PracticeExercise& first = set.Exercises()[0];
    ASSERT_GE(first.StepsTaken(), 2);

    EXPECT_EQ(record.Score, set.Summary().StepsRightFirstTime);
    int steps = 0;
    for (const PracticeExercise& exercise : set.Exercises()) {
        steps += exercise.StepsNeeded();
    }
    EXPECT_EQ(record.MostScore, steps);
    EXPECT_EQ(record.Exercise, 2);
    EXPECT_FALSE(record.Finished);

    ASSERT_EQ(record.Interactions.size(), first.RightFirstTimeEach().size() + 1);
    const RightStep right = StepFrom(set.Of(), first.Start());
    const PlatformInteraction& wrong = record.Interactions[0];
    EXPECT_EQ(wrong.Id, "e1-s1");
    EXPECT_EQ(wrong.Answer, right.LargestFirst + "-" + right.SmallestFirst + "=1");
    EXPECT_EQ(wrong.Correct,
              right.LargestFirst + "-" + right.SmallestFirst + "=" + right.Difference);
    EXPECT_EQ(wrong.Description,
              "Exercise 1, step 1: " + right.LargestFirst + " − " + right.SmallestFirst);
    EXPECT_FALSE(wrong.Right);
    EXPECT_FALSE(record.Interactions[1].Right) << "a hint shown is not right at the first try";
    for (std::size_t step = 2; step < first.RightFirstTimeEach().size(); ++step) {
        EXPECT_TRUE(record.Interactions[step].Right) << step;
    }
    const PlatformInteraction& steps_needed = record.Interactions.back();
    EXPECT_EQ(steps_needed.Id, "e1-steps");
    EXPECT_EQ(steps_needed.Answer, "9");
    EXPECT_EQ(steps_needed.Correct, std::to_string(first.StepsNeeded()));
    EXPECT_FALSE(steps_needed.Right);
}

// A set untouched reports nothing but its most score; passing is counted
// in whole steps against the per cent asked, and the per cent shown never
// reaches the pass mark of a score that misses it.
TEST(PlatformRecordTest, PassesAtThePerCentAskedOfTheSetsSteps) {
    EXPECT_TRUE(PlatformRecordOf(PracticeSet({10, 4}, 3, 7)).Interactions.empty());
    struct Case {
        int score;
        int most;
        int percent;
        bool passes;
        int shown; // per cent
    } const cases[] = {{28, 35, 80, true, 80},    {27, 35, 80, false, 77},  {0, 35, 0, true, 0},
                       {35, 35, 100, true, 100},  {34, 35, 100, false, 97}, {0, 0, 0, false, 0},
                       {239, 240, 100, false, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.most) + " at " +
                     std::to_string(c.percent));
        PlatformRecord record;
        record.Score = c.score;
        record.MostScore = c.most;
        EXPECT_EQ(Passes(record, c.percent), c.passes);
        EXPECT_EQ(ScorePercent(record), c.shown);
        EXPECT_EQ(ScorePercent(record) >= c.percent, c.passes || c.most == 0)
            << "the per cent shown agrees with passing";
    }
}

} // namespace
