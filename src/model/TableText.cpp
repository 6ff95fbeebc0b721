#include "TableText.h"

#include <charconv>

namespace {

void AppendNumber(std::int32_t value, std::string& out) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendHeader(int column, std::string& out) {
    if (column == 0) {
        out += "Order";
    } else if (column == 1) {
        out += "Start Value";
    } else if (column == CyclesNeededColumn) {
        out += "Cycles Needed";
    } else {
        out += "Cycle ";
        AppendNumber(column - 1, out);
    }
}

// A number at the mode's width, leading zeros written out: 999 is 0999.
void AppendAtWidth(std::int32_t value, int width, std::string& out) {
    std::string digits;
    AppendNumber(value, digits);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

bool InTable(const TPopulation& population, int column, int row) {
    return column >= 0 && column < TableColumnCount && row >= 0 && row <= population.StartCount &&
           static_cast<std::size_t>(row) <= population.Origins.size();
}

constexpr const char* Minus = " \u2212 "; // a true minus sign

} // namespace

std::string StepCountText(int steps) {
    return std::to_string(steps) + (steps == 1 ? " step" : " steps");
}

std::string NumberInWords(int count) {
    static const char* const Words[] = {"no",  "one",   "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine",  "ten"};
    return count >= 0 && count <= 10 ? Words[count] : std::to_string(count);
}

std::string NotReachedText() {
    return "not reached in " + StepCountText(MaxCycles);
}

void AppendTableText(const TPopulation& population, int column, int row, std::string& out) {
    if (column < 0 || column >= TableColumnCount || row < 0 || row > population.StartCount ||
        static_cast<std::size_t>(row) > population.Origins.size()) {
        return;
    }
    if (row == 0) {
        AppendHeader(column, out);
        return;
    }
    const TOrigin& origin = population.Origins[static_cast<std::size_t>(row - 1)];
    if (column == 0) {
        AppendNumber(row, out);
    } else if (column == 1) {
        AppendNumber(origin.StartValue, out);
    } else if (column == CyclesNeededColumn) {
        AppendNumber(origin.CyclesNeeded, out);
    } else {
        AppendNumber(origin.Cycles[static_cast<std::size_t>(column - 2)], out);
    }
}

void AppendTableExplanation(const TPopulation& population, int column, int row, std::string& out) {
    if (!InTable(population, column, row) || row == 0 || column < 2) {
        return;
    }
    const TOrigin& origin = population.Origins[static_cast<std::size_t>(row - 1)];
    if (column == CyclesNeededColumn) {
        AppendNumber(population.Constant, out);
        if (origin.CyclesNeeded > 0) {
            out += " is reached at step ";
            AppendNumber(origin.CyclesNeeded, out);
        } else {
            out += " is ";
            out += NotReachedText();
        }
        return;
    }
    const int cycle = column - 2;
    const std::int32_t before =
        cycle == 0 ? origin.StartValue : origin.Cycles[static_cast<std::size_t>(cycle - 1)];
    const TStepParts parts = StepParts(population.DigitCount, before);
    AppendAtWidth(parts.Large, population.DigitCount, out);
    out += Minus;
    AppendAtWidth(parts.Small, population.DigitCount, out);
    out += " = ";
    AppendNumber(origin.Cycles[static_cast<std::size_t>(cycle)], out);
}
