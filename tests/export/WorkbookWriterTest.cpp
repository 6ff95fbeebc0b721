#include "export/WorkbookWriter.h"

#include "XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// A small grid that shows the number/text split and the carriage returns.
const std::vector<std::vector<std::string>> Fixture = {
    {"Order", "Start Value", "Note"},
    {"1", "9998", "two\r\nlines"},
    {"2", "007", "-5"},
};

void SaveFixture(const std::string& path) {
    SaveWorkbook(path, 3, 3, [](int column, int row, std::string& text) {
        text = Fixture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    });
}

// Returns the message instead of letting the exception through, so a case can compare it whole; a
// save that succeeds gives "no error", which matches no expected message.
std::string SaveError(const std::string& path) {
    try {
        SaveFixture(path);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

class WorkbookWriterTest : public ::testing::Test {
protected:
    std::string PathOf(const QString& name) const { return folder.filePath(name).toStdString(); }
    // Hidden entries count too, so a temporary file left by a save would show up even under a name
    // that starts with a dot.
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(WorkbookWriterTest, WritesTheBlockFromA1WithNumbersAsNumbers) {
    const std::string path = PathOf("Table.xlsx");
    SaveFixture(path);

    const Sheet sheet = ReadFirstSheet(path);
    EXPECT_EQ(sheet.cells.size(), 9u);
    EXPECT_EQ(sheet.at("A1").text, "Order");
    EXPECT_FALSE(sheet.at("A1").isNumber);
    EXPECT_EQ(sheet.at("B2").text, "9998");
    EXPECT_TRUE(sheet.at("B2").isNumber);
    EXPECT_EQ(sheet.at("C3").text, "-5");
    EXPECT_TRUE(sheet.at("C3").isNumber);
    // A leading zero would be lost as a number, so it stays text.
    EXPECT_EQ(sheet.at("B3").text, "007");
    EXPECT_FALSE(sheet.at("B3").isNumber);
    // The carriage return of "two\r\nlines" is dropped and the line feed kept.
    EXPECT_EQ(sheet.at("C2").text, "two\nlines");
    EXPECT_EQ(Entries(), QStringList{"Table.xlsx"});
}

TEST_F(WorkbookWriterTest, ReplacesAnExistingFileWhole) {
    const std::string path = PathOf("Table.xlsx");
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These bytes are no zip archive, so reading A1 back works only if the save replaced them.
    old.write(QByteArray(100000, 'x'));
    old.close();

    SaveFixture(path);

    EXPECT_EQ(ReadFirstSheet(path).at("A1").text, "Order");
    EXPECT_EQ(Entries(), QStringList{"Table.xlsx"});
}

TEST_F(WorkbookWriterTest, FailuresNameThePathAndReasonAndLeaveNothingBehind) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("Folder"));
    const std::string missing = PathOf("missing/Numora.xlsx");
    const std::string aFolder = PathOf("Folder");
    // 305 characters with the extension, above the 255 bytes that common Linux file systems allow
    // for a name.
    const std::string tooLong = PathOf(QString(300, 'n') + ".xlsx");
    const std::pair<std::string, std::string> cases[] = {
        {missing, "Cannot save " + missing + ": No such file or directory"},
        {aFolder, "Cannot save " + aFolder + ": Is a directory"},
        {tooLong, "Cannot save " + tooLong + ": File name too long"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(SaveError(path), message);
        // Folder was made by the test itself; anything besides it would come from the failed save.
        EXPECT_EQ(Entries(), QStringList{"Folder"});
    }
}

TEST_F(WorkbookWriterTest, AFailureHalfwayLeavesTheExistingFileUntouched) {
    const std::string path = PathOf("Table.xlsx");
    QFile existing(QString::fromStdString(path));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("precious");
    existing.close();

    const auto failOnRow2 = [](int, int row, std::string& text) {
        // The third of five rows fails, so the save breaks off with the table incomplete and the
        // old content must survive.
        if (row == 2) {
            throw std::runtime_error("Cannot save: disk full");
        }
        text.push_back('1');
    };
    EXPECT_THROW(SaveWorkbook(path, 3, 5, failOnRow2), std::runtime_error);

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "precious");
    EXPECT_EQ(Entries(), QStringList{"Table.xlsx"});
}

TEST_F(WorkbookWriterTest, StoresEveryTextExactly) {
    // Texts XML cannot carry, or that look like the format's own escape,
    // must read back as they were given.
    const std::vector<std::string> texts = {
        std::string("\0 ", 2),           // starts with NUL
        std::string("a\0b", 3),          // NUL inside
        "\x01\x08\x0b\x0c\x1f",          // control characters
        "tab\there, line\nfeed",         // allowed as they are
        "\xef\xbf\xbe and \xef\xbf\xbf", // U+FFFE and U+FFFF
        "_x0041_",                       // would read back as "A"
        "_x005F_x0041_",
        "_X0041_ _x41_ _x00g1_", // not escapes
        "  leading and trailing  ",
        "<&>\"'",
        "\xf0\x9f\x98\x80 \xe2\x88\x92", // outside the BMP, and U+2212
    };
    const std::string path = PathOf("Texts.xlsx");
    SaveWorkbook(
        path, 1, static_cast<int>(texts.size()),
        [&texts](int, int row, std::string& text) { text = texts[static_cast<std::size_t>(row)]; });

    const Sheet sheet = ReadFirstSheet(path);
    for (std::size_t row = 0; row < texts.size(); ++row) {
        SCOPED_TRACE(row);
        const SheetCell& cell = sheet.at(QStringLiteral("A%1").arg(row + 1));
        // The explicit length keeps NULs that a plain C string would end at, and both sides are
        // compared as code points.
        EXPECT_EQ(cell.text.toStdU32String(),
                  QString::fromUtf8(texts[row].data(), static_cast<qsizetype>(texts[row].size()))
                      .toStdU32String());
        EXPECT_FALSE(cell.isNumber);
    }
}

// The texts both faces' workbooks are held to (the page's unit test reads
// the same table): each reads back as it was given, carriage returns dropped.
TEST_F(WorkbookWriterTest, StoresTheSharedTextsAsTheyReadBack) {
    QFile table(QStringLiteral(NUMORA_FIXTURES "/sheet-texts.json"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(table.readAll()).array();
    ASSERT_FALSE(cases.isEmpty());
    std::vector<std::string> texts;
    for (const QJsonValue& entry : cases) {
        texts.push_back(entry.toObject()[QStringLiteral("text")].toString().toStdString());
    }
    const std::string path = PathOf("Shared.xlsx");
    SaveWorkbook(
        path, 1, static_cast<int>(texts.size()),
        [&texts](int, int row, std::string& text) { text = texts[static_cast<std::size_t>(row)]; });

    const Sheet sheet = ReadFirstSheet(path);
    for (qsizetype row = 0; row < cases.size(); ++row) {
        const QJsonObject entry = cases[row].toObject();
        SCOPED_TRACE(entry[QStringLiteral("case")].toString().toStdString());
        const QString expected = entry[QStringLiteral("text")].toString().remove(QLatin1Char('\r'));
        EXPECT_EQ(sheet.at(QStringLiteral("A%1").arg(row + 1)).text.toStdU32String(),
                  expected.toStdU32String());
    }
}

TEST_F(WorkbookWriterTest, RefusesATextThatIsNotUtf8) {
    const std::string path = PathOf("Broken.xlsx");
    const auto broken = [](int column, int row, std::string& text) {
        // 0xE9 opens a three-byte sequence in UTF-8, but the text ends there. Column 1 and row 1,
        // counted from 0, are the B2 named in the message.
        text = column == 1 && row == 1 ? "caf\xe9" : "ok";
    };
    try {
        SaveWorkbook(path, 2, 2, broken);
        FAIL() << "saved";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot save " + path + ": the text of cell B2 is not UTF-8");
    }
    EXPECT_TRUE(Entries().isEmpty());
}

// Every save gives back what it opened, kept or refused: a long session
// saves many times. (The workbook fuzzer ran out of descriptors.)
TEST_F(WorkbookWriterTest, SavesLeaveNoFileOpen) {
    const auto open = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const std::string path = PathOf("Many.xlsx");
    const auto before = open();
    for (int i = 0; i < 20; ++i) {
        SaveFixture(path);
        EXPECT_THROW(SaveWorkbook(path, 2, 2,
                                  [](int column, int, std::string& text) {
                                      text = column == 1 ? "caf\xe9" : "ok"; // after a cell
                                  }),
                     std::runtime_error);
        EXPECT_THROW(SaveWorkbook(path, 3, 5,
                                  [](int, int row, std::string& text) {
                                      if (row == 2) {
                                          throw std::runtime_error("Cannot save: disk full");
                                      }
                                      text = "1";
                                  }),
                     std::runtime_error);
        EXPECT_THROW(SaveWorkbook(path, 1, 1, [](int, int, std::string& text) { text = "\x99"; }),
                     std::runtime_error); // before any cell
        SaveWorkbook(path, 2, 2, [](int, int, std::string& text) { text = "\r"; }); // no cell
        // Longer than a cell holds: the library counts its row, then refuses
        // it, and still copies that sheet's rows out as it closes (the
        // workbook fuzzer's crash, in the rows' file closed under it).
        EXPECT_THROW(
            SaveWorkbook(path, 1, 1, [](int, int, std::string& text) { text.assign(40000, 'a'); }),
            std::runtime_error);
    }
    EXPECT_EQ(open(), before);
    EXPECT_TRUE(ReadFirstSheet(path).cells.empty()); // the last, a sheet with no cell, reads back
}
