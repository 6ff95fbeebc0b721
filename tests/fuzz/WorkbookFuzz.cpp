// The workbook writer on any sheets, saved one after another in one process
// as a long desktop session saves them: each save either is refused with
// "Cannot save ..." and leaves the file that was there as it was, or writes
// a workbook from which every sheet's cells read back as they were given
// (carriage returns aside, as documented); no save keeps a descriptor open.
//
// The input: sheets split at byte 0x1D, cells at 0x1E, laid out three to a
// row. A cell that starts with 0x1C is its next byte times 1000 bytes of the
// rest repeated: long enough for the library to refuse it, after it has
// counted the cell's row into the sheet.

#include "export/WorkbookWriter.h"
#include "export/XlsxReader.h"

#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" void NumoraWriteSheets(const std::string& path, const std::vector<WorkbookSheet>& sheets,
                                  const Translator& translate);

namespace {

constexpr int Columns = 3;
constexpr std::size_t MostSheets = 4;
constexpr std::size_t MostCells = 30;

// Column 1 and row 1 give "B2"; a single letter is enough for the three columns used here.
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

// Aborting is what makes the fuzzer record the input as a failure.
[[noreturn]] void Wrong(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

int OpenDescriptors() {
    int count = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (readdir(fds) != nullptr) {
            ++count;
        }
        closedir(fds);
    }
    return count;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

using Texts = std::vector<std::string>;

std::vector<Texts> SheetsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<Texts> sheets(1, Texts(1));
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1D && sheets.size() < MostSheets) {
            sheets.emplace_back(1);
        } else if (data[i] == 0x1E && sheets.back().size() < MostCells) {
            sheets.back().emplace_back();
        } else {
            sheets.back().back() += static_cast<char>(data[i]);
        }
    }
    for (Texts& texts : sheets) {
        for (std::string& text : texts) {
            if (text.size() >= 2 && text[0] == '\x1C') {
                const std::string unit = text.size() > 2 ? text.substr(2) : std::string(1, 'x');
                const std::size_t length = static_cast<unsigned char>(text[1]) * std::size_t{1000};
                text.clear();
                while (text.size() < length) {
                    text += unit;
                }
            }
        }
    }
    return sheets;
}

int RowsOf(const Texts& texts) {
    return static_cast<int>((texts.size() + Columns - 1) / Columns);
}

const std::string& TextAt(const Texts& texts, int column, int row) {
    static const std::string none;
    const auto index = static_cast<std::size_t>(row * Columns + column);
    return index < texts.size() ? texts[index] : none;
}

void ExpectReadBack(const std::string& path, const std::vector<Texts>& sheets) {
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const Sheet sheet = ReadSheet(path, static_cast<int>(s) + 1);
        const Texts& texts = sheets[s];
        for (int row = 0; row < RowsOf(texts); ++row) {
            for (int column = 0; column < Columns; ++column) {
                std::string expected = TextAt(texts, column, row);
                std::erase(expected, '\r');
                const std::string name = std::to_string(s + 1) + "!" + CellName(column, row);
                const SheetCell& cell = sheet.at(QString::fromStdString(CellName(column, row)));
                if (cell.isNumber) {
                    if (std::stoll(expected) != cell.text.toLongLong()) {
                        Wrong("number " + name + " reads back differently");
                    }
                } else if (cell.text != AsGiven(expected)) {
                    Wrong("text " + name + " reads back differently");
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Texts> sheets = SheetsOf(data, size);
    std::vector<WorkbookSheet> written;
    for (const Texts& texts : sheets) {
        written.push_back({std::string(), Columns, RowsOf(texts),
                           [&texts](int column, int row, std::string& text) {
                               text = TextAt(texts, column, row);
                           }});
    }

    // Each save replaces the last one's workbook, or a refused one's file.
    static const std::string path = "/tmp/numora-fuzz-" + std::to_string(getpid()) + ".xlsx";
    if (access(path.c_str(), F_OK) != 0) {
        std::ofstream(path, std::ios::binary) << "before";
    }
    const std::string before = Read(path);
    const int descriptors = OpenDescriptors();
    try {
        NumoraWriteSheets(path, written, Translator()); // English
    } catch (const std::runtime_error& error) {
        if (std::string(error.what()).rfind("Cannot save " + path + ": ", 0) != 0) {
            Wrong(std::string("unexpected message: ") + error.what());
        }
        if (Read(path) != before) {
            Wrong("a refused save changed the file that was there");
        }
        if (OpenDescriptors() != descriptors) {
            Wrong("a refused save kept a descriptor open");
        }
        return 0;
    }
    if (OpenDescriptors() != descriptors) {
        Wrong("a save kept a descriptor open");
    }
    ExpectReadBack(path, sheets);
    return 0;
}
