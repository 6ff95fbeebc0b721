#include "Pages.h"

#include "PageText.h"
#include "PdfText.h"
#include "files/WholeFile.h"
#include "model/PrintText.h"
#include "model/TableText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A page's drawing area in device pixels, with the painter's font set.
struct Page {
    QPainter& painter;
    PageText& text;
    QRectF area;
    double line; // one line of text
};

// Row 0 is the header and data rows start at 1, in line with TableRowCount, which counts the
// header too.
QString Cell(const TPopulation& population, int column, int row) {
    std::string text;
    AppendTableText(population, column, row, text);
    return QString::fromStdString(text);
}

// Takes the bottom line of the area. The callers have to keep that line free, which they do by
// holding space back when they count what fits.
void PaintFooter(const Page& page, int number, int pages) {
    page.text.draw(
        QRectF(page.area.left(), page.area.bottom() - page.line, page.area.width(), page.line),
        Qt::AlignCenter, Text(PageFooterText(number, pages)));
}

// One exercise of the key, laid out: lines of pieces, each at its x.
struct KeyEntry {
    std::vector<std::vector<std::pair<double, QString>>> lines;
};

// "1. 2369:  9632 − 2369 = 7263,  7632 − 2367 = 5265, ...;  6 steps needed".
// A piece is never broken; the pieces of every entry start at one edge.
KeyEntry LayOutKeyEntry(const Worksheet& sheet, std::size_t i, const QFontMetricsF& metrics,
                        double width) {
    const Exercise& exercise = sheet.Exercises[i];
    const auto labelOf = [](std::size_t number, const std::string& start) {
        return Text(KeyLabelText(number, start));
    };
    const QString label = labelOf(i + 1, exercise.Start);
    QStringList pieces;
    for (const std::string& piece : KeyPieces(exercise)) {
        pieces << Text(piece);
    }
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    // Every entry's steps start at one edge, past the widest label.
    const double indent = metrics.horizontalAdvance(labelOf(
                              sheet.Exercises.size(), std::string(exercise.Start.size(), '0'))) +
                          gap;
    KeyEntry entry;
    entry.lines.push_back({{0.0, label}});
    double x = indent;
    for (const QString& piece : pieces) {
        const double pieceWidth = metrics.horizontalAdvance(piece);
        if (x > indent && x + pieceWidth > width) {
            entry.lines.emplace_back();
            x = indent;
        }
        entry.lines.back().emplace_back(x, piece);
        x += pieceWidth + gap;
    }
    return entry;
}

// A box for each step: eight for the table's routines, in rows of ten for
// a longer one of another routine's, the steps needed beside the last.
constexpr int BoxesInRow = 10;

// A sheet's heading: the title at the left and the line with its seed (its
// variant and steps too, where set) at the right. Where the two do not fit
// side by side, in a longer language or with all of them set, the title
// wraps across the page and the line goes under its last line, so neither
// ever runs into the other.
struct SheetHeading {
    QRectF title;
    QRectF id;     // empty where the page says no seed
    double height; // down to the foot of its lowest line
};

SheetHeading LayOutHeading(const QFont& bold, const QFont& font, const QPaintDevice& device,
                           double width, double line, const QString& title, const QString& id) {
    const QFontMetricsF titleMetrics(bold, &device);
    const QFontMetricsF idMetrics(font, &device);
    const double gap = idMetrics.horizontalAdvance(QStringLiteral("    "));
    const double idWidth = id.isEmpty() ? 0 : idMetrics.horizontalAdvance(id) + gap;
    if (titleMetrics.horizontalAdvance(title) + idWidth <= width) {
        return {QRectF(0, 0, width, line), id.isEmpty() ? QRectF() : QRectF(0, 0, width, line),
                line};
    }
    // Measured at a height no title reaches, then given its lines' height.
    const auto tall = [&](const QFontMetricsF& metrics, const QString& text) {
        return std::max(
            line,
            metrics.boundingRect(QRectF(0, 0, width, 100 * line), Qt::TextWordWrap, text).height() +
                line - metrics.height());
    };
    const QRectF titleBox(0, 0, width, tall(titleMetrics, title));
    if (id.isEmpty()) {
        return {titleBox, QRectF(), titleBox.height()};
    }
    const QRectF idBox(0, titleBox.bottom(), width, tall(idMetrics, id));
    return {titleBox, idBox, idBox.bottom()};
}

