/*
 * Checks the text that explains one table cell, found by column and row, for both digit counts.
 * The explanation is appended to a string the caller owns, so a cell with nothing to explain shows
 * up as an empty string.
 */
#include "model/TableText.h"

#include <gtest/gtest.h>

namespace {

std::string Explanation(const TPopulation& population, int column, int row) {
    std::string text;
    AppendTableExplanation(population, column, row, text);
    return text;
}

TEST(TableTextTest, CycleCellsExplainTheirSubtractionAtTheModesWidth) {
    TPopulation four;
    ComputeMode(four, FourDigits);
    TPopulation three;
    ComputeMode(three, ThreeDigits);
    // Column 2 holds the first subtraction, column 9 the eighth, column 10 the step count; rows
    // start at 1. Row 3822 is 6174 itself: 9998 down to 6174 is 3825 numbers, less the repdigits
    // 8888, 7777 and 6666.
    const struct {
        const TPopulation& table;
        int column;
        int row;
        const char* text;
    } cases[] = {
        {four, 2, 1, "9998 \u2212 8999 = 0999"},
        {four, 3, 1, "9990 \u2212 0999 = 8991"}, // 999 is stepped as 0999
        {four, 6, 1, "8532 \u2212 2358 = 6174"},
        {four, 9, 1, "7641 \u2212 1467 = 6174"},
        {four, 10, 1, "6174 is reached at step 5"},
        {four, 2, 9990, "1000 \u2212 0001 = 0999"}, // the last row: start value 1
        {four, 10, 3822, "6174 is reached at step 1"},
        {four, 0, 1, ""},
        {four, 1, 1, ""},
        {four, 2, 0, ""},
        {four, 2, 9991, ""},
        {three, 2, 1, "998 \u2212 899 = 099"},
        {three, 3, 1, "990 \u2212 099 = 891"},
        {three, 10, 1, "495 is reached at step 6"},
        {three, 2, 990, "100 \u2212 001 = 099"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.table.DigitCount) + " digits, " + std::to_string(c.column) +
                     ", " + std::to_string(c.row));
        EXPECT_EQ(Explanation(c.table, c.column, c.row), c.text);
    }
}

TEST(TableTextTest, SaysSoWhenTheConstantIsNotReached) {
    TPopulation population;
    ComputeMode(population, FourDigits);
    // Row 1 of the text is Origins[0], so the change shows in the cell read next.
    population.Origins[0].CyclesNeeded = 0; // no start value does this; a table set by hand may
    EXPECT_EQ(Explanation(population, 10, 1), "6174 is not reached in 8 steps");
}

} // namespace
