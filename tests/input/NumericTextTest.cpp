/*
 * Runs IsAcceptableNumericText over a list it must accept, half-typed numbers such as 1e- or a
 * lone $ included, and over a list it must refuse.
 */
#include "input/NumericText.h"

#include <gtest/gtest.h>

TEST(NumericTextTest, AcceptsNumbersAndNumbersBeingTyped) {
    const char* accepted[] = {
        "",    "  ", "998", "  998", "-",    "+",     ".",  "-.",   "1.",   ".5",
        "1.5", "1e", "1e-", "1E+",   "1e5",  "1.e5",  "e",  "1e-5", "$",    "$3E7",
        "$ff", "&",  "&17", "%",     "%101", "-12.5", "e-", "0998", "+998",
    };
    for (const char* text : accepted) {
        EXPECT_TRUE(IsAcceptableNumericText(text)) << '"' << text << '"';
    }
}

TEST(NumericTextTest, RefusesAnythingElse) {
    // Digits have to suit the prefix: &17 passes but &8 does not, %101 but not %2. A bare e is
    // accepted above, yet e5 is refused.
    const char* refused[] = {
        "998a", "9,98", "1.5.", "1e5e", "998 ", "9 98", "  9 ", "--",   "+-1", "1-",
        "$G",   "$-1",  "&8",   "%2",   "e5",   "+e5",  "1ee",  "1e5.", "x1",  "1e+-",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(IsAcceptableNumericText(text)) << '"' << text << '"';
    }
}
