/*
 * Follows starting values through their subtractions and compares the path with fixed text, with
 * the survey's counts, with a separate digit-by-digit subtraction and with the refusals for bad
 * input. A path holds its steps up to the first number on the cycle, at least one step even from a
 * number already there, and carries the whole cycle beside them.
 */
#include "routine/Path.h"

#include "EveryNumber.h"
#include "routine/Survey.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const Path& path) {
    std::vector<std::string> lines;
    for (const PathStep& step : path.Steps) {
        lines.push_back(StepText(step));
    }
    return lines;
}

// Values already on a cycle still take one step: 6174 steps to itself and 45 to 09. The minus in
// the text is the character U+2212, not a hyphen, and short values are padded, so 1 starts as
// 0001.
TEST(PathTest, ShowsEachSubtractionUntilTheAttractor) {
    const struct {
        Routine routine;
        const char* value;
        std::vector<std::string> lines;
        std::vector<std::string> attractor;
    } cases[] = {
        {{10, 4},
         "3524",
         {"5432 \u2212 2345 = 3087", "8730 \u2212 0378 = 8352", "8532 \u2212 2358 = 6174"},
         {"6174"}},
        {{10, 4}, "6174", {"7641 \u2212 1467 = 6174"}, {"6174"}},
        {{10, 4}, "7777", {"7777 \u2212 7777 = 0000"}, {"0000"}},
        {{10, 4},
         "1",
         {"1000 \u2212 0001 = 0999", "9990 \u2212 0999 = 8991", "9981 \u2212 1899 = 8082",
          "8820 \u2212 0288 = 8532", "8532 \u2212 2358 = 6174"},
         {"6174"}},
        {{10, 2}, "10", {"10 \u2212 01 = 09"}, {"09", "81", "63", "27", "45"}},
        {{10, 2}, "45", {"54 \u2212 45 = 09"}, {"09", "81", "63", "27", "45"}},
        {{12, 3},
         "a1", // either case, padded: 0A1
         {"A10 \u2212 01A = 9B2", "B92 \u2212 29B = 8B3", "B83 \u2212 38B = 7B4",
          "B74 \u2212 47B = 6B5", "B65 \u2212 56B = 5B6"},
         {"5B6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Path path = FollowPath(c.routine, c.value);
        EXPECT_EQ(Lines(path), c.lines);
        EXPECT_EQ(path.Attractor, c.attractor);
    }
}

// The path's length is the survey's steps, number by number.
TEST(PathTest, AgreesWithVisitingEveryNumber) {
    for (const Routine routine : {Routine{10, 3}, Routine{7, 4}, Routine{16, 2}}) {
        SCOPED_TRACE(RoutineName(routine));
        const Survey survey = SurveyRoutine(routine);
        std::map<int, std::uint64_t> steps;
        std::uint64_t count = 1;
        for (int i = 0; i < routine.Digits; ++i) {
            count *= static_cast<std::uint64_t>(routine.Base);
        }
        for (std::uint64_t x = 0; x < count; ++x) {
            const Path path = FollowPath(routine, DigitsOf(x, routine));
            ++steps[static_cast<int>(path.Steps.size())];
            EXPECT_EQ(path.Steps.back().Next.size(), static_cast<std::size_t>(routine.Digits));
        }
        for (const auto& [k, starts] : survey.Steps) {
            // A step count that no path had reads as 0 here, so a survey entry for it fails unless
            // it is 0 too.
            EXPECT_EQ(starts.ToString(), std::to_string(steps[k])) << k << " steps";
        }
    }
}

// desc - asc the schoolbook way, digit by digit with a borrow.
std::string Subtract(const std::string& larger, const std::string& smaller, int base) {
    // Both strings need the same length, and larger must not be the lesser number, or the last
    // borrow would be lost. In 8730 - 0378 the last digit is 0 - 8 = -8, written as 2 with a
    // borrow; then 3 - 7 - 1 = -5 gives 5 with a borrow, and the result is 8352.
    std::string difference(larger.size(), '0');
    int borrow = 0;
    for (std::size_t i = larger.size(); i-- > 0;) {
        int digit = *DigitValue(larger[i], base) - *DigitValue(smaller[i], base) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[i] = DigitChar(digit + borrow * base);
    }
    return difference;
}

// Long numbers, beyond any survey: each step checked by its own subtraction,
// and the path ending on a cycle that closes.
TEST(PathTest, FollowsNumbersOfAnyLength) {
    std::string thousand;
    for (int i = 0; i < 1000; ++i) {
        // A fixed pattern, so the test repeats exactly; i / 13 shifts it by one every 13 digits,
        // where i * 7 alone would repeat every ten.
        thousand += DigitChar((i * 7 + i / 13) % 10);
    }
    const std::pair<Routine, std::string> cases[] = {
        {{10, 30}, "314159265358979323846264338327"},
        {{10, 1000}, thousand},
        {{36, 200}, "NUMORA"},
        {{2, 1000}, "1011"},
    };
    for (const auto& [routine, value] : cases) {
        SCOPED_TRACE(RoutineName(routine));
        const Path path = FollowPath(routine, value);
        std::string number = path.Start;
        for (const PathStep& step : path.Steps) {
            std::string descending = number;
            // Sorting through reverse iterators leaves the largest digit first.
            std::sort(descending.rbegin(), descending.rend());
            ASSERT_EQ(step.Descending, descending);
            ASSERT_EQ(step.Ascending, std::string(descending.rbegin(), descending.rend()));
            ASSERT_EQ(step.Next, Subtract(step.Descending, step.Ascending, routine.Base));
            // The next round starts from this number, so a step that does not continue from the
            // one before it fails.
            number = step.Next;
        }
        // The last number is on the cycle, and the cycle steps round to its start.
        const std::vector<std::string>& cycle = path.Attractor;
        EXPECT_NE(std::find(cycle.begin(), cycle.end(), number), cycle.end());
        const Path round = FollowPath(routine, cycle.back());
        EXPECT_EQ(round.Steps.front().Next, cycle.front());
    }
}

TEST(PathTest, RefusesWhatIsNoStartingValue) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "A starting value needs at least one digit."},
        {"12A4", "'12A4' is not a base-10 number: 'A' is no digit of base 10."},
        {"-12", "'-12' is not a base-10 number: '-' is no digit of base 10."},
        {"12345", "'12345' has 5 digits; Base 10, 4 digits takes at most 4."},
    };
    // ValueProblem and FollowPath must refuse the same values, the first with a text and the
    // second by throwing.
    for (const auto& [value, problem] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ValueProblem({10, 4}, value), problem);
        EXPECT_THROW(FollowPath({10, 4}, value), std::invalid_argument);
    }
    // Letters count as digits in either case.
    EXPECT_EQ(ValueProblem({16, 4}, "fF0a"), "");
}

} // namespace
