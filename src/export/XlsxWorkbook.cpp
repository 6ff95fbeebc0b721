// The workbook writer proper, built as a module of its own: libxlsxwriter
// and the libraries it needs are loaded only when someone first saves.

#include "SheetCell.h"
#include "WorkbookCheck.h"
#include "WorkbookWriter.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw CannotSave(path, reason);
}

[[noreturn]] void FailWithErrno(const std::string& path, int error) {
    Fail(path, std::strerror(error));
}

// The next code point of UTF-8 `text` from `at`, moving `at` past it; -1 for
// a malformed sequence, an overlong form or a surrogate.
long NextCodePoint(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        return -1;
    }
    long code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            return -1;
        }
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr long Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return -1;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A text as the sheet must hold it to read back exactly. XML cannot carry
// most control characters, NUL, U+FFFE or U+FFFF, and the format reads
// "_xHHHH_" as the character HHHH: those are written as that escape, and an
// underscore that could start one is escaped itself. False when the text is
// not UTF-8.
bool ToSheetText(const std::string& text, std::string& out) {
    out.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const long code = NextCodePoint(text, at);
        if (code < 0) {
            return false;
        }
        // Not only "_xHHHH_": an escape written next may supply the closing
        // underscore, so "_xHHHH" followed by anything is escaped too.
        const bool escapeLike = code == '_' && start + 6 <= text.size() && text[start + 1] == 'x' &&
                                IsHexDigit(text[start + 2]) && IsHexDigit(text[start + 3]) &&
                                IsHexDigit(text[start + 4]) && IsHexDigit(text[start + 5]);
        const bool forbidden =
            (code < 0x20 && code != '\t' && code != '\n') || code == 0xFFFE || code == 0xFFFF;
        if (escapeLike || forbidden) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            out += "_x";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += Hex[(code >> shift) & 0xF];
            }
            out += '_';
        } else {
            out.append(text, start, at - start);
        }
    }
    return true;
}

std::string CellName(int column, int row) {
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    }
    return letters + std::to_string(row + 1);
}

void WriteCells(lxw_worksheet* sheet, int columns, int rows, const CellSource& cells,
                const std::string& path) {
    std::string sheetText;
    std::string text;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            text.clear();
            cells(column, row, text);
            text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
            if (text.empty()) {
                continue;
            }
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(column);
            lxw_error error;
            if (IsPlainInteger(text)) {
                long long number = 0;
                std::from_chars(text.data(), text.data() + text.size(), number);
                error = worksheet_write_number(sheet, r, c, static_cast<double>(number), nullptr);
            } else if (ToSheetText(text, sheetText)) {
                error = worksheet_write_string(sheet, r, c, sheetText.c_str(), nullptr);
            } else {
                Fail(path, Format(Translate("XlsxWorkbook", "the text of cell %1 is not UTF-8"),
                                  {CellName(column, row)}));
            }
            if (error != LXW_NO_ERROR) {
                Fail(path, lxw_strerror(error));
            }
        }
    }
}

// A constant-memory sheet's rows wait in a temporary file that the library
// closes only as it copies them out: a sheet with none would keep it open
// for good, one descriptor a save. Whether it has any is the library's own
// record, its dimensions, which a cell it then refused may already have
// set: a file closed while they are set is one it rewinds as it closes.
void CloseRowsOfEmpty(lxw_worksheet* sheet) {
    if (sheet != nullptr && sheet->dim_rowmin > sheet->dim_rowmax &&
        sheet->optimize_tmpfile != nullptr) {
        std::fclose(sheet->optimize_tmpfile);
        sheet->optimize_tmpfile = nullptr;
    }
}

} // namespace

void NumoraWriteSheets(const std::string& path, const std::vector<WorkbookSheet>& sheets,
                       const Translator& translate) {
    // The module's copy of the plain libraries speaks the program's language.
    SetTranslator(translate);
    FileBeside file(path);

    // Constant-memory mode streams each row to disk instead of keeping the
    // whole sheet in memory a second time. The library's temporary files go
    // beside the workbook, on the disk it is saved to, not to a system
    // folder whose lack of room would cut them short.
    std::string folder = file.Folder();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    lxw_workbook* workbook = workbook_new_opt(file.Path().c_str(), &options);
    if (workbook == nullptr) {
        Fail(path, Translate("XlsxWorkbook", "the workbook could not be created"));
    }
    try {
        // In constant-memory mode each sheet is written whole before the next.
        for (const WorkbookSheet& sheet : sheets) {
            lxw_worksheet* written =
                workbook_add_worksheet(workbook, sheet.name.empty() ? nullptr : sheet.name.c_str());
            if (written == nullptr) {
                Fail(path,
                     Format(Translate("XlsxWorkbook", "the worksheet %1 could not be created"),
                            {sheet.name}));
            }
            try {
                WriteCells(written, sheet.columns, sheet.rows, sheet.cells, path);
            } catch (...) {
                CloseRowsOfEmpty(written);
                throw;
            }
            CloseRowsOfEmpty(written);
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    errno = 0;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        if (errno != 0) {
            FailWithErrno(path, errno);
        }
        Fail(path, lxw_strerror(error));
    }
    // The library does not see a failed write to its temporary files, and
    // packs what it reads back of them: a workbook is held to its parts
    // being whole before it replaces anything.
    if (!IsWholeWorkbook(file.Path())) {
        Fail(path, Translate("XlsxWorkbook", "the workbook could not be written whole"));
    }
    file.Place();
}
