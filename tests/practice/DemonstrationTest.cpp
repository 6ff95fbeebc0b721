/*
 * Checks the worked subtraction that Demonstration lays out as a flat list of sub-steps, by
 * walking that list with an index. The first test compares each step with FollowPath as an
 * independent source and redoes the column arithmetic itself, over several bases and widths. The
 * walk relies on a fixed layout: one Number, then for each step the two arrangements, one Column
 * per digit and a Next. The second test pins the exact sentences, the route text and the starts
 * that the constructor refuses.
 */
#include "practice/Demonstration.h"

#include "routine/Path.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// For a table of starts, the sub-steps hold the routine's own steps: each
// step's arrangements, its columns from the right making its difference
// with every borrow where it is taken, and the difference as the next
// number, until the routine ends where Practice ends it.
TEST(DemonstrationTest, TheSubStepsAreTheRoutineColumnByColumn) {
    struct Case {
        Routine routine;
        const char* start;
        // Steps expected until the end; 0 marks a start whose end is checked by a repeated number
        // instead of by a count.
        int steps;
    };
    const Case cases[] = {
        {{10, 4}, "3524", 3}, // 3087, 8352, 6174
        {{10, 4}, "1000", 5}, // a borrow through every zero: 0999
        {{10, 3}, "100", 6},  // a leading zero kept: 099
        {{12, 3}, "3ab", 0},  // another base, ended where a number comes again
        {{2, 3}, "110", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const Demonstration shown(c.routine, c.start);
        const Path path = FollowPath(c.routine, c.start);
        const std::vector<SubStep>& subSteps = shown.SubSteps();
        ASSERT_EQ(subSteps.front().Kind, SubStepKind::Number);
        EXPECT_EQ(subSteps.front().Number, path.Start);
        std::size_t at = 1;
        int step = 0;
        for (;; ++step) {
            // Bounds a loop that has no condition of its own: if Ended were never set, the walk
            // would run past the sub-steps. The two extra steps leave room for going on beyond the
            // path's end, where the empty PathStep turns the comparisons with the path off.
            ASSERT_LT(static_cast<std::size_t>(step), path.Steps.size() + 2);
            // The path stops at the attractor; past it a cycle repeats.
            const PathStep right = static_cast<std::size_t>(step) < path.Steps.size()
                                       ? path.Steps[static_cast<std::size_t>(step)]
                                       : PathStep{};
            ASSERT_EQ(subSteps[at].Kind, SubStepKind::LargestFirst);
            const std::string number = subSteps[at].Number;
            if (!right.Next.empty()) {
                EXPECT_EQ(subSteps[at].LargestFirst, right.Descending);
                EXPECT_EQ(subSteps[at + 1].SmallestFirst, right.Ascending);
            }
            ASSERT_EQ(subSteps[at + 1].Kind, SubStepKind::SmallestFirst);
            const std::vector<SubtractionColumn>& columns = shown.ColumnsOf(step);
            ASSERT_EQ(columns.size(), static_cast<std::size_t>(c.routine.Digits));
            std::string difference;
            for (int k = 0; k < c.routine.Digits; ++k) {
                const SubStep& column = subSteps[at + 2 + static_cast<std::size_t>(k)];
                ASSERT_EQ(column.Kind, SubStepKind::Column);
                EXPECT_EQ(column.Columns, k + 1);
                const SubtractionColumn& written = columns[static_cast<std::size_t>(k)];
                // The top digit as it stands when subtracted, less what it lent and plus the base
                // if it borrows. In 1000 − 0001 the second column from the right gives 0 − 1 + 10
                // = 9.
                const int top =
                    written.Top - (written.Lent ? 1 : 0) + (written.Borrows ? c.routine.Base : 0);
                EXPECT_EQ(top - written.Bottom, written.Digit);
                EXPECT_GE(written.Digit, 0);
                // A borrow is taken from the column it is lent by.
                EXPECT_EQ(written.Lent, k > 0 && columns[static_cast<std::size_t>(k) - 1].Borrows);
                // Columns come from the right, so each digit goes in front: 9, 99, 999, 0999.
                difference.insert(0, 1, DigitChar(written.Digit));
                EXPECT_EQ(column.Difference, difference);
            }
            EXPECT_FALSE(columns.back().Borrows); // the larger number on top
            const SubStep& next = subSteps[at + 2 + columns.size()];
            ASSERT_EQ(next.Kind, SubStepKind::Next);
            EXPECT_EQ(next.Number, difference);
            if (!right.Next.empty()) {
                EXPECT_EQ(difference, right.Next);
            }
            // The route holds the start as well as each difference, so after the first step, where
            // step is 0, it has two entries.
            EXPECT_EQ(next.Route.size(), static_cast<std::size_t>(step) + 2);
            EXPECT_EQ(next.Route.back(), difference);
            EXPECT_NE(number, "");
            // Two arrangements, the columns and the Next: with four digits the index goes from 1
            // to 8.
            at += 3 + columns.size();
            if (next.Ended) {
                break;
            }
        }
        EXPECT_EQ(at, subSteps.size());
        if (c.steps > 0) {
            // The break leaves before step is incremented, so the count is one more than the
            // index.
            EXPECT_EQ(step + 1, c.steps);
        } else {
            // Ended where a number came again.
            const std::vector<std::string>& route = subSteps.back().Route;
            // The search leaves out the last entry, which would otherwise find itself. In base 2,
            // 110 − 011 = 011 and 011 gives 011 again, so the route repeats at its third entry.
            EXPECT_NE(std::find(route.begin(), route.end() - 1, route.back()), route.end() - 1);
        }
    }
}

TEST(DemonstrationTest, EachSubStepIsSaidAsTheTeacherSaysIt) {
    const Demonstration shown({10, 4}, "1000");
    // With four digits, 3 to 6 are the columns and 7 is the first Next; column 3, at 5, repeats
    // the case of column 2.
    const std::vector<SubStep>& s = shown.SubSteps();
    EXPECT_EQ(s[0].Sentence, "Start with 1000.");
    EXPECT_EQ(s[1].Sentence, "The digits of 1000 from the largest to the smallest: 1000.");
    EXPECT_EQ(s[2].Sentence, "And from the smallest to the largest: 0001. Subtract: 1000 − 0001.");
    EXPECT_EQ(s[3].Sentence, "Column 1 from the right: 0 is less than 1, so borrow 1 from the "
                             "next column: 10 − 1 = 9.");
    EXPECT_EQ(s[4].Sentence, "Column 2 from the right: 0, less the 1 lent, and 1 borrowed from "
                             "the next column: 9 − 0 = 9.");
    EXPECT_EQ(s[6].Sentence, "Column 4 from the right: 1, less the 1 lent, is 0: 0 − 0 = 0.");
    EXPECT_EQ(s[7].Sentence, "The difference, 0999, is the next number.");
    EXPECT_EQ(s.back().Sentence, "6174: the routine ends here, after 5 steps.");
    EXPECT_EQ(shown.RouteText(7), "1000 → 0999   Steps: 1");
    EXPECT_EQ(Demonstration({10, 3}, "495").SubSteps().back().Sentence,
              "495: the routine ends here, after 1 step.");
    // The sentence writes numbers in the routine's base: 13 in base 12 is fifteen, and fifteen
    // less B, eleven, is 4.
    EXPECT_EQ(Demonstration({12, 3}, "3AB").SubSteps()[3].Sentence,
              "Column 1 from the right: 3 is less than B, so borrow 1 from the next column: 13 − "
              "B = 4.");
    // Equal digits leave a difference of zero, and x is no digit in base 10; both are refused on
    // construction.
    EXPECT_THROW(Demonstration({10, 4}, "7777"), std::invalid_argument);
    EXPECT_THROW(Demonstration({10, 4}, "12x4"), std::invalid_argument);
}

} // namespace