// One sheet's pages: the exercises on each, then its key's entries on each
// of its own pages (none without a key).
struct SheetPages {
    std::vector<std::vector<std::size_t>> exercises;
    std::vector<KeyEntry> entries;
    std::vector<std::vector<std::size_t>> key;
};

// `first` and `later` are how much taller than a line the headings of the
// first page and of the others are.
SheetPages LayOutSheet(const Worksheet& sheet, const QFontMetricsF& metrics, const QRectF& area,
                       double line, double first, double later) {
    // Twelve exercises, a usual class set, fit the first page on A4 and
    // Letter alike.
    const double box = line * 1.5;
    const int rows = (StepBoxes(sheet) + BoxesInRow - 1) / BoxesInRow;
    const double exerciseHeight = line + rows * box + (rows - 1) * line * 0.3 + line * 0.4;
    SheetPages pages;
    // Exercises: each page filled before the next, the first below the heading.
    pages.exercises.emplace_back();
    double y = 5.5 * line + first;
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        if (y + exerciseHeight > area.height() - 2 * line) {
            pages.exercises.emplace_back();
            y = 2 * line + later;
        }
        pages.exercises.back().push_back(i);
        y += exerciseHeight;
    }
    // The key: an exercise's subtractions flow along its lines and break
    // only between two of them.
    if (sheet.AnswerKey) {
        pages.key.emplace_back();
        y = 2 * line;
        for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
            pages.entries.push_back(LayOutKeyEntry(sheet, i, metrics, area.width()));
            const double height =
                static_cast<double>(pages.entries.back().lines.size()) * line + line * 0.4;
            if (y + height > area.height() - 2 * line) {
                pages.key.emplace_back();
                y = 2 * line;
            }
            pages.key.back().push_back(i);
            y += height;
        }
    }
    return pages;
}

using ColumnEdges = std::array<double, TableColumnCount + 1>;

// The table's header row in its columns. A header wider than its column (in
// a language whose words run longer) wraps at its spaces, and the row grows
// to the lines the longest needs; a word wider than its column takes a
// smaller size. In English every header fits on one line as it is.
struct HeaderRow {
    int lines = 1;
    // The full column for a header that fits, or the column less a gap for one that wraps.
    std::array<double, TableColumnCount> widths{};
    std::array<QFont, TableColumnCount> fonts;
};

// Measures on the device that will be painted, with the widths and fonts that paintHeader then
// uses. Both must agree, or a header could wrap into more lines than the row has room for.
HeaderRow LayOutHeader(const TPopulation& population, const QFont& bold, QPaintDevice& device,
                       const ColumnEdges& x, double line) {
    HeaderRow header;
    const QFontMetricsF metrics(bold, &device);
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    for (std::size_t column = 0; column < TableColumnCount; ++column) {
        header.fonts[column] = bold;
        header.widths[column] = x[column + 1] - x[column];
        const QString text = Cell(population, static_cast<int>(column), 0);
        const QRectF room(0, 0, header.widths[column] - gap, 10 * line);
        // A header that fits keeps the full column width, so it stays on one line even when a
        // neighbour makes paintHeader use the wrapping flags.
        if (metrics.horizontalAdvance(text) <= room.width()) {
            continue;
        }
        header.widths[column] = room.width();
        QRectF needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
        // Wrapped text that is still too wide has a single word wider than the room. The font
        // shrinks in proportion: 9 points with 80 of room and 100 needed gives 7.2. The text is
        // then measured again, as smaller type may wrap differently.
        if (needed.width() > room.width()) {
            header.fonts[column].setPointSizeF(bold.pointSizeF() * room.width() / needed.width());
            needed = QFontMetricsF(header.fonts[column], &device)
                         .boundingRect(room, Qt::TextWordWrap, text);
        }
        // Rounded up to whole table lines. With a text height of 20 and a line of 27, two wrapped
        // lines measure 40, or 1.48 lines, and take 2.
        header.lines = std::max(header.lines, static_cast<int>(std::ceil(needed.height() / line)));
    }
    return header;
}

} // namespace

