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
    NotADigit,          // a character the base has no digit for (Character names it)
    LeadingZeroDropped, // fewer digits than the routine's: a zero left out
    LeadingZeroAdded,   // more digits than the routine's
    DigitMissing,       // a digit of the number left out (Digit says which)
    DigitExtra,         // a digit the number has fewer of (Digit says which)
    NotInOrder,         // the number's digits, not in the order asked
    BorrowMissed,       // Column: the 1 its right-hand neighbour borrowed was not taken off
    BorrowTwice,        // Column: the 1 its right-hand neighbour borrowed was taken off twice
    BorrowNotLent,      // Column: a 1 was taken off though nothing was borrowed
    SmallerFromLarger,  // Column: its top digit, less any 1 it lent, is smaller than its bottom
                        // one, and was taken from it instead of borrowing
    ColumnWrong,        // Column is wrong otherwise
};

struct StepVerdict {
    StepMistake Mistake = StepMistake::None;
    StepField Field = StepField::LargestFirst; // the first field that is wrong
    char Digit = 0;                            // for a digit missing, extra or not a digit
    std::string Character;                     // for not a digit: the character as typed
    int Column = 0;                            // the first wrong column, from the right: 1 = units
    std::string Sentence;                      // what is wrong, in the user's language

    bool Right() const { return Mistake == StepMistake::None; }
};

// The step from `number` (written with the routine's digits, leading zeros
// kept) as the pupil wrote its three fields, each read by ReadField. The
// fields are checked in order, the first wrong one reported: the difference
// is checked against the right arrangements only once they are written.
StepVerdict CheckStep(const Routine& routine, const std::string& number,
                      const std::string& largestFirst, const std::string& smallestFirst,
                      const std::string& difference);

// The sentence a verdict on a step from `number` says, from the verdict's
// mistake, field, digit, character and column alone: what CheckStep says,
// and what a hand-in code's mistake said to the pupil.
std::string StepSentence(const Routine& routine, const std::string& number,
                         const StepVerdict& verdict);

// The right step from `number`: its digits largest first, smallest first,
// and their difference, with the routine's digits.
struct RightStep {
    std::string LargestFirst;
    std::string SmallestFirst;
    std::string Difference;
};
RightStep StepFrom(const Routine& routine, const std::string& number);

// A field as a pupil typed it (UTF-8), read as a teacher reads handwriting:
// spaces at either end ignored, full-width digits and letters (from a
// Chinese or Japanese keyboard) taken for the digits they are, letters in
// upper case. Characters that are no digit stay as typed.
std::string ReadField(const std::string& typed);
