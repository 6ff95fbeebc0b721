/*
 * Checks ExactCount's arithmetic and decimal text around the points where a value outgrows 64 and
 * 128 bits, using known decimal strings and operations that must undo each other.
 */
#include "routine/ExactCount.h"

#include <gtest/gtest.h>

namespace {

TEST(ExactCountTest, WritesAnySizeInDecimal) {
    const std::pair<ExactCount, const char*> cases[] = {
        {ExactCount(), "0"},
        {ExactCount(7), "7"},
        {ExactCount(UINT64_MAX), "18446744073709551615"},
        {ExactCount::Power(2, 64), "18446744073709551616"},
        {ExactCount::Power(10, 19), "10000000000000000000"},
        {ExactCount::Power(10, 40), "10000000000000000000000000000000000000000"},
        {ExactCount::Power(2, 128), "340282366920938463463374607431768211456"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(count.ToString(), text);
    }
}

TEST(ExactCountTest, AddsMultipliesAndDividesWithCarries) {
    ExactCount count(UINT64_MAX);
    count += ExactCount(1);
    EXPECT_EQ(count, ExactCount::Power(2, 64));
    count.MultiplyBy(UINT64_MAX).DivideExactlyBy(UINT64_MAX);
    EXPECT_EQ(count, ExactCount::Power(2, 64));
    // C(200, 100) built as the survey builds multinomials, factor by factor.
    ExactCount binomial(1);
    for (std::uint64_t k = 1; k <= 100; ++k) {
        // Multiplying first keeps the division exact: after round k the value is C(200, k), as in
        // 200 * 199 / 2 = 19900, while 19900 / 3 would leave a remainder.
        binomial.MultiplyBy(200 - k + 1).DivideExactlyBy(k);
    }
    EXPECT_EQ(binomial.ToString(), "90548514656103281165404177077484163874504589675413336841320");
    EXPECT_LT(ExactCount::Power(10, 30), binomial);
    // 10^30 is below 2^128, so the trip through 128 bits must lose nothing.
    EXPECT_EQ(ExactCount::From(ExactCount::Power(10, 30).To128()), ExactCount::Power(10, 30));
    EXPECT_DOUBLE_EQ(ExactCount::Power(10, 30).ToDouble(), 1e30);
}

} // namespace
