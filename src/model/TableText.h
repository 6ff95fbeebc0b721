#pragma once

#include "Computeunit.h"

#include <cstdint>
#include <string>

// The table as the window shows it and the workbook stores it, cell by cell:
// a header row, then one row per starting value with its order number, the
// value, its eight steps and the steps needed. (column, row) from 0; the
// texts are made when asked for, straight from the model.

inline constexpr int TableColumnCount = 11;
inline constexpr int CyclesNeededColumn = 10;

inline std::int32_t TableRowCount(const TPopulation& population) {
    return population.StartCount + 1;
}

// The words the table, the map and the chart share, so they read alike.
// "1 step", "5 steps".
std::string StepCountText(int steps);
// "three", "four": counts up to ten in words, larger ones in figures.
std::string NumberInWords(int count);
// Said of the constant when a row's eight steps never reach it.
std::string NotReachedText(); // "not reached in 8 steps"
// A number whose digits are all equal is no starting value: "all digits equal".
std::string AllDigitsEqualText();

// Appends the text of one cell to `out`: header words in row 0, plain
// decimal numbers below; nothing outside the table.
void AppendTableText(const TPopulation& population, int column, int row, std::string& out);

// What a cell means, in words, for its tooltip: a cycle cell gives the
// subtraction that produced it ("9990 \u2212 0999 = 8991", both numbers at the
// mode's width), the "Cycles Needed" cell when the constant is reached.
// UTF-8; nothing for the other cells.
void AppendTableExplanation(const TPopulation& population, int column, int row, std::string& out);

// `value` with leading zeros to `digits` digits: "0123".
std::string PaddedText(std::int32_t value, int digits);
