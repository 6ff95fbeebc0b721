#pragma once

#include "routine/Routine.h"

#include <string>

// A pupil's step of the routine, checked as a teacher marks it: the digits
// largest first, smallest first, and their difference, each against the
// number the step starts from, with the mistake told apart and said in one
// sentence. Plain C++, no Qt; both faces' Practice stands on it.

enum class StepField { LargestFirst, SmallestFirst, Difference };

enum class StepMistake {
    None,
    Empty,              // nothing written
    NotADigit,          // a character the base has no digit for
    LeadingZeroDropped, // fewer digits than the routine's: a zero left out
    LeadingZeroAdded,   // more digits than the routine's
    DigitMissing,       // a digit of the number left out (Digit says which)
    DigitExtra,         // a digit the number has fewer of (Digit says which)
    NotInOrder,         // the number's digits, not in the order asked
    BorrowMissed,       // Column is 1 too large: the borrow it gave was not taken off
    BorrowTwice,        // Column is 1 too small: a 1 taken off that was not borrowed
    ColumnWrong,        // Column is wrong otherwise
};

struct StepVerdict {
    StepMistake Mistake = StepMistake::None;
    StepField Field = StepField::LargestFirst; // the first field that is wrong
    char Digit = 0;                            // for a digit missing, extra or not a digit
    int Column = 0;                            // the first wrong column, from the right: 1 = units
    std::string Sentence;                      // what is wrong, in the user's language

    bool Right() const { return Mistake == StepMistake::None; }
};

// The step from `number` (written with the routine's digits, leading zeros
// kept) as the pupil wrote its three fields, letters in either case. The
// fields are checked in order, the first wrong one reported: the difference
// is checked against the right arrangements only once they are written.
StepVerdict CheckStep(const Routine& routine, const std::string& number,
                      const std::string& largestFirst, const std::string& smallestFirst,
                      const std::string& difference);

// The right step from `number`: its digits largest first, smallest first,
// and their difference, with the routine's digits.
struct RightStep {
    std::string LargestFirst;
    std::string SmallestFirst;
    std::string Difference;
};
RightStep StepFrom(const Routine& routine, const std::string& number);

// A field as written, its letters in upper case as the routine's digits are.
std::string InUpperCase(std::string text);
