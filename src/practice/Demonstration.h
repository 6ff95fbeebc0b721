#pragma once

#include "routine/Routine.h"

#include <string>
#include <vector>

// The routine shown to a class one sub-step at a time, as a teacher works
// it on the board: the number; its digits largest first; smallest first
// (leading zeros kept); the written subtraction column by column from the
// right, each borrow where it is taken; then the difference moved up as the
// next number. Plain C++, no Qt; both faces' Demonstrate stand on it.
//
// The routine ends as Practice ends it: at the mode's constant for the
// table's routines (495, 6174), elsewhere where a number comes again.

enum class SubStepKind {
    Number,        // the number a step starts from, alone
    LargestFirst,  // its digits largest first, under it
    SmallestFirst, // and smallest first, under those: the subtraction set up
    Column,        // one more column of the difference, from the right
    Next,          // the difference moved up: the next step's number
};

// One column of the written subtraction, from the right (units first).
struct SubtractionColumn {
    int Top = 0;          // the digit of the larger number
    int Bottom = 0;       // of the smaller
    bool Lent = false;    // the column to its right borrowed 1 from it: its top is 1 less
    bool Borrows = false; // it borrows 1 from its left: its top is a base more
    // Lent: the digit written above its struck top, 1 less (a 0 that lends
    // has borrowed first: the base's highest digit).
    int Lowered = 0;
    int Digit = 0; // the difference's digit
};

struct SubStep {
    SubStepKind Kind = SubStepKind::Number;
    int Step = 0;                   // the step under way, from 0
    std::string Number;             // the number it starts from, at the routine's width
    std::string LargestFirst;       // shown from LargestFirst on
    std::string SmallestFirst;      // shown from SmallestFirst on
    int Columns = 0;                // how many columns of the difference are written
    std::string Difference;         // its digits written so far (the right-hand Columns)
    std::vector<std::string> Route; // the numbers so far, the start first
    bool Ended = false;             // Next: the routine ends at this number
    std::string Sentence;           // what a screen reader hears, in the user's language
};

class Demonstration {
public:
    // From `start` (the routine's digits, either case, at most its width;
    // padded with zeros). Throws std::invalid_argument, with the sentence of
    // ValueProblem, for a value that is no starting value of the routine.
    Demonstration(const Routine& routine, const std::string& start);

    const Routine& Of() const { return m_routine; }
    const std::vector<SubStep>& SubSteps() const { return m_subSteps; }
    // The written subtraction of step `step`, its columns from the right.
    const std::vector<SubtractionColumn>& ColumnsOf(int step) const {
        return m_columns[static_cast<std::size_t>(step)];
    }
    // The route as the bottom line shows it at `subStep`: "3524 → 3087 →
    // 8352 …  Steps: 2".
    std::string RouteText(std::size_t subStep) const;

private:
    Routine m_routine;
    std::vector<SubStep> m_subSteps;
    std::vector<std::vector<SubtractionColumn>> m_columns;
};

// Routines Demonstrate takes: those Practice takes.
bool CanDemonstrate(const Routine& routine);
