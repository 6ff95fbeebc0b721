// The workbook writer on any cell texts: it either refuses the save with
// "Cannot save ..." and leaves no file, or writes a workbook from which every
// cell reads back as it was given (carriage returns aside, as documented).
//
// The input is split into cells at byte 0x1E, laid out three to a row.

#include "export/WorkbookWriter.h"
#include "export/XlsxReader.h"

#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" void NumoraWriteSheets(const std::string& path, const std::vector<WorkbookSheet>& sheets,
                                  const Translator& translate);

namespace {

constexpr int Columns = 3;

std::string CellName(int column, int row) {
    return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
}

// The text as a cell holds it. Not QString::fromUtf8, which drops a byte
// order mark at the start that the cell keeps (corpus/workbook/bom, found
// by this fuzzer).
QString AsGiven(const std::string& utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

[[noreturn]] void Wrong(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size && texts.size() <= 30; ++i) {
        if (data[i] == 0x1E) {
            texts.emplace_back();
        } else {
            texts.back() += static_cast<char>(data[i]);
        }
    }
    const int rows = static_cast<int>((texts.size() + Columns - 1) / Columns);
    const auto textAt = [&texts](int column, int row) -> const std::string& {
        static const std::string none;
        const auto index = static_cast<std::size_t>(row * Columns + column);
        return index < texts.size() ? texts[index] : none;
    };

    static const std::string path = "/tmp/numora-fuzz-" + std::to_string(getpid()) + ".xlsx";
    std::remove(path.c_str());
    try {
        NumoraWriteSheets(
            path,
            {{std::string(), Columns, rows,
              [&](int column, int row, std::string& text) { text = textAt(column, row); }}},
            Translator()); // English
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()).rfind("Cannot save " + path + ": ", 0) != 0) {
            Wrong(std::string("unexpected message: ") + error.what());
        }
        if (access(path.c_str(), F_OK) == 0) {
            Wrong("a refused save left a file");
        }
        return 0;
    }

    const Sheet sheet = ReadFirstSheet(path);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            std::string expected = textAt(column, row);
            std::erase(expected, '\r');
            const SheetCell& cell = sheet.at(QString::fromStdString(CellName(column, row)));
            if (cell.isNumber) {
                if (std::stoll(expected) != cell.text.toLongLong()) {
                    Wrong("number " + CellName(column, row) + " reads back differently");
                }
            } else if (cell.text != AsGiven(expected)) {
                Wrong("text " + CellName(column, row) + " reads back differently");
            }
        }
    }
    std::remove(path.c_str());
    return 0;
}
