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

QString Cell(const TPopulation& population, int column, int row) {
    std::string text;
    AppendTableText(population, column, row, text);
    return QString::fromStdString(text);
}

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

using ColumnEdges = std::array<double, TableColumnCount + 1>;

// The table's header row in its columns. A header wider than its column (in
// a language whose words run longer) wraps at its spaces, and the row grows
// to the lines the longest needs; a word wider than its column takes a
// smaller size. In English every header fits on one line as it is.
struct HeaderRow {
    int lines = 1;
    std::array<double, TableColumnCount> widths{};
    std::array<QFont, TableColumnCount> fonts;
};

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
        if (metrics.horizontalAdvance(text) <= room.width()) {
            continue;
        }
        header.widths[column] = room.width();
        QRectF needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
        if (needed.width() > room.width()) {
            header.fonts[column].setPointSizeF(bold.pointSizeF() * room.width() / needed.width());
            needed = QFontMetricsF(header.fonts[column], &device)
                         .boundingRect(room, Qt::TextWordWrap, text);
        }
        header.lines = std::max(header.lines, static_cast<int>(std::ceil(needed.height() / line)));
    }
    return header;
}

} // namespace

QString TableTitle(const TMode& mode) {
    return Text(TableTitleText(mode));
}

QPageSize LocalePaperSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

void PaintTable(QPagedPaintDevice& device, const TPopulation& population) {
    QPainter painter(&device);
    PageText text(painter);
    QFont font(PageFontFamily, 9);
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double line = QFontMetricsF(font, &device).height() * 1.35;
    const Page page{painter, text, area, line};
    const TMode mode = *ModeOfDigits(population.DigitCount);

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
    const int pages = std::max(1, (rows + rowsPerPage - 1) / rowsPerPage);
    const auto paintRow = [&](int row, double y) {
        for (std::size_t column = 0; column < PrintColumnShares.size(); ++column) {
            text.draw(QRectF(x[column], y, x[column + 1] - x[column], line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      Cell(population, static_cast<int>(column), row));
        }
    };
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
        y += headerHeight - line;
        painter.drawLine(QPointF(0, y + line), QPointF(area.width(), y + line));
        painter.setFont(font);
        const int first = (number - 1) * rowsPerPage + 1;
        for (int row = first; row < first + rowsPerPage && row <= rows; ++row) {
            y += line;
            paintRow(row, y);
        }
        PaintFooter(page, number, pages);
    }
}

void PaintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet) {
    QPainter painter(&device);
    PageText text(painter);
    QFont font(PageFontFamily, 11);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double line = QFontMetricsF(font, &device).height() * 1.3;
    const Page page{painter, text, area, line};
    // Twelve exercises, a usual class set, fit the first page on A4 and
    // Letter alike.
    const double box = line * 1.5;
    // A box for each step: eight for the table's routines, in rows of ten
    // for a longer one of another routine's, the steps needed beside the last.
    const int boxes = StepBoxes(sheet);
    constexpr int BoxesInRow = 10;
    const int rows = (boxes + BoxesInRow - 1) / BoxesInRow;
    const int inRow = std::min(boxes, BoxesInRow);
    const double exerciseHeight = line + rows * box + (rows - 1) * line * 0.3 + line * 0.4;
    const QString title = Text(WorksheetTitleText(sheet));

    // Exercises: each page filled before the next, the first below the heading.
    std::vector<std::vector<std::size_t>> pages(1);
    double y = 5.5 * line;
    for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
        if (y + exerciseHeight > area.height() - 2 * line) {
            pages.emplace_back();
            y = 2 * line;
        }
        pages.back().push_back(i);
        y += exerciseHeight;
    }
    // The key, on pages of its own: an exercise's subtractions flow along
    // its lines and break only between two of them.
    std::vector<KeyEntry> key;
    std::vector<std::vector<std::size_t>> keyPages;
    if (sheet.AnswerKey) {
        const QFontMetricsF metrics(font, &device);
        keyPages.emplace_back();
        y = 2 * line;
        for (std::size_t i = 0; i < sheet.Exercises.size(); ++i) {
            key.push_back(LayOutKeyEntry(sheet, i, metrics, area.width()));
            const double height = static_cast<double>(key.back().lines.size()) * line + line * 0.4;
            if (y + height > area.height() - 2 * line) {
                keyPages.emplace_back();
                y = 2 * line;
            }
            keyPages.back().push_back(i);
            y += height;
        }
    }
    const int total = static_cast<int>(pages.size() + keyPages.size());
    int number = 0;
    for (const auto& exercises : pages) {
        if (number++ > 0) {
            device.newPage();
        }
        y = 0;
        painter.setFont(bold);
        text.draw(QRectF(0, y, area.width(), line), Qt::AlignLeft, title);
        painter.setFont(font);
        if (number == 1) {
            text.draw(QRectF(0, y, area.width(), line), Qt::AlignRight, Text(SheetIdText(sheet)));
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
        for (std::size_t i : exercises) {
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
    for (const auto& exercises : keyPages) {
        device.newPage();
        ++number;
        y = 0;
        painter.setFont(bold);
        text.draw(QRectF(0, y, area.width(), line), Qt::AlignLeft, Text(AnswerKeyTitleText(sheet)));
        painter.setFont(font);
        y += line * 1.5;
        for (std::size_t i : exercises) {
            for (const auto& pieces : key[i].lines) {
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
    text.draw(QRectF(0, 2 * line, width, device.height() - 2 * line),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, summary);
}

void PaintTables(QPagedPaintDevice& device, const QString& title, const QString& subtitle,
                 const std::vector<PrintedTable>& tables) {
    QPainter painter(&device);
    PageText text(painter);
    const QFont font(PageFontFamily, 9);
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
    text.draw(QRectF(0, 2 * line, width, line), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    double y = 4 * line;

    for (const PrintedTable& table : tables) {
        if (table.Rows.size() < 2) {
            continue; // a header alone says nothing
        }
        const std::size_t columns = table.Rows.front().size();
        // Each column as wide as its longest cell, the widest ones
        // narrowed to share the page; their cells wrap.
        std::vector<double> widths(columns, 0);
        for (const auto& row : table.Rows) {
            for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
                widths[c] = std::max(widths[c],
                                     QFontMetricsF(bold, &device).horizontalAdvance(Text(row[c])) +
                                         2 * pad);
            }
        }
        double total = 0;
        for (double w : widths) {
            total += w;
        }
        if (total > width) {
            // The widest columns narrowed to one cap, found by halving,
            // so that the table just fills the page; the others keep theirs.
            double low = 0;
            double high = width;
            for (int i = 0; i < 40; ++i) {
                const double cap = (low + high) / 2;
                double sum = 0;
                for (double w : widths) {
                    sum += std::min(w, cap);
                }
                (sum > width ? high : low) = cap;
            }
            for (double& w : widths) {
                w = std::min(w, low);
            }
        }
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
                const bool count = &f != &bold && !row[c].empty() &&
                                   std::all_of(row[c].begin(), row[c].end(),
                                               [](char d) { return d >= '0' && d <= '9'; });
                text.draw(QRectF(x + pad, y + pad, widths[c] - 2 * pad, h - 2 * pad),
                          count ? (wrap & ~Qt::AlignLeft) | Qt::AlignRight : wrap, Text(row[c]));
                x += widths[c];
            }
            painter.drawLine(QPointF(0, y + h), QPointF(x, y + h));
            y += h;
        };
        const double headerHeight = rowHeight(table.Rows.front(), bold);
        // The caption and header never stand alone at a page's foot.
        if (y + 2.5 * line + headerHeight + rowHeight(table.Rows[1], font) > height) {
            device.newPage();
            y = 0;
        }
        painter.setFont(bold);
        text.draw(QRectF(0, y + line, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                  table.Caption);
        y += 2.5 * line;
        drawRow(table.Rows.front(), bold, headerHeight);
        for (std::size_t r = 1; r < table.Rows.size(); ++r) {
            const double h = rowHeight(table.Rows[r], font);
            if (y + h > height) {
                device.newPage();
                y = 0;
                drawRow(table.Rows.front(), bold, headerHeight);
            }
            drawRow(table.Rows[r], font, h);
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
