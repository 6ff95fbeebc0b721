/*
 * Holds WriteNumeral and ReadNumeral to being each other's inverse, in plain notation to base 36
 * and in colon notation past it. ReadNumeral returns its complaint as a sentence and hands the
 * digits back through its last argument, so an empty string means the text was read. Both tests
 * run through a table of cases, one of good texts and one of bad.
 */
#include "routine/Numeral.h"

#include <gtest/gtest.h>

namespace {

// Letters to base 36, colons past it: written and read back alike.
TEST(NumeralTest, WrittenAndReadBack) {
    const struct {
        int Base;
        std::vector<int> Digits;
        std::string Text;
    } cases[] = {
        {10, {6, 1, 7, 4}, "6174"},
        {36, {35, 0, 10}, "Z0A"},
        {37, {36, 0, 1}, "36:0:1"},
        {40, {12, 0, 35, 7}, "12:0:35:7"},
        {1'000'000, {999'999, 0}, "999999:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(WriteNumeral(c.Digits, c.Base), c.Text);
        std::vector<int> digits;
        EXPECT_EQ(ReadNumeral(c.Text, c.Base, digits), "");
        EXPECT_EQ(digits, c.Digits);
    }
    EXPECT_EQ(NumeralJson({12, 0, 35, 7}), "[12, 0, 35, 7]");
    // Reading takes either case of letter, z and Z both being 35.
    std::vector<int> lower;
    EXPECT_EQ(ReadNumeral("z0a", 36, lower), "");
    EXPECT_EQ(lower, (std::vector<int>{35, 0, 10}));
}

TEST(NumeralTest, WhatIsWrongInOneSentence) {
    const struct {
        int Base;
        std::string Text;
        std::string Problem;
    } cases[] = {
        {40, "12:40:1", "Base 40 has no digit 40: each digit is below the base."},
        {40, "12::1", "A digit is empty: write every digit between the colons, such as 12:0:35:7."},
        {40, ":1", "A digit is empty: write every digit between the colons, such as 12:0:35:7."},
        {40, "1:", "A digit is empty: write every digit between the colons, such as 12:0:35:7."},
        {40, "1:A",
         "'A' is not a digit: past base 36 each digit is written in decimal, such as "
         "12:0:35:7."},
        {40, "99999999999999",
         "Base 40 has no digit 99999999999999: each digit is below the base."},
        {16, "1G", "Base 16 has no digit G: each digit is below the base."},
        {1'000'001, "1", "The base must be 2 to 1000000, not 1000001."},
        {1, "0", "The base must be 2 to 1000000, not 1."},
    };
    // 99999999999999 is too large for a 32-bit int, yet the sentence must quote it as written, not
    // an overflowed value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Starts with a digit in it, so that the check for empty shows a failed read clears the
        // vector; an empty one would pass even if left untouched.
        std::vector<int> digits{1};
        EXPECT_EQ(ReadNumeral(c.Text, c.Base, digits), c.Problem);
        EXPECT_TRUE(digits.empty());
    }
}

} // namespace