QString TableTitle(const TMode& mode) {
    return Text(TableTitleText(mode));
}

QPageSize LocalePaperSize() {
    // Only the US system selects Letter. QLocale has a separate UK imperial system, which gets A4
    // like the metric one.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

void PaintTable(QPagedPaintDevice& device, const TPopulation& population) {
    QPainter painter(&device);
    PageText text(painter);
    QFont font(PageFontFamily, 9);
    painter.setFont(font);
    // The painter's origin is the corner inside the page margins, and the device's width and
    // height measure that inner area, so no margin is added here.
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double line = QFontMetricsF(font, &device).height() * 1.35;
    const Page page{painter, text, area, line};
    const TMode mode = *ModeOfDigits(population.DigitCount);

    // The shares are relative weights, so dividing by their sum fills the width whatever they add
    // up to. Shares of 1, 2 and 1 on a width of 400 give the edges 0, 100, 300 and 400.
    double total = 0;
    for (double share : PrintColumnShares) {
        total += share;
    }
    ColumnEdges x{};
    for (std::size_t c = 0; c < PrintColumnShares.size(); ++c) {
        x[c + 1] = x[c] + area.width() * PrintColumnShares[c] / total;
    }
    QFont bold = font;
    bold.setBold(true);
    const HeaderRow header = LayOutHeader(population, bold, device, x, line);
    const double headerHeight = header.lines * line;

    // Title and header above, the footer below; rows fill the rest.
    const int rowsPerPage = static_cast<int>((area.height() - 3 * line - headerHeight) / line);
    const int rows = TableRowCount(population) - 1;
    // Division rounded up: 100 rows at 46 to a page give 145 / 46, so 3 pages, while 92 rows give
    // exactly 2. A table without rows still gets one page with its title and header.
    const int pages = std::max(1, (rows + rowsPerPage - 1) / rowsPerPage);
    const auto paintRow = [&](int row, double y) {
        for (std::size_t column = 0; column < PrintColumnShares.size(); ++column) {
            text.draw(QRectF(x[column], y, x[column + 1] - x[column], line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      Cell(population, static_cast<int>(column), row));
        }
    };
    // Once one header wraps, all are aligned to the bottom, so the short ones sit just above the
    // rule. This leaves the painter with a header font, which the caller has to replace before it
    // paints rows.
    const auto paintHeader = [&](double y) {
        const int flags = header.lines == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap;
        for (std::size_t column = 0; column < PrintColumnShares.size(); ++column) {
            painter.setFont(header.fonts[column]);
            text.draw(QRectF(x[column], y, header.widths[column], headerHeight), flags,
                      Cell(population, static_cast<int>(column), 0));
        }
    };
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            device.newPage();
        }
        painter.setFont(bold);
        text.draw(QRectF(0, 0, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                  TableTitle(mode));
        double y = 1.5 * line;
        paintHeader(y);
        // Steps back one line because the row loop adds a line before it paints. With a header of
        // two lines, y goes from 1.5 to 2.5 lines, and both the rule and the top of the first row
        // come to 3.5.
        y += headerHeight - line;
        painter.drawLine(QPointF(0, y + line), QPointF(area.width(), y + line));
        painter.setFont(font);
        // The + 1 skips the header row: at 46 rows to a page, page 2 starts with row 47.
        const int first = (number - 1) * rowsPerPage + 1;
        for (int row = first; row < first + rowsPerPage && row <= rows; ++row) {
            y += line;
            paintRow(row, y);
        }
        PaintFooter(page, number, pages);
    }
}

void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet) {
    PaintWorksheets(device, {sheet});
}

