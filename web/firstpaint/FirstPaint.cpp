// The four-digit table's first screen for the page's markup, made at build
// time by the same model the page's WebAssembly runs, so that the page shows
// the table before its scripts have loaded: the information line, the header
// row and the first rows' cells, the first row's explanations and the row
// count, as JSON, in English.
//
//   first_paint ROWS     (the rows below the header)

#include "Json.h"
#include "model/Computeunit.h"
#include "model/FindCommand.h"
#include "model/TableText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <typename CellText> void AppendRow(int row, CellText cellText, std::string& out) {
    out += '[';
    for (int column = 0; column < TableColumnCount; ++column) {
        if (column > 0) {
            out += ',';
        }
        std::string text;
        cellText(column, row, text);
        AppendJsonString(text, out);
    }
    out += ']';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: first_paint ROWS\n");
        return 2;
    }
    TPopulation population;
    ComputeMode(population, DefaultMode);
    const int rows = std::min(std::atoi(argv[1]), TableRowCount(population) - 1);

    std::string json = "{\"digits\":" + std::to_string(population.DigitCount) +
                       ",\"rowCount\":" + std::to_string(TableRowCount(population)) +
                       ",\"columnCount\":" + std::to_string(TableColumnCount) + ",\"info\":";
    AppendJsonString(NumoraText(population), json);
    json += ",\"rows\":[";
    for (int row = 0; row <= rows; ++row) {
        if (row > 0) {
            json += ',';
        }
        AppendRow(
            row,
            [&](int column, int r, std::string& text) {
                AppendTableText(population, column, r, text);
            },
            json);
    }
    json += "],\"explanations\":";
    AppendRow(
        1,
        [&](int column, int r, std::string& text) {
            AppendTableExplanation(population, column, r, text);
        },
        json);
    json += "}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
