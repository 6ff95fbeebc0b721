#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

// A saved workbook's first worksheet, read back cell by cell.
struct SheetCell {
    QString text;
    bool isNumber = false;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

struct Sheet {
    std::map<QString, SheetCell> cells; // by reference, e.g. "A1"
    QString dimension;                  // the used range the sheet declares, e.g. "A1:K9991"

    const SheetCell& at(const QString& reference) const;
    int lastRow() const;
    QString lastColumn() const;
};

// The first cell, in reference order, where `actual` differs from
// `expected`, e.g. "C7: expected number 6174, got text 6147"; empty when
// the two sheets are equal cell for cell.
std::string FirstDifference(const Sheet& expected, const Sheet& actual);

// Throws std::runtime_error when the file is no readable workbook.
Sheet ReadFirstSheet(const std::string& path);
// The `number`-th worksheet (from 1), and the names of all, in order.
Sheet ReadSheet(const std::string& path, int number);
std::vector<QString> SheetNames(const std::string& path);

// One entry of any ZIP file, a SCORM package's among them; throws
// std::runtime_error when it is not there.
QByteArray ReadZipEntry(const std::string& path, const char* name);
