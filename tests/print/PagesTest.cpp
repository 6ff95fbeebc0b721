#include "print/Pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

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

} // namespace
