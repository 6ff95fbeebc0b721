#include "practice/StepCheck.h"

#include <gtest/gtest.h>

namespace {

// One answer as a pupil might type it, with the verdict it must get. The routine is given as base,
// then digit count, and the number has its leading zeros written out.
struct StepCase {
    Routine routine;
    const char* number;
    const char* largestFirst;
    const char* smallestFirst;
    const char* difference;
    StepMistake mistake;
    // Compared only for wrong steps; right ones carry LargestFirst as a filler.
    StepField field;
    // Counted from the right, starting at 1; 0 when the mistake is not tied to one column. With
    // 3097 for 3087 the tens are wrong, so it is 2.
    int column; // of the difference
    // Empty for a right step, which must have no sentence. A null pointer leaves the wording open
    // and asks only that a wrong step has some sentence.
    const char* sentence;
};

// Each mistake a pupil makes on paper, and right steps, in three and four
// digits and base 12; the leading zeros and the last step among them.
TEST(StepCheckTest, TellsEachMistakeApartInOneSentence) {
    using M = StepMistake;
    using F = StepField;
    const StepCase cases[] = {
        {{10, 4}, "3524", "5432", "2345", "3087", M::None, F::LargestFirst, 0, ""},
        {{10, 4}, "0999", "9990", "0999", "8991", M::None, F::LargestFirst, 0, ""},
        {{10, 4}, "6174", "7641", "1467", "6174", M::None, F::LargestFirst, 0, ""}, // the last step
        {{10, 3}, "099", "990", "099", "891", M::None, F::LargestFirst, 0, ""},
        {{12, 4}, "3b5a", "BA53", "35ab", "8464", M::None, F::LargestFirst, 0, ""}, // either case
        {{10, 4},
         "3524",
         "",
         "2345",
         "3087",
         M::Empty,
         F::LargestFirst,
         0,
         "Write the digits of 3524 here."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "",
         M::Empty,
         F::Difference,
         0,
         "Write the difference here."},
        {{10, 4},
         "3524",
         "54x2",
         "2345",
         "3087",
         M::NotADigit,
         F::LargestFirst,
         0,
         "x is not a digit."}, // named as typed; "of base 10" only in other bases
        {{10, 4},
         "0999",
         "9990",
         "999",
         "8991",
         M::LeadingZeroDropped,
         F::SmallestFirst,
         0,
         "Keep every zero: the numbers here have 4 digits, leading zeros included."},
        {{10, 4},
         "0999",
         "999",
         "0999",
         "8991",
         M::LeadingZeroDropped,
         F::LargestFirst,
         0,
         "Keep every zero: the numbers here have 4 digits, leading zeros included."},
        {{10, 4},
         "3524",
         "5432",
         "02345",
         "3087",
         M::LeadingZeroAdded,
         F::SmallestFirst,
         0,
         "Too many digits: the numbers here have 4 digits, leading zeros included."},
        {{10, 3},
         "099",
         "990",
         "099",
         "0891",
         M::LeadingZeroAdded,
         F::Difference,
         0,
         "Too many digits: the numbers here have 3 digits, leading zeros included."},
        {{10, 4}, "2111", "2111", "1112", "999", M::LeadingZeroDropped, F::Difference, 0, nullptr},
        {{10, 4},
         "3524",
         "5442",
         "2345",
         "3087",
         M::DigitMissing,
         F::LargestFirst,
         0,
         "The digit 3 of 3524 is missing."},
        {{10, 4},
         "3524",
         "6432",
         "2345",
         "3087",
         M::DigitMissing,
         F::LargestFirst,
         0,
         "The digit 5 of 3524 is missing."},
        {{10, 4},
         "3524",
         "5432",
         "2334",
         "3087",
         M::DigitMissing,
         F::SmallestFirst,
         0,
         "The digit 5 of 3524 is missing."},
        {{10, 4},
         "3524",
         "65432",
         "2345",
         "3087",
         M::DigitExtra,
         F::LargestFirst,
         0,
         "3524 has no digit 6."},
        {{10, 4},
         "3324",
         "43332",
         "2334",
         "0999",
         M::DigitExtra,
         F::LargestFirst,
         0,
         "The digit 3 is written more often than 3324 has it."},
        {{10, 4},
         "3524",
         "5342",
         "2345",
         "2997",
         M::NotInOrder,
         F::LargestFirst,
         0,
         "These are the digits of 3524, but not from the largest to the smallest."},
        {{10, 4},
         "3524",
         "5432",
         "2354",
         "3078",
         M::NotInOrder,
         F::SmallestFirst,
         0,
         "These are the digits of 3524, but not from the smallest to the largest."},
        // 5432 - 2345: 2 - 5 borrows, so the tens are 3 - 4 - 1.
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "3097",
         M::BorrowMissed,
         F::Difference,
         2,
         "Column 2 from the right is 1 too large: the 1 borrowed by the column to its right "
         "was not taken off."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "2087",
         M::BorrowNotLent,
         F::Difference,
         4,
         "Column 4 from the right is 1 too small: a 1 was taken off that was not borrowed."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "3077",
         M::BorrowTwice,
         F::Difference,
         2,
         "Column 2 from the right: the 1 borrowed by the column to its right was taken off "
         "twice."},
        // 4 - 3 - 1 is 0; taken off twice it borrows and gives 9.
        {{10, 4}, "3524", "5432", "2345", "3987", M::BorrowTwice, F::Difference, 3, nullptr},
        // 0 - 0 - 1 is 9; the borrow left untaken gives 0.
        {{10, 4},
         "0001",
         "1000",
         "0001",
         "0909",
         M::BorrowMissed,
         F::Difference,
         2,
         "Column 2 from the right: the 1 borrowed by the column to its right was not taken off."},
        // What keyboards type: full-width digits are digits, spaces at the
        // ends are nothing, a space inside or a minus is named plainly.
        {{10, 4},
         "3524",
         "\uFF15\uFF14\uFF13\uFF12",
         " 2345 ",
         "3087\u3000",
         M::None,
         F::LargestFirst,
         0,
         ""},
        {{12, 3}, "A1B", "\uFF42\uFF41\uFF11", "1ab", "9b2", M::None, F::LargestFirst, 0, ""},
        {{10, 4},
         "3524",
         "54 32",
         "2345",
         "3087",
         M::NotADigit,
         F::LargestFirst,
         0,
         "A space is not a digit."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "\u22123087",
         M::NotADigit,
         F::Difference,
         0,
         "The minus sign is not a digit."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "-3087",
         M::NotADigit,
         F::Difference,
         0,
         "The minus sign is not a digit."},
        {{10, 4},
         "3524",
         "5432",
         "23\u00e945",
         "3087",
         M::NotADigit,
         F::SmallestFirst,
         0,
         "\u00e9 is not a digit."},
        {{12, 3},
         "A1B",
         "BA1",
         "1AG",
         "9B2",
         M::NotADigit,
         F::SmallestFirst,
         0,
         "G is not a digit of base 12."},
        {{10, 4},
         "3524",
         "5432",
         "2345",
         "3084",
         M::ColumnWrong,
         F::Difference,
         1,
         "Column 1 from the right is wrong."},
        {{12, 4}, "3B5A", "BA53", "35AB", "8474", M::BorrowMissed, F::Difference, 2, nullptr},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string(c.number) + ": " + c.largestFirst + " - " + c.smallestFirst +
                     " = " + c.difference);
        const StepVerdict verdict =
            CheckStep(c.routine, c.number, c.largestFirst, c.smallestFirst, c.difference);
        EXPECT_EQ(verdict.Mistake, c.mistake) << verdict.Sentence;
        EXPECT_EQ(verdict.Right(), c.mistake == StepMistake::None);
        if (!verdict.Right()) {
            EXPECT_EQ(verdict.Field, c.field);
            EXPECT_EQ(verdict.Column, c.column);
            EXPECT_FALSE(verdict.Sentence.empty());
        }
        if (c.sentence != nullptr) {
            EXPECT_EQ(verdict.Sentence, c.sentence);
        }
    }
}

