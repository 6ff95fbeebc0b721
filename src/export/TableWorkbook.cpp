/*
 * Hands the table's size and a cell callback to the workbook writer, which pulls the texts during
 * the call.
 */
#include "TableWorkbook.h"

#include "WorkbookWriter.h"
#include "model/TableText.h"

void SaveTableWorkbook(const TPopulation& population, const std::string& path) {
    SaveWorkbook(path, TableColumnCount, TableRowCount(population),
                 [&population](int column, int row, std::string& text) {
                     AppendTableText(population, column, row, text);
                 });
}
