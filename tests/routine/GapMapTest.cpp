/*
 * Walks gap vectors in index order and checks that the index, the vector, the digits of the
 * difference and the next gap vector agree with a step worked on a representative number, then
 * checks the number of gap vectors against known values.
 */
#include "routine/GapMap.h"

#include "routine/Routine.h"

#include <gtest/gtest.h>

namespace {

// The map read straight off the gaps against a step worked on a number
// with those gaps, for every gap vector, in order, of a few routines.
TEST(GapMapTest, EveryGapVectorStepsAsANumberWithItsGaps) {
    for (const Routine routine : {Routine{10, 4}, Routine{10, 9}, Routine{2, 7}, Routine{3, 8},
                                  Routine{7, 11}, Routine{16, 6}, Routine{36, 5}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Gaps gaps(routine.Base, routine.Digits);
        ASSERT_EQ(gaps.Count(), GapVectorCount(routine.Base, routine.Digits));
        Counts vector = gaps.Vector(0);
        Counts stepped;
        Counts difference;
        Counts next;
        Counts expectedNext;
        std::vector<DigitRun> runs;
        std::uint64_t index = 0;
        do {
            ASSERT_EQ(gaps.Index(vector), index);
            ASSERT_EQ(gaps.Vector(index), vector);
            // stepped is filled here and read again below to work out the expected next gaps.
            StepCounts(gaps.Representative(vector), routine.Digits, stepped, &runs);
            gaps.Next(vector, difference, next);
            ASSERT_EQ(difference, stepped);
            ASSERT_EQ(gaps.DifferenceText(vector), TextOf(runs, routine.Digits));
            gaps.Of(stepped, expectedNext);
            ASSERT_EQ(next, expectedNext);
            ++index;
        } while (gaps.Advance(vector));
        // Without this, an Advance that stopped early would pass unnoticed.
        EXPECT_EQ(index, gaps.Count());
    }
}

TEST(GapMapTest, CountsGapVectorsFarPastTheSurvey) {
    // These are C(d/2 + b - 1, b - 1) with d/2 rounded down: base 10 with 4 digits gives C(11, 9)
    // = 55.
    EXPECT_EQ(GapVectorCount(10, 4), 55u);
    EXPECT_EQ(GapVectorCount(10, 40), 10'015'005u);      // C(29, 9)
    EXPECT_EQ(GapVectorCount(10, 100), 12'565'671'261u); // C(59, 9)
    EXPECT_EQ(GapVectorCount(2, 1000), 501u);
    EXPECT_EQ(GapVectorCount(36, 1), 1u);
}

} // namespace