void PaintWorksheets(QPagedPaintDevice& device, const std::vector<Worksheet>& sheets) {
    QPainter painter(&device);
    PageText text(painter);
    QFont font(PageFontFamily, 11);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double line = QFontMetricsF(font, &device).height() * 1.3;
    const Page page{painter, text, area, line};
    const QFontMetricsF metrics(font, &device);
    // Several variants: each sheet's pages say which they are, and the keys
    // come after every sheet, so the sheets can be handed out as printed.
    const bool several = sheets.size() > 1;
    std::vector<SheetPages> laidOut;
    std::vector<std::pair<SheetHeading, SheetHeading>> headings; // the first page's, the others'
    int total = 0;
    for (const Worksheet& sheet : sheets) {
        const QString title = Text(WorksheetTitleText(sheet));
        const QString id = Text(SheetIdText(sheet));
        const auto heading = [&](const QString& said) {
            return LayOutHeading(bold, font, device, area.width(), line, title, said);
        };
        headings.emplace_back(heading(id), heading(several ? id : QString()));
        laidOut.push_back(LayOutSheet(sheet, metrics, area, line,
                                      headings.back().first.height - line,
                                      headings.back().second.height - line));
        total += static_cast<int>(laidOut.back().exercises.size() + laidOut.back().key.size());
    }
    int number = 0;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const Worksheet& sheet = sheets[s];
        const QString title = Text(WorksheetTitleText(sheet));
        const double box = line * 1.5;
        const int boxes = StepBoxes(sheet);
        const int inRow = std::min(boxes, BoxesInRow);
        for (std::size_t p = 0; p < laidOut[s].exercises.size(); ++p) {
            if (number++ > 0) {
                device.newPage();
            }
            const SheetHeading& heading = p == 0 ? headings[s].first : headings[s].second;
            painter.setFont(bold);
            text.draw(heading.title, Qt::AlignLeft | Qt::TextWordWrap, title);
            painter.setFont(font);
            if (!heading.id.isEmpty()) {
                text.draw(heading.id, Qt::AlignRight | Qt::TextWordWrap, Text(SheetIdText(sheet)));
            }
            double y = heading.height - line;
            if (p == 0) {
                y += line * 1.5;
                text.draw(QRectF(0, y, area.width(), line), Qt::AlignLeft,
                          QString::fromStdString(NameDateLine()));
                y += line * 1.5;
                const QRectF rule(0, y, area.width(), 2 * line);
                text.draw(rule, Qt::TextWordWrap, QString::fromStdString(WorksheetRule()));
                y += line * 2.5;
            } else {
                y += line * 2;
            }
            for (std::size_t i : laidOut[s].exercises[p]) {
                text.draw(QRectF(0, y, area.width(), line), Qt::AlignLeft,
                          Text(ExerciseText(i + 1, sheet.Exercises[i].Start)));
                y += line;
                const double width = area.width() / (inRow + 2.5);
                for (int step = 0; step < boxes; ++step) {
                    if (step > 0 && step % BoxesInRow == 0) {
                        y += box + line * 0.3;
                    }
                    painter.drawRect(QRectF((step % BoxesInRow) * width, y, width * 0.9, box));
                }
                const QRectF needed(inRow * width + width * 0.3, y, width * 1.9, box);
                painter.drawRect(needed);
                text.draw(needed.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop,
                          QString::fromStdString(StepsBoxText()));
                y += box + line * 0.4;
            }
            PaintFooter(page, number, total);
        }
    }
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        for (const auto& entries : laidOut[s].key) {
            if (number++ > 0) {
                device.newPage();
            }
            double y = 0;
            painter.setFont(bold);
            text.draw(QRectF(0, y, area.width(), line), Qt::AlignLeft,
                      Text(AnswerKeyTitleText(sheets[s])));
            painter.setFont(font);
            y += line * 1.5;
            for (std::size_t i : entries) {
                for (const auto& pieces : laidOut[s].entries[i].lines) {
                    for (const auto& [x, piece] : pieces) {
                        text.draw(QRectF(x, y, area.width() - x, line),
                                  Qt::AlignLeft | Qt::AlignVCenter, piece);
                    }
                    y += line;
                }
                y += line * 0.4;
            }
            PaintFooter(page, number, total);
        }
    }
}

