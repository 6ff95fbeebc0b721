/*
 * Checks the repdigit rule on hand-picked values, then holds each entry of Modes against the table
 * that ComputeMode builds from it. Row count, end values, longest path and constant are written in
 * the mode but recomputed in the table, so a mode edited on its own fails here.
 */
#include "model/Computeunit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ModeTest, RepdigitsAreTheValuesWithOneDigitAtTheWidth) {
    const struct {
        std::int32_t value;
        std::int32_t width;
        bool repdigit;
    } cases[] = {
        {0, 4, true},      {7777, 4, true}, {777, 4, false}, // 0777
        {777, 3, true},    {9999, 4, true}, {9998, 4, false},
        {1, 4, false},     {5000, 3, true}, // only the width's digits count: 000
        {-1111, 4, false}, {111, 3, true},  {5, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.width));
        EXPECT_EQ(IsRepdigit(c.value, c.width), c.repdigit);
    }
}

// What the mode says of itself must hold for the table it builds.
TEST(ModeTest, WhatAModeImpliesHoldsForItsTable) {
    for (const TMode& mode : Modes) {
        SCOPED_TRACE(mode.DigitCount);
        TPopulation population;
        ComputeMode(population, mode);
        const auto& origins = population.Origins;
        // Asserted, not expected: front() and back() below need at least one row.
        ASSERT_EQ(origins.size(), static_cast<std::size_t>(mode.StartCount));
        EXPECT_EQ(origins.front().StartValue, mode.Highest());
        EXPECT_EQ(origins.back().StartValue, mode.Lowest());
        const auto most = std::max_element(
            origins.begin(), origins.end(),
            [](const TOrigin& a, const TOrigin& b) { return a.CyclesNeeded < b.CyclesNeeded; });
        EXPECT_EQ(most->CyclesNeeded, mode.MostSteps);
        // Cycles counts from zero, so the result of step 7 is at index 6.
        EXPECT_EQ(most->Cycles[static_cast<std::size_t>(mode.MostSteps - 1)], mode.Constant);

        int startValues = 0;
        // Four digits: 10000 numbers less the ten repdigits 0000 to 9999 leave 9990 start values.
        for (std::int32_t value = 0; value < mode.NumberCount(); ++value) {
            startValues += mode.IsStartValue(value) ? 1 : 0;
        }
        EXPECT_EQ(startValues, mode.StartCount);
        // Compares addresses: the lookup must return the element of Modes itself, not a copy.
        EXPECT_EQ(ModeOfDigits(mode.DigitCount), &mode);
    }
    EXPECT_EQ(ModeOfDigits(5), nullptr);
    EXPECT_EQ(DefaultMode, FourDigits);
}

} // namespace
