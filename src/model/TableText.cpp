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

} // namespace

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