void PaintSummary(QPagedPaintDevice& device, const QString& title, const QString& summary) {
    QPainter painter(&device);
    PageText text(painter);
    QFont font(PageFontFamily, 12);
    QFont bold = font;
    bold.setBold(true);
    const double width = device.width();
    const double line = QFontMetricsF(font, &device).height() * 1.3;
    painter.setFont(bold);
    text.draw(QRectF(0, 0, width, line), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(font);
    // The summary starts after the title and one blank line, and wraps within what is left of the
    // page.
    text.draw(QRectF(0, 2 * line, width, device.height() - 2 * line),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, summary);
}

namespace {

double Widest(const QFontMetricsF& metrics, const QStringList& texts) {
    double widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

struct Measured {
    std::vector<double> widths; // each column's longest cell
    std::vector<double> least;  // and its longest word
};

Measured Measure(const QPaintDevice& device, const PrintedRows& rows, double size, double pad) {
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    QFont font(PageFontFamily);
    font.setPointSizeF(size);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, &device);
    const QFontMetricsF heavy(bold, &device);
    Measured measured{std::vector<double>(columns, 0), std::vector<double>(columns, 0)};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QFontMetricsF& metrics = r == 0 ? heavy : plain;
        for (std::size_t c = 0; c < columns && c < rows[r].size(); ++c) {
            const QString cell = Text(rows[r][c]);
            measured.widths[c] =
                std::max(measured.widths[c], metrics.horizontalAdvance(cell) + 2 * pad);
            measured.least[c] = std::max(
                measured.least[c],
                Widest(metrics, cell.split(QLatin1Char(' '), Qt::SkipEmptyParts)) + 2 * pad);
        }
    }
    return measured;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) {
        sum += value;
    }
    return sum;
}

} // namespace

std::vector<PrintedRows> TableParts(const QPaintDevice& device, const PrintedRows& rows,
                                    double width, double pad) {
    const std::vector<double> least = Measure(device, rows, SmallestTableFontSize, pad).least;
    if (Sum(least) <= width) {
        return {rows};
    }
    std::vector<std::vector<std::size_t>> columns = {{0}};
    double used = least.empty() ? 0 : least[0];
    for (std::size_t c = 1; c < least.size(); ++c) {
        if (used + least[c] > width && columns.back().size() > 1) {
            columns.push_back({0});
            used = least[0];
        }
        columns.back().push_back(c);
        used += least[c];
    }
    std::vector<PrintedRows> parts;
    for (const std::vector<std::size_t>& part : columns) {
        PrintedRows table;
        for (const std::vector<std::string>& row : rows) {
            std::vector<std::string> cells;
            for (std::size_t c : part) {
                cells.push_back(c < row.size() ? row[c] : std::string());
            }
            table.push_back(std::move(cells));
        }
        parts.push_back(std::move(table));
    }
    return parts;
}

TableLayout LayOutTable(const QPaintDevice& device, const PrintedRows& rows, double width,
                        double pad) {
    TableLayout layout;
    // The page's size first; smaller only where the columns' longest words
    // would not fit side by side, since a word is never cut.
    Measured measured;
    for (layout.FontSize = TableFontSize;; layout.FontSize -= 0.5) {
        measured = Measure(device, rows, layout.FontSize, pad);
        if (Sum(measured.least) <= width || layout.FontSize <= SmallestTableFontSize) {
            break;
        }
    }
    std::vector<double>& widths = measured.widths;
    const std::vector<double>& least = measured.least;
    const double most = Sum(widths);
    const double fewest = Sum(least);
    if (most > width) {
        // As a browser lays out a table: each column its longest word, and
        // the room left shared by how much more its longest cell wants, so
        // a sentence takes the most and a count's long header wraps.
        const double share = fewest < width ? (width - fewest) / (most - fewest) : 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = least[c] + (widths[c] - least[c]) * share;
        }
    }
    layout.Widths = std::move(widths);
    return layout;
}

