/*
 * Forwards saves to a writer function looked up in a separately loaded module.
 */
#include "WorkbookWriter.h"

#include "ModuleLoader.h"

void SaveWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets) {
    static std::string loadError;
    // The lookup runs once, even if it fails; the static error text lets later saves report the
    // same reason.
    static const auto write = reinterpret_cast<decltype(&NumoraWriteSheets)>(
        ModuleFunction(NUMORA_WORKBOOK_MODULE, "NumoraWriteSheets", loadError));
    if (write == nullptr) {
        throw CannotSave(path, loadError);
    }
    write(path, sheets, [](const char* context, const char* source, const char* other, int count) {
        return Translated(context, source, other, count);
    });
}

void SaveWorkbook(const std::string& path, int columns, int rows, const CellSource& cells) {
    SaveWorkbook(path, {{std::string(), columns, rows, cells}});
}
