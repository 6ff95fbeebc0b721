#pragma once

#include "model/Worksheet.h"
#include "routine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

// A worksheet of any routine Practice takes (CanPractise). Base 10 with
// three or four digits has the table's sheets (MakeWorksheet). Any other
// has Practice's own draw (DrawStarts), so that a sheet and the Practice
// set of its link are one; made to measure, its starting values are drawn
// by the steps they need as the table's are, and a variant takes, for each
// exercise, another start of the same step count. Plain C++, no Qt.
//
// The steps a start needs depend only on its digits, not on their order
// (after the first step every arrangement goes the same way), so the
// routine is worked once for each choice of digits, never for each of its
// up to 16⁶ numbers: a sheet of any such routine takes milliseconds.
//
// Throws std::invalid_argument, saying why, for a routine Practice does not
// take, a count or variant out of range, a step range the routine has no
// starts for, or one with fewer starts than exercises asked.
// "A worksheet takes bases 2 to 16 with 2 to 6 digits, not base 17 with 3
// digits.": `digits` as typed, however many.
std::string SheetRoutineProblem(int base, const std::string& digits);

Worksheet MakeRoutineWorksheet(const Routine& routine, int count, std::uint64_t seed,
                               bool answerKey = true, const SheetMeasure& measure = {});

// A class's sheets in one go: variants 1 to `lastVariant` (1 ... MostVariants)
// of the sheet `measure` asks for, its own variant set aside.
std::vector<Worksheet> MakeVariantSheets(const Routine& routine, int count, std::uint64_t seed,
                                         bool answerKey, SheetMeasure measure, int lastVariant);
