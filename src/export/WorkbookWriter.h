#pragma once

#include "ModuleLoader.h"
#include "errors/ErrorText.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Fills `text` with the cell at (column, row); both from 0.
using CellSource = std::function<void(int column, int row, std::string& text)>;

// Writes a block of columns x rows cells from A1 into the first worksheet of
// a new .xlsx workbook at `path`. Texts that are plain integers are stored as
// numbers, so the sheet sorts and sums them; others as text, with carriage
// returns removed. The file appears complete or not at all: on failure a
// std::runtime_error says "Cannot save <path>: <reason>" and whatever was at
// the path before is left as it was.
//
// The writer itself is a module loaded on the first save, so that starting
// the program does not pay for libxlsxwriter and what it pulls in.
void SaveWorkbook(const std::string& path, int columns, int rows, const CellSource& cells);

// Several worksheets, in order, each named (an empty name gives the
// spreadsheet's own, "Sheet1" ...), each a block from A1 as above.
struct WorkbookSheet {
    std::string name;
    int columns = 0;
    int rows = 0;
    CellSource cells;
};
void SaveWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets);

// The workbook module's entry point: writes the sheets to `path`, the
// module's copy of the plain libraries speaking through `translate`.
NUMORA_MODULE_ENTRY void NumoraWriteSheets(const std::string& path,
                                           const std::vector<WorkbookSheet>& sheets,
                                           const Translator& translate);
