#pragma once

#include "model/Computeunit.h"
#include "model/Worksheet.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;

// The table and worksheets laid out as pages, for the printer and for PDF
// files alike. Qt Gui only: a page is painted, not shown.

// Every row of the table of `population`, the header row repeated on every
// page, a title line and "page N of M" on each.
void PaintTable(QPagedPaintDevice& device, const TPopulation& population);

// The exercises with empty boxes, then the answer key on pages of its own.
void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);
// Several sheets (a class's variants) in one document: each sheet's pages
// in turn, every page saying its variant, then each sheet's key.
void PaintWorksheets(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets);

// A page of Practice: the window's title and a set's summary, as shown.
void PaintSummary(QPagedPaintDevice& device, const QString& title, const QString& summary);

// A report's tables on pages, as a teacher's sheet: the title, a line
// under it, then each table under its caption, cells wrapped to their
// column, the header row repeated on every page the table runs onto.
struct PrintedTable {
    QString Caption;
    std::vector<std::vector<std::string>> Rows; // the header row first
};
// The subtitle's lines (apart by "\n") say what the report is of.
void PaintTables(QPagedPaintDevice& device, const QString& title, const QString& subtitle,
                 const std::vector<PrintedTable>& tables);

// How a table is printed on a page `width` wide, cells `pad` in from their
// lines: each column as wide as its longest cell, or narrowed to fit as a
// browser fits a table, never narrower than its longest word (the
// header's in bold), so a header is wrapped, never cut; the size smaller
// than TableFontSize only where the longest words would not fit side by
// side at it.
inline constexpr double TableFontSize = 9;
inline constexpr double SmallestTableFontSize = 7;
using PrintedRows = std::vector<std::vector<std::string>>;
struct TableLayout {
    double FontSize = TableFontSize; // points
    std::vector<double> Widths;      // the columns', in the device's units
};
TableLayout LayOutTable(const QPaintDevice& device, const PrintedRows& rows, double width,
                        double pad);
// A table too wide for the page even at the smallest size, in parts that
// fit, each with the first column again (a row's pupil); others whole.
std::vector<PrintedRows> TableParts(const QPaintDevice& device, const PrintedRows& rows,
                                    double width, double pad);

// "Kaprekar routine, four digits: 9990 starting values"
QString TableTitle(const TMode& mode);

// A4, or Letter where the locale measures in inches.
QPageSize LocalePaperSize();

// Writes `bytes` to the file at `path`, which takes the place of the old
// only once complete: complete, or not at all. Throws std::runtime_error
// "Cannot save <path>: <reason>" on failure.
void WriteFile(const QString& path, const QByteArray& bytes);

// Writes a PDF file at `path`: complete, or not at all. Throws
// std::runtime_error "Cannot save <path>: <reason>" on failure.
void WritePdf(const QString& path, const std::function<void(QPagedPaintDevice&)>& paint);
