/*
 * Turns a computed population into text on demand, one cell at a time, and keeps nothing between
 * calls. Row 0 holds the headings and row r reads Origins[r - 1], so the functions that read a
 * cell share that offset and the same bounds. Cell text is plain decimal, while explanations pad
 * numbers to the mode's digit count. The worksheets take their subtractions from these
 * explanations, so a change of wording or spacing there reaches the printed sheets and quiz files
 * too.
 */
#include "TableText.h"

#include "language/Translation.h"

#include <charconv>

namespace {

// Twelve characters hold the longest 32-bit value, "-2147483648" with its eleven, so the
// conversion cannot run out of room and its error code is not read. to_chars writes no terminating
// zero, hence the append by range.
void AppendNumber(std::int32_t value, std::string& out) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendHeader(int column, std::string& out) {
    if (column == 0) {
        out += Translate("TableText", "Order");
    } else if (column == 1) {
        out += Translate("TableText", "Start Value");
    } else if (column == CyclesNeededColumn) {
        out += Translate("TableText", "Cycles Needed");
    } else {
        std::string number;
        // Cycle columns begin at 2, so column 2 is headed "Cycle 1" and column 9 "Cycle 8".
        AppendNumber(column - 1, number);
        out += Format(Translate("TableText", "Cycle %1"), {number});
    }
}

// A number at the mode's width, leading zeros written out: 999 is 0999.
void AppendAtWidth(std::int32_t value, int width, std::string& out) {
    std::string digits;
    AppendNumber(value, digits);
    // The test comes before the unsigned subtraction, which would wrap for a number wider than
    // `width`; such a number is written whole.
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// Row StartCount is still inside, since row 0 is the heading. The test against Origins.size()
// keeps row - 1 a valid index even if the vector is shorter than StartCount says.
bool InTable(const TPopulation& population, int column, int row) {
    return column >= 0 && column < TableColumnCount && row >= 0 && row <= population.StartCount &&
           static_cast<std::size_t>(row) <= population.Origins.size();
}

constexpr const char* Minus = " \u2212 "; // a true minus sign

} // namespace

std::string StepCountText(int steps) {
    return PutCount(TranslateCount("TableText", "%n step", "%n steps", steps),
                    std::to_string(steps));
}

std::string NumberInWords(int count) {
    switch (count) {
    case 0:
        return Translate("NumberInWords", "no");
    case 1:
        return Translate("NumberInWords", "one");
    case 2:
        return Translate("NumberInWords", "two");
    case 3:
        return Translate("NumberInWords", "three");
    case 4:
        return Translate("NumberInWords", "four");
    case 5:
        return Translate("NumberInWords", "five");
    case 6:
        return Translate("NumberInWords", "six");
    case 7:
        return Translate("NumberInWords", "seven");
    case 8:
        return Translate("NumberInWords", "eight");
    case 9:
        return Translate("NumberInWords", "nine");
    case 10:
        return Translate("NumberInWords", "ten");
    // Eleven and more, and negative counts, come out as figures.
    default:
        return std::to_string(count);
    }
}

std::string NotReachedText() {
    return Format(Translate("TableText", "not reached in %1"), {StepCountText(MaxCycles)});
}

std::string AllDigitsEqualText() {
    return Translate("TableText", "all digits equal");
}

void AppendTableText(const TPopulation& population, int column, int row, std::string& out) {
    // The same bounds as InTable, negated: outside them `out` stays as it was.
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
        // Columns 2 to 9 read Cycles[0] to Cycles[7].
        AppendNumber(origin.Cycles[static_cast<std::size_t>(column - 2)], out);
    }
}

void AppendTableExplanation(const TPopulation& population, int column, int row, std::string& out) {
    if (!InTable(population, column, row) || row == 0 || column < 2) {
        return;
    }
    const TOrigin& origin = population.Origins[static_cast<std::size_t>(row - 1)];
    if (column == CyclesNeededColumn) {
        const std::string constant = std::to_string(population.Constant);
        // A count of 0 stands for a constant that was not reached.
        if (origin.CyclesNeeded > 0) {
            out += Format(Translate("TableText", "%1 is reached at step %2"),
                          {constant, std::to_string(origin.CyclesNeeded)});
        } else {
            out += Format(Translate("TableText", "%1 is %2"), {constant, NotReachedText()});
        }
        return;
    }
    const int cycle = column - 2;
    // The first cycle works on the starting value, a later one on the result before it: column 4
    // is cycle 2 and starts from Cycles[1].
    const std::int32_t before =
        cycle == 0 ? origin.StartValue : origin.Cycles[static_cast<std::size_t>(cycle - 1)];
    const TStepParts parts = StepParts(population.DigitCount, before);
    AppendAtWidth(parts.Large, population.DigitCount, out);
    out += Minus;
    AppendAtWidth(parts.Small, population.DigitCount, out);
    // DifferenceOf in the quiz files takes what follows the last space, so the difference must
    // stay last with a space before it.
    out += " = ";
    // At the routine's width too, as the sheets' rule "Keep leading zeros"
    // asks: the difference is the next step's number ("= 0999").
    AppendAtWidth(origin.Cycles[static_cast<std::size_t>(cycle)], population.DigitCount, out);
}

std::string PaddedText(std::int32_t value, int digits) {
    std::string text = std::to_string(value);
    // 123 at four digits lacks one zero and becomes "0123"; a longer number is left alone.
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}