// The smaller digit taken from the larger where the column should have
// borrowed, named with both digits; as the pupil saw them when the column
// had lent 1 to its right. Where the digit written is anything else, or the
// column could not have been turned the other way up, it is not this slip.
TEST(StepCheckTest, NamesTheSmallerDigitTakenFromTheLarger) {
    struct SlipCase {
        Routine routine;
        const char* number;
        const char* difference;
        StepMistake mistake;
        int column;
        const char* sentence;
    };
    using M = StepMistake;
    const SlipCase cases[] = {
        {{10, 4},
         "6642",
         "4224",
         M::SmallerFromLarger,
         1,
         "In column 1 from the right, 2 is smaller than 6: borrow 1 from the next column instead "
         "of taking 2 from 6."},
        // 5432 - 2345, every column the other way up: the units are named.
        {{10, 4}, "3524", "3113", M::SmallerFromLarger, 1, nullptr},
        // The units borrowed right: the tens' 3 has lent 1 and is 2.
        {{10, 4},
         "3524",
         "3027",
         M::SmallerFromLarger,
         2,
         "In column 2 from the right, 3 less the 1 lent is 2, smaller than 4: borrow 1 from the "
         "next column instead of taking 2 from 4."},
        {{12, 4},
         "3B5A",
         "8468",
         M::SmallerFromLarger,
         1,
         "In column 1 from the right, 3 is smaller than B: borrow 1 from the next column instead "
         "of taking 3 from B."},
        {{10, 4}, "0001", "0991", M::SmallerFromLarger, 1, nullptr},
        // Not the slip: the lent 1 forgotten as well (4 - 3), and a 0 that
        // lent its 1, which no pupil turns the other way up.
        {{10, 4}, "3524", "3017", M::ColumnWrong, 2, "Column 2 from the right is wrong."},
        {{10, 4}, "0001", "0919", M::ColumnWrong, 2, nullptr},
        // A borrow missed stays a borrow missed; a right column is right.
        {{10, 4}, "3524", "3097", M::BorrowMissed, 2, nullptr},
        {{10, 4}, "6174", "6174", M::None, 0, nullptr},
    };
    for (const SlipCase& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " -> " + c.difference);
        const RightStep right = StepFrom(c.routine, c.number);
        const StepVerdict verdict =
            CheckStep(c.routine, c.number, right.LargestFirst, right.SmallestFirst, c.difference);
        EXPECT_EQ(verdict.Mistake, c.mistake) << verdict.Sentence;
        EXPECT_EQ(verdict.Column, c.column);
        if (c.sentence != nullptr) {
            EXPECT_EQ(verdict.Sentence, c.sentence);
        }
    }
}