void PaintTables(QPagedPaintDevice& device, const QString& title, const QString& subtitle,
                 const std::vector<PrintedTable>& tables) {
    QPainter painter(&device);
    PageText text(painter);
    const QFont font(PageFontFamily, TableFontSize);
    QFont bold = font;
    bold.setBold(true);
    QFont heading(PageFontFamily, 12);
    heading.setBold(true);
    const double width = device.width();
    const double height = device.height();
    const QFontMetricsF metrics(font, &device);
    const double line = metrics.height() * 1.25;
    const double pad = line * 0.25;
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    painter.setFont(heading);
    text.draw(QRectF(0, 0, width, 2 * line), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(font);
    double y = 2 * line;
    // The subtitle's lines: what the report is of.
    for (const QString& said : subtitle.split(QLatin1Char('\n'))) {
        text.draw(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, said);
        y += line;
    }
    y += line;

    std::vector<PrintedTable> parts;
    for (const PrintedTable& table : tables) {
        if (table.Rows.size() < 2) {
            continue; // a header alone says nothing
        }
        for (PrintedRows& rows : TableParts(device, table.Rows, width, pad)) {
            parts.push_back({table.Caption, std::move(rows)});
        }
    }
    for (const PrintedTable& table : parts) {
        const std::size_t columns = table.Rows.front().size();
        // Each column as wide as its longest cell, the widest ones
        // narrowed to share the page; their cells wrap.
        const TableLayout layout = LayOutTable(device, table.Rows, width, pad);
        const std::vector<double>& widths = layout.Widths;
        QFont cells = font;
        cells.setPointSizeF(layout.FontSize);
        QFont header = cells;
        header.setBold(true);
        const auto rowHeight = [&](const std::vector<std::string>& row, const QFont& f) {
            double tallest = line;
            for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
                const QRectF box = QFontMetricsF(f, &device)
                                       .boundingRect(QRectF(0, 0, widths[c] - 2 * pad, height),
                                                     wrap, Text(row[c]));
                tallest = std::max(tallest, box.height() + 2 * pad);
            }
            return tallest;
        };
        const auto drawRow = [&](const std::vector<std::string>& row, const QFont& f, double h) {
            painter.setFont(f);
            double x = 0;
            for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
                // Counts to the right, as a spreadsheet shows them; words to the left.
                const bool count = &f != &header && !row[c].empty() &&
                                   std::all_of(row[c].begin(), row[c].end(),
                                               [](char d) { return d >= '0' && d <= '9'; });
                text.draw(QRectF(x + pad, y + pad, widths[c] - 2 * pad, h - 2 * pad),
                          count ? (wrap & ~Qt::AlignLeft) | Qt::AlignRight : wrap, Text(row[c]));
                x += widths[c];
            }
            painter.drawLine(QPointF(0, y + h), QPointF(x, y + h));
            y += h;
        };
        const double headerHeight = rowHeight(table.Rows.front(), header);
        // The caption and header never stand alone at a page's foot.
        if (y + 2.5 * line + headerHeight + rowHeight(table.Rows[1], cells) > height) {
            device.newPage();
            y = 0;
        }
        painter.setFont(bold);
        text.draw(QRectF(0, y + line, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                  table.Caption);
        y += 2.5 * line;
        drawRow(table.Rows.front(), header, headerHeight);
        for (std::size_t r = 1; r < table.Rows.size(); ++r) {
            const double h = rowHeight(table.Rows[r], cells);
            if (y + h > height) {
                device.newPage();
                y = 0;
                drawRow(table.Rows.front(), header, headerHeight);
            }
            drawRow(table.Rows[r], cells, h);
        }
    }
}

void WritePdf(const QString& path, const std::function<void(QPagedPaintDevice&)>& paint) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(LocalePaperSize());
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Numora"));
        paint(writer);
    }
    MapRadicalsToCharacters(pdf);
    WriteFile(path, pdf);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    WriteWholeFile(path.toStdString(),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
