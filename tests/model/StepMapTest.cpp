/*
 * Builds a table for a mode, turns it into a StepMap, and checks the map's text for single numbers
 * and its layout for the whole mode. StepMap::Of and Describe are both given the table, and the
 * tests pass the same one to each, so steps and path agree.
 */
#include "model/StepMap.h"

#include <gtest/gtest.h>

namespace {

TPopulation Computed(const TMode& mode) {
    TPopulation population;
    ComputeMode(population, mode);
    return population;
}

// What the map says of a number when hovered or reached with the cursor.
TEST(StepMapTest, DescribesANumbersPathOrWhyItHasNone) {
    const TPopulation four = Computed(FourDigits);
    // A copy, so that the cases on the unchanged table keep their path. Row 0 is 9998, the highest
    // start value.
    TPopulation unreached = four;
    unreached.Origins[0].CyclesNeeded = 0; // no start value does this; a table set by hand may
    const TPopulation three = Computed(ThreeDigits);
    const struct {
        // Held by reference: the three tables must outlive the cases.
        const TPopulation& table;
        int number;
        const char* text;
    } cases[] = {
        {four, 9998, "9998: 5 steps \u2014 999, 8991, 8082, 8532, 6174"},
        {four, 6174, "6174: 1 step \u2014 6174"},
        {four, 7777, "7777: not a starting value (all digits equal)"},
        {four, 0, "0: not a starting value (all digits equal)"},
        {unreached, 9998, "9998: 6174 not reached in 8 steps"},
        {three, 5, "5: 1 step \u2014 495"}, // 500 - 005
        {three, 998, "998: 6 steps \u2014 99, 891, 792, 693, 594, 495"},
        {three, 495, "495: 1 step \u2014 495"},
        {three, 444, "444: not a starting value (all digits equal)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const StepMap map = StepMap::Of(c.table);
        EXPECT_EQ(map.Describe(c.table, c.number), c.text);
    }
}

TEST(StepMapTest, LaysOutEveryNumberOfTheModeWithItsRow) {
    for (const TMode& mode : Modes) {
        SCOPED_TRACE(mode.DigitCount);
        const TPopulation population = Computed(mode);
        const StepMap map = StepMap::Of(population);
        EXPECT_EQ(map.NumberCount(), mode.NumberCount());
        // The grid has no partly filled last row.
        EXPECT_EQ(map.Rows() * StepMap::Columns, mode.NumberCount());
        EXPECT_EQ(map.startCount, mode.StartCount);
        // Table rows count from 1 and run from the highest start value down.
        EXPECT_EQ(map.TableRowOf(mode.Highest()), 1);
        EXPECT_EQ(map.TableRowOf(mode.Lowest()), mode.StartCount);
        EXPECT_EQ(map.StepsOf(0), StepMap::NotAStartValue);
        // The constant still takes one subtraction to come to itself: 7641 - 1467 = 6174.
        EXPECT_EQ(map.StepsOf(mode.Constant), 1);
    }
}

} // namespace