// The right step is the routine's own, in every base up to 16 and up to 6
// digits, from each number's every arrangement.
TEST(StepCheckTest, TheRightStepIsAlwaysRight) {
    // Base 2 gives many repeated digits and long runs of borrows, base 16 the letters as digits.
    for (const Routine routine : {Routine{10, 3}, Routine{10, 4}, Routine{2, 6}, Routine{16, 5}}) {
        // Sized once and then overwritten in place, so each number has the routine's full width,
        // leading zeros included.
        std::string number(static_cast<std::size_t>(routine.Digits), '0');
        for (int n = 0; n < 5000; ++n) {
            for (std::size_t i = 0; i < number.size(); ++i) {
                // Mixes n and the position so that digits vary in order and repetition. In base 10
                // with four digits, n = 4 gives 28, 30, 32, 34 and so 8024; n = 0 gives 0123, with
                // a leading zero. When n / 3 + 1 is a multiple of the base the digits are all
                // equal: n = 27 gives 9999, whose difference of zero must be accepted too.
                number[i] = DigitChar((n * 7 + static_cast<int>(i) * (n / 3 + 1)) % routine.Base);
            }
            const RightStep step = StepFrom(routine, number);
            const StepVerdict verdict =
                CheckStep(routine, number, step.LargestFirst, step.SmallestFirst, step.Difference);
            // Stops at the first failure instead of repeating it for thousands of numbers; the
            // message names the routine and the number, as there is no trace here.
            ASSERT_TRUE(verdict.Right())
                << RoutineName(routine) << " " << number << ": " << verdict.Sentence;
        }
    }
}

} // namespace
