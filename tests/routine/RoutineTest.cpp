/*
 * Pins how large a routine may be and how its size is counted. LimitProblem and its two path
 * variants answer with a sentence, empty when the size is allowed, and SurveyRoutine has to refuse
 * by exception what LimitProblem objects to. The limit on surveys comes from the number of gap
 * vectors, while paths are held only to a base range and 1000 digits.
 */
#include "routine/Routine.h"

#include "routine/GapMap.h"
#include "routine/Survey.h"

#include <gtest/gtest.h>

namespace {

TEST(RoutineTest, TakesTheSizesPeopleAskAbout) {
    // These are floors and may be exceeded; the exact limits of bases 10 and 36, 51 and 15 digits,
    // are fixed by the sentences in the next test.
    EXPECT_GE(MostDigits(10), 50);
    EXPECT_GE(MostDigits(16), 19);
    EXPECT_GE(MostDigits(36), 9);
    // Every base reaches its limit of gap vectors, or the 1000 digits of the
    // smallest bases, before its limit.
    for (int base = LowestBase; base <= HighestBase; ++base) {
        SCOPED_TRACE(base);
        const int most = MostDigits(base);
        EXPECT_EQ(LimitProblem({base, most}), "");
        // Shows the limit is not too low: unless the digit cap stops the base, one digit more
        // would pass the allowed count.
        EXPECT_TRUE(most == MostDigitsInAnyBase ||
                    GapVectorCount(base, most + 1) > MostSurveyedGapVectors);
        EXPECT_LE(GapVectorCount(base, most), MostSurveyedGapVectors);
    }
}

TEST(RoutineTest, SaysWhatTheLimitIs) {
    const std::pair<Routine, const char*> cases[] = {
        {{1, 4}, "The base must be 2 to 36, not 1."},
        {{37, 4}, "The base must be 2 to 36, not 37."},
        {{10, 0}, "The number of digits must be at least 1, not 0."},
        {{10, 52}, "Base 10 goes up to 51 digits in the survey, not 52."},
        {{2, 1001}, "Base 2 goes up to 1000 digits in the survey, not 1001."},
        {{36, 16}, "Base 36 goes up to 15 digits in the survey, not 16."},
        {{5, 386}, "Base 5 goes up to 385 digits in the survey, not 386."},
    };
    for (const auto& [routine, problem] : cases) {
        SCOPED_TRACE(problem);
        EXPECT_EQ(LimitProblem(routine), problem);
        EXPECT_THROW(SurveyRoutine(routine), std::invalid_argument);
    }
}

// A path is a few subtractions at any size: only the digits are limited.
TEST(RoutineTest, APathHasOnlyTheDigitLimit) {
    const std::pair<Routine, const char*> cases[] = {
        {{10, 30}, ""},
        {{36, 1000}, ""},
        {{10, 1001}, "A path takes at most 1000 digits, not 1001."},
        {{37, 4}, "The base must be 2 to 36, not 37."},
        {{10, 0}, "The number of digits must be at least 1, not 0."},
    };
    for (const auto& [routine, problem] : cases) {
        SCOPED_TRACE(RoutineName(routine));
        EXPECT_EQ(PathLimitProblem(routine), problem);
    }
    // The command line's go on past 36, written with colons.
    EXPECT_EQ(WidePathLimitProblem({37, 4}), "");
    // Both limits are inclusive, tried here at once.
    EXPECT_EQ(WidePathLimitProblem({1'000'000, 1000}), "");
    EXPECT_EQ(WidePathLimitProblem({1'000'001, 4}), "The base must be 2 to 1000000, not 1000001.");
    EXPECT_EQ(WidePathLimitProblem({40, 1001}), "A path takes at most 1000 digits, not 1001.");
}

TEST(RoutineTest, CountsMultisets) {
    // The count is a binomial: 20 digits out of 10 values give 29 over 9, which is 10,015,005.
    // Five binary digits give 6, one for each number of ones from 0 to 5.
    EXPECT_EQ(MultisetCount({10, 20}), 10'015'005u);
    EXPECT_EQ(MultisetCount({16, 12}), 17'383'860u);
    EXPECT_EQ(MultisetCount({2, 5}), 6u);
    EXPECT_EQ(MultisetCount({10, 40}), 2'054'455'634u);
    EXPECT_EQ(MultisetCount({36, 1000}), UINT64_MAX); // saturates
}

} // namespace
