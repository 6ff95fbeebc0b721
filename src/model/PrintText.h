#pragma once

#include "Computeunit.h"
#include "TableText.h"
#include "Worksheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What printed pages say, on the desktop's pages and the page's print
// alike. UTF-8.

// "Kaprekar routine, four digits: 9990 starting values"
std::string TableTitleText(const TMode& mode);

// The printed table's columns, in shares of the page's width: the grid's
// widths, scaled.
inline constexpr std::array<double, TableColumnCount> PrintColumnShares = {56, 84, 64, 64, 64, 64,
                                                                           64, 64, 64, 64, 104};

// "page 2 of 7"
std::string PageFooterText(int number, int pages);

// The worksheet: its title, its seed, the line for the pupil's name, an
// exercise ("3.  Start with 0123") and the word in its last box.
std::string WorksheetTitleText(int digits);
// "…, base 12, three digits" for a sheet of another base.
std::string WorksheetTitleText(const Worksheet& sheet);
std::string SeedText(std::uint64_t seed);
std::string NameDateLine(); // "Name: ______    Date: ______"
std::string ExerciseText(std::size_t number, const std::string& start);
std::string StepsBoxText(); // "steps"
// The boxes a sheet gives each exercise for its steps: eight, or as many
// as its longest exercise takes.
int StepBoxes(const Worksheet& sheet);

// The answer key: its title, an entry's label ("3. 0123:") and the pieces
// that follow it, each kept whole on a line ("9632 − 2369 = 7263,", ...,
// "6 steps needed").
std::string AnswerKeyTitleText(std::uint64_t seed);
// A sheet made to measure says so beside its seed and in its key's title:
// "Seed 7, variant 3, 5 to 7 steps", "Answer key (seed 7, variant 3)".
std::string MeasureText(const SheetMeasure& measure); // empty for none
std::string SeedAndMeasureText(std::uint64_t seed, const SheetMeasure& measure);
std::string SheetIdText(const Worksheet& sheet);
std::string AnswerKeyTitleText(const Worksheet& sheet);
std::string KeyLabelText(std::size_t number, const std::string& start);
std::vector<std::string> KeyPieces(const Exercise& exercise);

// The name a saved sheet is proposed under, without its ending: "Worksheet
// seed 2025", "Worksheet seed 2025 variant 3", and with `everyVariant`
// variants 1 to `variant` in one file: "Worksheet seed 2025 variants 1-30".
std::string SheetFileName(std::uint64_t seed, int variant, bool everyVariant = false);
