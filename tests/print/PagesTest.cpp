#include "print/Pages.h"

#include "language/QtCatalogue.h"
#include "language/Translation.h"
#include "model/PrintText.h"
#include "practice/RoutineSheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class PagesTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_folder.filePath(name); }

    // The pages of a PDF file: its page objects, not the page tree.
    int PagesOf(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
    }

    // A report of one table of `rows` rows under its header.
    int PagesOfTable(int rows) {
        PrintedTable table{QStringLiteral("Pupils"), {{"Pupil", "Exercises", "Mistakes"}}};
        for (int r = 1; r <= rows; ++r) {
            table.Rows.push_back({"Pupil " + std::to_string(r), std::to_string(r % 11), "0"});
        }
        const QString path = PathOf(QStringLiteral("Report.pdf"));
        WritePdf(path, [&table](QPagedPaintDevice& device) {
            PaintTables(device, QStringLiteral("Class report"), QStringLiteral("Seed 1"), {table});
        });
        return PagesOf(path);
    }

    QStringList Entries() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private:
    QTemporaryDir m_folder;
};

// A short table stays on its first page; a long one runs onto as many
// pages as its rows need, about twice as many for twice the rows.
TEST_F(PagesTest, ATableRunsOntoAsManyPagesAsItsRowsNeed) {
    EXPECT_EQ(PagesOfTable(3), 1);
    const int long1 = PagesOfTable(300);
    const int long2 = PagesOfTable(600);
    EXPECT_GT(long1, 3);
    EXPECT_GE(long2, 2 * long1 - 1);
    EXPECT_LE(long2, 2 * long1 + 1);
}

// The table of either mode: a tenth of the rows takes about a tenth of the
// pages, and neither fits on one.
TEST_F(PagesTest, TheTableOfEachModeFillsItsPages) {
    int pages[2] = {};
    for (int m = 0; m < 2; ++m) {
        TPopulation population;
        ComputeMode(population, Modes[static_cast<std::size_t>(m)]);
        const QString path = PathOf(QStringLiteral("Table.pdf"));
        WritePdf(path,
                 [&population](QPagedPaintDevice& device) { PaintTable(device, population); });
        pages[m] = PagesOf(path);
    }
    EXPECT_GT(pages[0], 1);
    EXPECT_GE(pages[1], 10 * pages[0] - 10);
    EXPECT_LE(pages[1], 10 * pages[0] + 1);
}

// A PDF is written whole or not at all: a failure while painting leaves the
// file there before untouched, and no other file beside it.
TEST_F(PagesTest, AFailedPdfLeavesTheFileBeforeUntouched) {
    const QString path = PathOf(QStringLiteral("Sheet.pdf"));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("precious");
    before.close();

    EXPECT_THROW(WritePdf(path, [](QPagedPaintDevice&) { throw std::runtime_error("no paper"); }),
                 std::runtime_error);
    const QString missing = PathOf(QStringLiteral("no such folder/Sheet.pdf"));
    try {
        WritePdf(missing, [](QPagedPaintDevice& device) {
            PaintSummary(device, QStringLiteral("Practice"), QStringLiteral("Done"));
        });
        FAIL() << "saved";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot save " + missing.toStdString() + ": ", 0),
                  0u)
            << error.what();
    }

    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "precious");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Sheet.pdf")});
}

// The words of a PDF file's first page in the order they were written,
// each with its box, as pdftotext reads them.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> WordsAsWritten(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {"-raw", "-bbox", "-f", "1", "-l", "1", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<PdfWord> words;
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        words.push_back({m.captured(5).replace(QStringLiteral("&apos;"), QStringLiteral("'")),
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The box around the words from `next` on that spell `text`, its spaces
// aside (a reader may split a word of shaped script, or join two Chinese
// ones); `next` moves past them. Empty where they spell something else.
QRectF BoxOf(const std::vector<PdfWord>& words, std::size_t& next, const std::string& text) {
    QString wanted = QString::fromStdString(text);
    wanted.removeIf([](QChar c) { return c.isSpace(); });
    QString spelt;
    QRectF box;
    while (next < words.size() && spelt.size() < wanted.size()) {
        spelt += words[next].text;
        box = box.united(words[next++].box);
    }
    EXPECT_EQ(spelt.toStdString(), wanted.toStdString());
    return spelt == wanted ? box : QRectF();
}

// A title running three times as long as English's: longer than any
// language's, so that it wraps.
std::string ThreeTimes(const char* context, const char* source, const char*, int) {
    const std::string said = source;
    return std::string(context) == "PrintText" && said.find("worksheet") != std::string::npos
               ? said + " " + said + " " + said
               : std::string();
}

// A sheet's title, the line with its seed, variant and steps, and the line
// for the pupil's name each have a place of their own at the top of the
// page, in every language and base, however long the title runs.
TEST_F(PagesTest, ASheetsTitleNeverRunsIntoItsSeedOrTheNameLine) {
    const SheetMeasure measure{3, 5, 3};
    std::vector<Worksheet> sheets = {MakeWorksheet(FourDigits, 4, 2025, true, measure),
                                     MakeRoutineWorksheet({16, 4}, 4, 2025, true, measure)};
    for (const char* language : {"en", "de", "es", "fr", "pt-BR", "hi", "mr", "zh-CN", "long"}) {
        if (std::string(language) == "long") {
            SetTranslator(ThreeTimes);
        } else {
            LoadLanguage({QString::fromLatin1(language)}, QStringLiteral(NUMORA_CATALOGUES));
        }
        for (const Worksheet& sheet : sheets) {
            SCOPED_TRACE(testing::Message() << language << ", base " << sheet.Base);
            const QString path = PathOf(QStringLiteral("Sheet.pdf"));
            WritePdf(path, [&sheet](QPagedPaintDevice& device) { PaintWorksheet(device, sheet); });
            const std::vector<PdfWord> words = WordsAsWritten(path);
            std::size_t next = 0;
            const QRectF title = BoxOf(words, next, WorksheetTitleText(sheet));
            const QRectF id = BoxOf(words, next, SheetIdText(sheet));
            const QRectF name = BoxOf(words, next, NameDateLine());
            ASSERT_FALSE(title.isEmpty() || id.isEmpty() || name.isEmpty());
            EXPECT_FALSE(title.intersects(id));
            EXPECT_LT(std::max(title.bottom(), id.bottom()), name.top());
        }
    }
    LoadLanguage({QStringLiteral("en")}, QString());
}

} // namespace
