#include "routine/Routine.h"

#include "routine/Survey.h"

#include <gtest/gtest.h>

namespace {

TEST(RoutineTest, TakesTheSizesPeopleAskAbout) {
    EXPECT_GE(MostDigits(10), 20);
    EXPECT_GE(MostDigits(16), 12);
    EXPECT_GE(MostDigits(36), 6);
    // Every base reaches 20 million multisets, or the 1000 digits of the
    // two smallest bases, before its limit.
    for (int base = LowestBase; base <= HighestBase; ++base) {
        SCOPED_TRACE(base);
        const int most = MostDigits(base);
        EXPECT_EQ(LimitProblem({base, most}), "");
        EXPECT_TRUE(most == MostDigitsInAnyBase || MultisetCount({base, most + 1}) > MostMultisets);
    }
}

TEST(RoutineTest, SaysWhatTheLimitIs) {
    const std::pair<Routine, const char*> cases[] = {
        {{1, 4}, "The base must be 2 to 36, not 1."},
        {{37, 4}, "The base must be 2 to 36, not 37."},
        {{10, 0}, "The number of digits must be at least 1, not 0."},
        {{10, 22}, "Base 10 goes up to 21 digits in the survey, not 22."},
        {{2, 1001}, "Base 2 goes up to 1000 digits in the survey, not 1001."},
        {{36, 7}, "Base 36 goes up to 6 digits in the survey, not 7."},
    };
    for (const auto& [routine, problem] : cases) {
        SCOPED_TRACE(problem);
        EXPECT_EQ(LimitProblem(routine), problem);
        EXPECT_THROW(SurveyRoutine(routine), std::invalid_argument);
    }
}

TEST(RoutineTest, CountsMultisets) {
    EXPECT_EQ(MultisetCount({10, 20}), 10'015'005u);
    EXPECT_EQ(MultisetCount({16, 12}), 17'383'860u);
    EXPECT_EQ(MultisetCount({2, 5}), 6u);
    EXPECT_EQ(MultisetCount({36, 1000}), UINT64_MAX); // saturates
}

} // namespace
